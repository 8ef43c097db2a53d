#pragma once

#include <cstdint>

// A hash of what a run has become: the scene, the random generator, the battle's score, gold,
// counts, shields and skills, and every unit of the battle (kind, side, health, place). Two runs that
// agree on it have, for every practical purpose, played the same.
std::uint64_t battleCheckValue();
