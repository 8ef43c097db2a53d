#pragma once

#include <cstdint>

namespace artkit {

// Smooth value noise in [0, 1] over a unit lattice; the same seed always gives the same field.
float valueNoise(float x, float y, std::uint32_t seed);

// Fractal sum of value-noise octaves, normalised to [0, 1]: clouds, ground, rust.
float fractalNoise(float x, float y, int octaves, std::uint32_t seed, float lacunarity = 2.f,
                   float gain = 0.5f);

// Sharp creases where the noise crosses its middle (1 on the crease): rock, marble, metal scratches.
float ridgedNoise(float x, float y, int octaves, std::uint32_t seed);

// A deterministic hash of lattice coordinates to [0, 1).
float hash01(int x, int y, std::uint32_t seed);

}  // namespace artkit
