#pragma once

#include <chipmunk/chipmunk.h>

#include <cstddef>

namespace engine {

// How the engine tunes a Chipmunk space for a screen full of small, fast bodies. The bare
// Chipmunk benchmarks build their spaces from the same numbers.
struct ChipmunkSpaceSettings {
    // A spatial hash with cells about the size of a bullet beats Chipmunk's default tree from a
    // thousand bodies up (tenfold at eight thousand) and matches it below. Every step wipes the
    // whole table, so the table follows the number of bodies (SpatialHashFit).
    bool spatialHash = true;
    double hashCellSize = 24.0;
    int fewestHashCells = 256;
    int hashCellsPerBody = 2;
    // Few bodies ever push each other (bouncing bullets off walls), so few solver passes do.
    int iterations = 5;
};

// A new space with those settings and the smallest table. Debian's Chipmunk is a debug build
// that prints a banner on standard output for a new space; it is kept out of the program's output.
cpSpace* newChipmunkSpace(const ChipmunkSpaceSettings& settings = ChipmunkSpaceSettings());

// Keeps a space's spatial hash sized to what the space holds: rebuilt with four cells a body once
// there are more bodies than half the cells or fewer than an eighth, so that neither an empty
// battle nor a screen of eight thousand bullets pays for a table of the wrong size.
class SpatialHashFit {
public:
    explicit SpatialHashFit(const ChipmunkSpaceSettings& settings = ChipmunkSpaceSettings())
        : settings_(settings), cells_(settings.fewestHashCells) {}

    // Between steps only: Chipmunk cannot swap its index while it steps.
    void fit(cpSpace* space, std::size_t bodies);
    int cellCount() const { return cells_; }

private:
    ChipmunkSpaceSettings settings_;
    int cells_;
};

}  // namespace engine
