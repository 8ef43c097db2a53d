#pragma once

#include <vector>

class PhysicsUnit;

// Every unit of the running battle, in drawing order of its layer: the battle layer's planes,
// bullets and drops, then the effects layer's barrage bullets. Empty outside a battle.
std::vector<const PhysicsUnit*> battleUnits();
