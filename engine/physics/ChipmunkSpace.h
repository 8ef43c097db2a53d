#pragma once

#include <cstddef>

struct cpSpace;

namespace engine {

// How the engine tunes a Chipmunk space for anything from an empty battle to a screen of eight
// thousand bullets. Measured side by side (the broad-phase benchmark): Chipmunk's bounding-box
// tree costs nothing when empty and wins an ordinary battle of a few hundred bodies by half
// again; from several hundred bodies a spatial hash with cells about the size of a bullet wins, by
// two at a thousand and tenfold at eight thousand. Every step wipes the whole hash, so its table
// follows the number of bodies. The bare Chipmunk benchmarks build their spaces from the same numbers.
struct ChipmunkSpaceSettings {
    // The hash takes over at this many bodies and hands back to the tree below the second count.
    std::size_t hashFromBodies = 512;
    std::size_t treeBelowBodies = 128;
    double hashCellSize = 24.0;
    int hashCellsPerBody = 2;
    // Shapes covering more hash cells than this on average (lasers, rings) keep the tree.
    double mostCellsPerBody = 16.0;
    // Few bodies ever push each other (bouncing bullets off walls), so few solver passes do.
    int iterations = 5;
};

// A new space with those settings, indexed by the tree, its contact buffers already allocated
// (rather than in its first steps). Debian's Chipmunk is a debug build that prints a banner on
// standard output for a new space; it is kept out of the program's output.
cpSpace* newChipmunkSpace(const ChipmunkSpaceSettings& settings = ChipmunkSpaceSettings());

// Keeps a space's broad phase suited to what the space holds: the tree for few bodies, and for
// many a hash rebuilt with four cells a body once there are more bodies than half its cells or
// fewer than an eighth, so that no step pays for a table of the wrong size.
class BroadPhaseFit {
public:
    explicit BroadPhaseFit(const ChipmunkSpaceSettings& settings = ChipmunkSpaceSettings())
        : settings_(settings) {}

    // Between steps only: Chipmunk cannot swap its index while it steps.
    void fit(cpSpace* space, std::size_t bodies) {
        // Most steps keep the tree over a few bodies: that answer costs no call.
        if (usesHash() || bodies >= settings_.hashFromBodies) refit(space, bodies);
    }
    bool usesHash() const { return hashCells_ > 0; }

private:
    void refit(cpSpace* space, std::size_t bodies);
    void useHash(cpSpace* space, std::size_t bodies);

    ChipmunkSpaceSettings settings_;
    int hashCells_ = 0;  // 0 while the tree indexes the space
};

}  // namespace engine
