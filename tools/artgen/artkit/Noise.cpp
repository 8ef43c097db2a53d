/*
 * Produces repeatable noise without stored tables: hashed lattice corners are blended into a
 * smooth field, and octaves of that field are summed and divided by their total weight.
 */
#include "Noise.h"

#include <cmath>

namespace artkit {

float hash01(int x, int y, std::uint32_t seed) {
    // Unsigned arithmetic makes wraparound well defined, negative coordinates included.
    std::uint32_t h = seed * 0x9E3779B9u ^ static_cast<std::uint32_t>(x) * 0x85EBCA6Bu ^
                      static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // Keeps 24 bits, which a float holds exactly, so the result never rounds up to 1.
    return (h >> 8) * (1.f / 16777216.f);
}

float valueNoise(float x, float y, std::uint32_t seed) {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    // Smoothstep flattens the slope at lattice lines, hiding the grid: 0.25 becomes 0.156.
    tx = tx * tx * (3.f - 2.f * tx);
    ty = ty * ty * (3.f - 2.f * ty);
    float a = hash01(ix, iy, seed), b = hash01(ix + 1, iy, seed);
    float c = hash01(ix, iy + 1, seed), d = hash01(ix + 1, iy + 1, seed);
    float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float fractalNoise(float x, float y, int octaves, std::uint32_t seed, float lacunarity, float gain) {
    float sum = 0.f, amplitude = 1.f, total = 0.f;
    for (int i = 0; i < octaves; ++i) {
        // A different seed per octave keeps their lattices from lining up.
        sum += valueNoise(x, y, seed + i * 1013u) * amplitude;
        total += amplitude;
        x *= lacunarity;
        y *= lacunarity;
        amplitude *= gain;
    }
    // Three octaves at gain 0.5 divide by 1.75; zero octaves return 0.
    return total > 0.f ? sum / total : 0.f;
}

float ridgedNoise(float x, float y, int octaves, std::uint32_t seed) {
    float sum = 0.f, amplitude = 1.f, total = 0.f;
    for (int i = 0; i < octaves; ++i) {
        // Folds the noise about 0.5: 0.5 gives 1, both extremes give 0, and 0.75 gives 0.5, which
        // squaring narrows to 0.25.
        float n = 1.f - std::fabs(valueNoise(x, y, seed + i * 7919u) * 2.f - 1.f);
        sum += n * n * amplitude;
        total += amplitude;
        x *= 2.f;
        y *= 2.f;
        amplitude *= 0.5f;
    }
    return total > 0.f ? sum / total : 0.f;
}

}  // namespace artkit
