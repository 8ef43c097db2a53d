/*
 * Turns asset entries into plain file names, once each, and keeps the results for the rest of the
 * run. Both functions fill a static container through a lambda on their first call, so later calls
 * only read it. The preload list is a vector because its order matters, the role voices a set
 * because they are only looked up.
 */
#include "game/app/SoundFiles.h"

#include <set>

#include "game/app/AppAssets.h"
#include "game/config/ConfigAssets.h"

namespace sounds {

const std::vector<std::string>& preloadedEffects() {
    using namespace appassets;
    using namespace configassets;
    static const std::vector<std::string> effects = [] {
        // Pointers to the base Entry are enough here, since only names() is needed; the order of
        // this table is the order of the returned list.
        const assets::Entry* const order[] = {
            &kBossInSound,        &kGetDropsSound,    &kGetGoldsSound,       &kShootSound,
            &kMainPlaneDeadVoice, &kPlaneDeathSound,  &kBoss1ReadySound,     &kBoss1ShootSound,
            &kBossKuiJiaDead,     &kBossKuLouDead,    &kBossNvQiangDead,     &kBossHaiShenDead,
            &kBossYiZhiDead,      &kBossYanJingDead,  &kBossShuangQiangDead, &kBossRenZheDead,
            &kSpeedOverSound,     &kMenuSound,        &kTigerSound,          &kDragonSound,
            &kFeibiaoSound,       &kFlowerSound,      &kIceMissileSound,     &kLaserSound,
            &kClowSound,          &kGameStartSound,   &kButtonBackSound,     &kUpgradeObjectSound,
            &kButtonStartSound,   &kRoleUnlockVoice,  &kRoleOptionVoice,     &kGameWinSound,
            &kFinishTaskSound,    &kButtonCloseSound, &kUserCardSound,       &kBuyCardSound,
        };
        std::vector<std::string> files;
        for (const assets::Entry* sound : order) {
            // One entry may name several files, so its names are added one after another at the
            // entry's place in the order.
            for (const std::string& file : sound->names()) files.push_back(file);
        }
        return files;
    }();
    return effects;
}

bool isRoleVoice(const std::string& file) {
    static const std::set<std::string> voices = [] {
        std::set<std::string> files;
        for (const assets::Sound* voice : {&appassets::kRoleOptionVoice, &appassets::kRoleUnlockVoice})
            for (const std::string& name : voice->names()) files.insert(name);
        return files;
    }();
    return voices.count(file) > 0;
}

}  // namespace sounds
