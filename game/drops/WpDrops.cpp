/*
 * Carries what the weapon power-ups share: the sound, the flash on touch and the delayed gift.
 * Rewards puts a timer on the player plane, delayGive checks the battle's state when it fires, and
 * the subclass adds the weapon for the selected card.
 */
#include "game/drops/WpDrops.h"

#include "engine/actions/Actions.h"
#include "game/app/AppAssets.h"
#include "game/app/NewAudio.h"
#include "game/battle/GameData.h"
#include "game/battle/GameMainLayer.h"
#include "game/battle/UIController.h"
#include "game/config/DataConfig.h"
#include "game/effects/EffectsManager.h"
#include "game/persistence/NewDataMgr.h"
#include "game/planes/MainPlane.h"

using namespace engine;

void WpDrops::PlayMusicWhenDead() {
    NewAudio::getInstance()->playEffect(appassets::kGetDropsSound.name());
}

void WpDrops::initMagnetDis() {
    setMagnetDis(kMagnetDis);
}

void WpDrops::OtherDealWhenContact(const BasePro& other) {
    if (other.getMyId() != UnitId_MainPlane) return;
    if (EffectsManager* effects = UIController::getInstance()->getEffectsLayer())
        effects->playEffGetRewards(colour_.flash);
}

void WpDrops::Rewards() {
    MainPlane* plane = GameData::getInstance()->getMainPlane();
    if (!plane) return;
    // The pickup has left the scene by then: the action keeps it alive until it has given.
    RefPtr<WpDrops> self(this);
    // The timer runs on the plane because the pickup is no longer in the scene to run actions
    // itself.
    plane->runAction(callAfter(kGiveDelay, [self] { self->delayGive(); }));
}

bool WpDrops::couldAddWp() const {
    return !GameData::getInstance()->getIsBossDead();
}

void WpDrops::delayGive() {
    GameData* data = GameData::getInstance();
    GameMainLayer* hud = UIController::getInstance()->getMainUILayer();
    // These checks belong after the wait, not in Rewards: the level can be lost or the boss beaten
    // during that second.
    if (hud && hud->getRealDead()) return;
    if (!data->getIsRewardValid() || !couldAddWp()) return;
    MainPlane* plane = data->getMainPlane();
    if (!plane) return;
    const int k = getCardK();
    addCardWeapon(plane, k, DataConfig::getCardHurts(colour_.kind, k, getCardStar()));
}

int WpDrops::getCardK() const {
    // The remainder picks one of three weapons within the type: card id 7 gives 1.
    return NewDataMgr::getInstance()->getOptionCardId(colour_.cardType) % 3;
}

int WpDrops::getCardStar() const {
    return NewDataMgr::getInstance()->getOptionCardStar(colour_.cardType);
}
