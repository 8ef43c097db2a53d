/*
 * Turns plane types and level numbers into asset names. Boss lookups go through kBosses, reached
 * either by plane type or by level; ordinary enemies and bullets fill their number into a name
 * pattern. Lookups that find no boss give 0 or an empty string.
 */
#include "game/config/AssetNames.h"

#include "game/config/ConfigAssets.h"

namespace assetnames {
namespace {

using namespace configassets;

struct BossKind {
    const assets::Armature* levelArmature;  // the armature the levels this boss ends register
    const assets::Sound* deathSound;
    int firstLevel;  // stage 1; stage 2 comes eight levels later
};

// By plane type: 1001/1002, 1003/1004, ...
const BossKind kBosses[] = {
    {&kBossKaiJia, &kBossKuiJiaDead, 2},     {&kBossSiLing, &kBossKuLouDead, 4},
    {&kBossRenZhe, &kBossRenZheDead, 6},     {&kBossMeiNv, &kBossHaiShenDead, 8},
    {&kBossNvPaoShou, &kBossNvQiangDead, 1}, {&kBossSiYan, &kBossYanJingDead, 3},
    {&kBossYiZhi, &kBossYiZhiDead, 5},       {&kBossHaiDao, &kBossShuangQiangDead, 7},
};
constexpr int kBossKinds = sizeof kBosses / sizeof kBosses[0];

// Two types share a row: 1003 and 1004 both give index 1.
const BossKind* bossKind(int planeType) {
    if (!isBossType(planeType)) return nullptr;
    return &kBosses[(planeType - kFirstBossType) / 2];
}

// Levels 9 to 16 fold onto 1 to 8, so level 10 finds the row with firstLevel 2. Without the range
// check, level 17 would fold onto 1.
const BossKind* bossKindOfLevel(int level) {
    if (level < kFirstLevel || level > kLastLevel) return nullptr;
    int stageLevel = (level - 1) % 8 + 1;
    for (const auto& kind : kBosses) {
        if (kind.firstLevel == stageLevel) return &kind;
    }
    return nullptr;
}

}  // namespace

bool isBossType(int planeType) {
    return planeType >= kFirstBossType && planeType <= kLastBossType;
}

bool isArmatureEnemyType(int planeType) {
    return kEnemyArmature.indices().contains(planeType);
}

std::string enemyArmaturePath(int planeType) {
    return kEnemyArmature.at(planeType);
}

std::string enemyArmatureName(int planeType) {
    return kEnemyArmature.armatureNameAt(planeType);
}

std::string enemyFrameName(int planeType) {
    return kEnemyFrame.at(planeType);
}

int bossTypeOfLevel(int level) {
    const BossKind* kind = bossKindOfLevel(level);
    if (!kind) return 0;
    // The row's position gives the type: level 1 finds row 4, hence 1009, and level 9 gives 1010.
    int firstType = kFirstBossType + 2 * static_cast<int>(kind - kBosses);
    return level > 8 ? firstType + 1 : firstType;
}

std::string bossArmaturePathOfLevel(int level) {
    const BossKind* kind = bossKindOfLevel(level);
    return kind ? kind->levelArmature->name() : "";
}

std::string bossDeathSound(int planeType) {
    const BossKind* kind = bossKind(planeType);
    return kind ? kind->deathSound->name() : "";
}

std::string bulletFrameName(const std::string& index) {
    return kBulletFrame.with(index);
}

// Keeps bossKind's index inside kBosses: 8 rows for 16 types.
static_assert(kBossKinds * 2 == kLastBossType - kFirstBossType + 1, "two stages per boss");

}  // namespace assetnames
