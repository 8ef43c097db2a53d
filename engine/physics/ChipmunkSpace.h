#pragma once

#include <chipmunk/chipmunk.h>

namespace engine {

// How the engine tunes a Chipmunk space for a screen full of small, fast bodies. The bare
// Chipmunk benchmark builds its space from the same numbers.
struct ChipmunkSpaceSettings {
    // A spatial hash with cells about the size of a bullet beats the default tree when
    // thousands of small bodies are created and removed every second.
    double hashCellSize = 24.0;
    int hashCellCount = 20000;
    // Few bodies ever push each other (bouncing bullets off walls), so few solver passes do.
    int iterations = 5;
};

// A new space with those settings. Debian's Chipmunk is a debug build that prints a banner on
// standard output for a new space; it is kept out of the program's output.
cpSpace* newChipmunkSpace(const ChipmunkSpaceSettings& settings = ChipmunkSpaceSettings());

}  // namespace engine
