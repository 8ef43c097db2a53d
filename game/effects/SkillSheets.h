#pragma once

#include "game/effects/EffectAssets.h"

namespace engine {
class Animate;
}

// What the skills load before they play, and their art by dragon type. The loading screen
// loads a battle's sheets; a skill that runs without it (a test, the debug menu) loads them
// here, so that it never plays without its pictures.
namespace skillsheets {

constexpr int kDragonTypes = 3;

// The phoenix, its burst, the dragon's sparks and the lightning's bolt, each sheet once.
void load();
// Registers the armature of a dragon type (0 small, 1 middle, 2 big), once; false for another
// type or an armature that cannot be read.
bool loadDragon(int type);
// Plays every frame of a frame set once, `delay` seconds each; null without the frames.
engine::Animate* playOnce(const assets::Frame& frames, float delay);
// Null for a type outside 0 to 2.
const assets::Armature* dragonArmature(int type);
const assets::Particle* dragonBreath(int type);

}  // namespace skillsheets
