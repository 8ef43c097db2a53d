#pragma once

#include <cstdint>

namespace engine {

// The C generator scaled to [0, 1).
float rand0To1();
// The C generator scaled to [-1, 1).
float randMinus1To1();

// The engine's own generator (independent of rand()), uniform over [lo, hi] for ints and
// [lo, hi) for reals. Its state can be read and restored so that runs can be replayed.
int randomInt(int lo, int hi);
float randomReal(float lo, float hi);

struct RandomState {
    uint64_t s[2];
};
RandomState getRandomState();
void setRandomState(const RandomState& state);
void seedRandom(uint64_t seed);

}  // namespace engine
