#pragma once

#include "engine/scene/Node.h"

// Counts the distance flown for the HUD. It comes with the HUD; until then it counts nothing.
class FlyDistance : public engine::Node {
public:
    static FlyDistance* create() { return engine::createAndInit<FlyDistance>(); }
};
