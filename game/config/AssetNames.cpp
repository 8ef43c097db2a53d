#include "game/config/AssetNames.h"

namespace assetnames {
namespace {

struct BossKind {
    const char* levelPath;  // the armature the levels this boss ends register
    const char* deathSound;
    int firstLevel;  // stage 1; stage 2 comes eight levels later
};

// By plane type: 1001/1002, 1003/1004, ...
const BossKind kBosses[] = {
    {"animation/boss1/kaijia", "Music/Music_BossKuiJiaDead.ogg", 2},
    {"animation/boss2/boss-siling", "Music/Music_BossKuLouDead.ogg", 4},
    {"animation/boss3/renzheboss-2", "Music/Music_BossRenZheDead.ogg", 6},
    {"animation/boss4/boss-meinv", "Music/Music_BossHaiShenDead.ogg", 8},
    {"animation/boss-nvpaoshou/boss-nvpaoshou", "Music/Music_BossNvQiangDead.ogg", 1},
    {"animation/boss-siyan/boss-siyan", "Music/Music_BossYanJingDead.ogg", 3},
    {"animation/boss-yizhi/boss-yizhi", "Music/Music_BossYiZhiDead.ogg", 5},
    {"animation/boss-haidao/boss-haidao", "Music/Music_BossShuangQiangDead.ogg", 7},
};
constexpr int kBossKinds = sizeof kBosses / sizeof kBosses[0];

const BossKind* bossKind(int planeType) {
    if (!isBossType(planeType)) return nullptr;
    return &kBosses[(planeType - kFirstBossType) / 2];
}

const BossKind* bossKindOfLevel(int level) {
    if (level < kFirstLevel || level > kLastLevel) return nullptr;
    int stageLevel = (level - 1) % 8 + 1;
    for (const auto& kind : kBosses) {
        if (kind.firstLevel == stageLevel) return &kind;
    }
    return nullptr;
}

}  // namespace

ArmatureFiles armatureFiles(const std::string& stem) {
    return {stem + "0.png", stem + "0.plist", stem + ".ExportJson"};
}

bool isBossType(int planeType) {
    return planeType >= kFirstBossType && planeType <= kLastBossType;
}

bool isArmatureEnemyType(int planeType) {
    switch (planeType) {
        case 2:
        case 3:
        case 4:
        case 5:
        case 8:
        case 9:
        case 10:
        case 15:
        case 20:
        case 21:
        case 22:
        case 23:
        case 24:
        case 25:
        case 26:
            return true;
        default:
            return false;
    }
}

std::string enemyArmaturePath(int planeType) {
    std::string name = enemyArmatureName(planeType);
    return "plane/armat/" + name + "/" + name;
}

std::string enemyArmatureName(int planeType) {
    return "plane_" + std::to_string(planeType);
}

std::string enemyFrameName(int planeType) {
    return "plane_" + std::to_string(planeType) + ".png";
}

int bossTypeOfLevel(int level) {
    const BossKind* kind = bossKindOfLevel(level);
    if (!kind) return 0;
    int firstType = kFirstBossType + 2 * static_cast<int>(kind - kBosses);
    return level > 8 ? firstType + 1 : firstType;
}

std::string bossArmaturePathOfLevel(int level) {
    const BossKind* kind = bossKindOfLevel(level);
    return kind ? kind->levelPath : "";
}

std::string bossDeathSound(int planeType) {
    const BossKind* kind = bossKind(planeType);
    return kind ? kind->deathSound : "";
}

std::string bulletFrameName(const std::string& index) {
    return "bullet_" + index + ".png";
}

static_assert(kBossKinds * 2 == kLastBossType - kFirstBossType + 1, "two stages per boss");

}  // namespace assetnames
