#pragma once

#include "engine/base/Types.h"
#include "game/config/AssetManifest.h"

class BaseBoss;
class BossAI;

// One of the eight bosses: everything that tells it from the others. Each boss covers two plane
// types, its first stage (odd) and its second (even).
struct BossRow {
    const char* className;
    int firstType;
    const assets::Armature* armature;
    const assets::Sound* deathSound;
    engine::Size box;
    engine::Vec2 boxOffset;
    int hpBars;
    engine::Vec2 smallBarOffset;
    float smallBarLengthScale;
    engine::Vec2 hitOffset;
    // Makes the behaviour for the boss.
    BossAI* (*makeBehaviour)(BaseBoss* boss);
};

namespace bosstable {

// The row of a boss plane type (1001 to 1016); null for any other type.
const BossRow* rowOfType(int planeType);
// 1 for the odd types, 2 for the even ones.
int levelOfType(int planeType);

}  // namespace bosstable
