/*
 * Holds the fixed data of the bosses and turns a plane type into its row and its stage. The lookup
 * does no search: the row's index is worked out from the type, so the order of the rows matters.
 * The row found then gives the function pointer through which the behaviour is made for a
 * BaseBoss.
 */
#include "game/bosses/BossTable.h"

#include "game/bosses/BoneWarriorAI.h"
#include "game/bosses/DoubleGunBossAI.h"
#include "game/bosses/EyeBossAi.h"
#include "game/bosses/FemaleGunBossAi.h"
#include "game/bosses/IronManBossAI.h"
#include "game/bosses/PoseidonBossAI.h"
#include "game/bosses/RenzheBossAI.h"
#include "game/bosses/YizhiBossAI.h"
#include "game/config/AssetNames.h"
#include "game/config/ConfigAssets.h"

using engine::Size;
using engine::Vec2;
using namespace configassets;

namespace {

// Wraps a behaviour's static create in a function of one common type, so that the rows can store
// them side by side.
template <typename Behaviour>
BossAI* make(BaseBoss* boss) {
    return Behaviour::create(boss);
}

const Vec2 kSmallBar(0.f, -120.f);
const Size kSlimBox(150.f, 350.f);
const Vec2 kSlimOffset(-30.f, 100.f);
const Vec2 kNoOffset;

// Rows must stay in order of firstType, in steps of 2 with no gap, since rowOfType does not
// compare firstType.
const BossRow kRows[] = {
    {"IronManBoss", 1001, &kBossKaiJia, &kBossKuiJiaDead, Size(300, 200), Vec2(0, 100), 2, Vec2(0, -140), 1.f,
     kNoOffset, &make<IronManBossAI>},
    {"BoneWarriorBoss", 1003, &kBossSiLing, &kBossKuLouDead, Size(300, 400), Vec2(0, 50), 2, Vec2(0, -350),
     0.7f, kNoOffset, &make<BoneWarriorAI>},
    {"RenzheBoss", 1005, &kBossRenZhe, &kBossRenZheDead, Size(300, 300), Vec2(-30, 50), 2, kSmallBar, 1.f,
     kNoOffset, &make<RenzheBossAI>},
    {"PoseidonBoss", 1007, &kBossMeiNv, &kBossHaiShenDead, kSlimBox, kSlimOffset, 2, kSmallBar, 1.f,
     Vec2(0, 30), &make<PoseidonBossAI>},
    {"FemaleGunBoss", 1009, &kBossNvPaoShou, &kBossNvQiangDead, kSlimBox, kSlimOffset, 1, kSmallBar, 1.f,
     kNoOffset, &make<FemaleGunBossAi>},
    {"EyeBoss", 1011, &kBossSiYan, &kBossYanJingDead, kSlimBox, kSlimOffset, 1, kSmallBar, 1.f, kNoOffset,
     &make<EyeBossAi>},
    {"YizhiBoss", 1013, &kBossYiZhi, &kBossYiZhiDead, kSlimBox, kSlimOffset, 1, kSmallBar, 1.f, kNoOffset,
     &make<YizhiBossAI>},
    {"DoubleGunBoss", 1015, &kBossHaiDao, &kBossShuangQiangDead, kSlimBox, kSlimOffset, 1, kSmallBar, 1.f,
     kNoOffset, &make<DoubleGunBossAI>},
};
static_assert(sizeof kRows / sizeof kRows[0] * 2 ==
                  assetnames::kLastBossType - assetnames::kFirstBossType + 1,
              "two plane types per boss");

}  // namespace

namespace bosstable {

// The range check comes first, so the index cannot leave the table. 1006 gives (1006 - 1001) / 2 =
// 2, the RenzheBoss row, as does 1005.
const BossRow* rowOfType(int planeType) {
    if (!assetnames::isBossType(planeType)) return nullptr;
    return &kRows[(planeType - assetnames::kFirstBossType) / 2];
}

int levelOfType(int planeType) {
    return planeType % 2 == 1 ? 1 : 2;
}

}  // namespace bosstable
