#include "game/app/SoundFiles.h"

#include <algorithm>

namespace sounds {

const std::vector<std::string>& preloadedEffects() {
    static const std::vector<std::string> effects = {
        "Music/Music_BossIn.ogg",
        "Music/Music_getDrops.ogg",
        "Music/Music_getGolds.ogg",
        "Music/Music_shootAmmo1.ogg",
        "Music/Music_shootAmmo2.ogg",
        "Music/Music_shootAmmo3.ogg",
        "Music/Music_MainPlDeadVoice1.ogg",
        "Music/Music_MainPlDeadVoice2.ogg",
        "Music/Music_MainPlDeadVoice3.ogg",
        "Music/Music_PlDead1.ogg",
        "Music/Music_PlDead2.ogg",
        "Music/Music_PlDead3.ogg",
        "Music/Music_PlDead4.ogg",
        "Music/Music_PlDead5.ogg",
        "Music/Boss1Ready.ogg",
        "Music/Boss1Shoot1.ogg",
        "Music/Boss1Shoot2.ogg",
        "Music/Music_BossKuiJiaDead.ogg",
        "Music/Music_BossKuLouDead.ogg",
        "Music/Music_BossNvQiangDead.ogg",
        "Music/Music_BossHaiShenDead.ogg",
        "Music/Music_BossYiZhiDead.ogg",
        "Music/Music_BossYanJingDead.ogg",
        "Music/Music_BossShuangQiangDead.ogg",
        "Music/Music_BossRenZheDead.ogg",
        "Music/Music_SpeedOver.ogg",
        "Music/Music_Menu.ogg",
        "Music/Music_Tiger.ogg",
        "Music/Music_Dragon.ogg",
        "Music/Music_Feibiao.ogg",
        "Music/Music_Flower.ogg",
        "Music/Music_IceMissile.ogg",
        "Music/Music_Laser.ogg",
        "Music/Music_Clow.ogg",
        "Music/GameStart.ogg",
        "Music/ButtonBack.ogg",
        "Music/UpgradeObject.ogg",
        "Music/ButtonStart.ogg",
        "Music/Role1_Unlock.ogg",
        "Music/Role2_Unlock.ogg",
        "Music/Role3_Unlock.ogg",
        "Music/Role1_Option.ogg",
        "Music/Role2_Option.ogg",
        "Music/Role3_Option.ogg",
        "Music/Music_GameWin.ogg",
        "Music/Music_FinishTask.ogg",
        "Music/ButtonClose.ogg",
        "Music/Music_UserCard.ogg",
        "Music/Music_buyCard.ogg",
    };
    return effects;
}

std::string planeDeathSound(int number) {
    return "Music/Music_PlDead" + std::to_string(number) + ".ogg";
}

bool isRoleVoice(const std::string& file) {
    static const char* const voices[] = {
        "Music/Role1_Option.ogg", "Music/Role2_Option.ogg", "Music/Role3_Option.ogg",
        "Music/Role1_Unlock.ogg", "Music/Role2_Unlock.ogg", "Music/Role3_Unlock.ogg",
    };
    return std::any_of(std::begin(voices), std::end(voices), [&](const char* v) { return file == v; });
}

}  // namespace sounds
