/*
 * Gathers the header's names into flat lists, one for each way a name is looked up: sound files,
 * sprite frames inside sheets, and files loaded by path. Each call builds a new vector. Single
 * names are written out by hand, so a new constant must be added to its list here too, while
 * arrays are appended whole and bring new entries along by themselves.
 */
#include "game/weapons/BulletAssets.h"

#include <iterator>

namespace bulletassets {

namespace {
template <typename List>
void append(std::vector<const char*>& out, const List& list) {
    out.insert(out.end(), std::begin(list), std::end(list));
}
}  // namespace

std::vector<const char*> sounds() {
    return {kSoundDart, kSoundIceMissile, kSoundLaser, kSoundClaw, kSoundFlower, kSoundBossBurst};
}

// Returns strings rather than pointers, since the numbered names are built here and a pointer into
// them would dangle after the return.
std::vector<std::string> frames() {
    std::vector<std::string> out = {kFrameIceMissile,  kFrameEyeOfFigure,    kFrameBoss3Dart,
                                    kFrameBoss4Bubble, kFrameBoss4BigBubble, kFrameReversing};
    // Indices start at 0, so 11 charge frames give ExplBult_1_0.png up to ExplBult_1_10.png.
    for (int i = 0; i < kBurstChargeFrames; ++i) out.push_back(kFramesBurstCharge + std::to_string(i) + ".png");
    for (int i = 0; i < kBurstRingFrames; ++i) out.push_back(kFramesBurstRing + std::to_string(i) + ".png");
    return out;
}

std::vector<const char*> files() {
    std::vector<const char*> out = {kLaserMuzzle, kLaserCore,     kLaserBase,         kEyeLaserBeam,
                                    kEyeLaserWarning, kEyeStretchBeamLeft, kEyeStretchBeamRight,
                                    kRingFlyOut,  kCatClaw,       kFlower,            kPetal,
                                    kIceMissileBlast, kGrenadeSkull, kBlastIceMissile, kTrailDart,
                                    kTrailBoss3Dart, kTrailBossDart, kTrailGrenade,    kEyeLaserSpray,
                                    kFlowerBlast};
    append(out, kEyeLaserCharge);
    append(out, kRingSatellites);
    // append takes one flat array, so the three-by-two table goes in a row at a time.
    for (const auto& sides : kCatStay) append(out, sides);
    for (const auto& sides : kCatJump) append(out, sides);
    append(out, kSwords);
    append(out, kFlowerFlashes);
    append(out, kTrailIceMissile);
    append(out, kTrailSwords);
    append(out, kTrailPetals);
    return out;
}

}  // namespace bulletassets
