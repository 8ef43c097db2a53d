#include "game/app/LoadingList.h"

#include "game/app/AppAssets.h"
#include "game/config/ConfigAssets.h"
#include "game/drops/DropAssets.h"
#include "game/effects/EffectAssets.h"
#include "game/planes/PlaneAssets.h"
#include "game/weapons/WeaponAssets.h"

namespace {

using namespace effectassets;

constexpr int kFirstRole = 1;
constexpr int kLastRole = 3;

// A yellow power-up fires the weapon of the type-3 card's id modulo 3.
enum YellowWeapon { Yellow_Dragon = 0, Yellow_Lighting = 1, Yellow_Laser = 2 };
constexpr int kYellowWeapons = 3;

ResStruct sheetFiles(const std::string& plist) {
    const std::string stem = plist.substr(0, plist.rfind('.'));
    return {plist, stem + ".png", ""};
}

ResStruct armatureFiles(const assets::ArmatureFiles& files) {
    return {files.picture, files.frames, files.description};
}

void addSheets(LoadingList& list, std::initializer_list<const assets::Sheet*> sheets) {
    for (const assets::Sheet* sheet : sheets) list.sheets.push_back(sheetFiles(sheet->name()));
}

// The type-3 card's needs: the lightning chain's bolts and the spark it leaves on every plane it
// strikes; the dragons of all three sizes and the sparks of their breath. The laser draws with
// pictures of its own, loaded when it fires.
void addCardResources(LoadingList& list, int card) {
    if (card <= 0) return;
    switch (card % kYellowWeapons) {
        case Yellow_Lighting:
            addSheets(list, {&kLightingSheet, &kBoltSheet});
            break;
        case Yellow_Dragon:
            for (const assets::Armature* dragon : {&kSmallDragon, &kMiddleDragon, &kBigDragon})
                list.animations.push_back(armatureFiles(dragon->files()));
            addSheets(list, {&kFireSparkSheet});
            break;
        default:
            break;
    }
}

}  // namespace

namespace loadinglist {

LoadingList battleResources(int role, int typeThreeCard) {
    using namespace weaponassets;
    using namespace planeassets;
    LoadingList list;
    addSheets(list,
              {&kEnemyBulletSheet, &kDeathBlastSheet, &kSelfBulletSheet, &kBossBulletSheet, &kCardBulletSheet,
               &kBurstChargeSheet, &kBurstRingSheet, &dropassets::kDropSheet, &kEnemySheet});
    if (role >= kFirstRole && role <= kLastRole) list.sheets.push_back(sheetFiles(kRoleSheet.at(role)));
    addSheets(list, {&kDashTailFirstSheet, &kDashTailSecSheet, &kShieldSheet});
    addCardResources(list, typeThreeCard);
    addSheets(list, {&appassets::kBossAngrySheet, &kPhoenixSheet, &kPhoenixBurstSheet});
    for (int type : configassets::kEnemyArmature.indices().values())
        list.animations.push_back(armatureFiles(configassets::kEnemyArmature.filesAt(type)));
    return list;
}

}  // namespace loadinglist
