/*
 * Shows the revive offer over the battle after the player's plane is lost and carries out the
 * answer. Closing it ends in the result screen. Buying sends an order, and the revive happens
 * later, when the granted message arrives. The back key is disabled when the offer is shown and
 * enabled again by the close button or by the granted revive. Both of these endings hold a
 * reference to the widget, because removing it may drop the last one while its code still runs.
 */
#include "game/menus/BuyFuHuo.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/app/AppAssets.h"
#include "game/app/CProtocolManager.h"
#include "game/app/MessageNames.h"
#include "game/app/NewAudio.h"
#include "game/battle/GameData.h"
#include "game/battle/GameMainLayer.h"
#include "game/battle/UIController.h"
#include "game/menus/MenuAssets.h"
#include "game/menus/PauseLayer.h"
#include "game/persistence/GameBuySystem.h"
#include "game/persistence/NewDataMgr.h"
#include "game/planes/EnemyPlaneController.h"

using namespace engine;

namespace {
constexpr int kHudZ = 1;
constexpr float kFlashFade = 0.6f;
}  // namespace

void BuyFuHuo::showLayout(GameMainLayer* hud) {
    GameData::getInstance()->setisDisabledKey(true);
    // One offer at a time: a second request finds the child by its name and adds nothing.
    if (!hud || hud->getChildByName(kName)) return;
    if (BuyFuHuo* widget = create()) hud->addChild(widget, kHudZ, kName);
}

void BuyFuHuo::onEnter() {
    MenuScreen::onEnter();
    observe(msg::kToFuHuo);
    // Entering again with the layout already loaded must not bind the buttons or start the lights
    // twice.
    if (root_) return;
    if (!loadLayout(menuassets::kReviveLayout)) {
        // Without its buttons the offer could never be answered.
        buyFuhuoCancel();
        return;
    }
    // Both buttons end up in callFuncButtonEvent(), which tells them apart by tag.
    setEventForNode(menuassets::kReviveBuy, ButtonTag_FuHuo, ButtonSound::Back);
    setEventForNode(menuassets::kReviveClose, ButtonTag_Close, ButtonSound::Back);
    startLights();
    // A falling stone found in the running scene is set moving again while the offer is up.
    if (Scene* scene = Director::getInstance()->getRunningScene())
        if (Node* stone = scene->getChildByTag(EnemyPlaneController::kFallingStoneTag)) stone->resume();
    NewAudio::getInstance()->playEffect(
        appassets::kMainPlaneDeadVoice.at(NewDataMgr::getInstance()->getOptionRoleId()));
}

void BuyFuHuo::callFuncButtonEvent(ui::Widget*, int tag) {
    if (tag == ButtonTag_FuHuo) {
        buyFuhuo();
        return;
    }
    if (tag != ButtonTag_Close) return;
    // Kept alive to the end of its own handler.
    RefPtr<BuyFuHuo> self(this);
    GameData::getInstance()->setisDisabledKey(false);
    // The offer leaves the HUD before the result screen is asked for.
    removeFromParent();
    buyFuhuoCancel();
}

// Both lights are optional: a node the layout lacks is skipped.
void BuyFuHuo::startLights() {
    if (Node* flash = node(menuassets::kReviveFlash))
        flash->runAction(
            RepeatForever::create(Sequence::create(FadeOut::create(kFlashFade), FadeIn::create(kFlashFade))));
    if (Node* eye = node(menuassets::kReviveGlint)) {
        eye->setVisible(false);
        // Dark for 2 seconds, then two blinks of 0.1 seconds with 0.1 between them, so one round
        // takes 2.3 seconds.
        eye->runAction(RepeatForever::create(Sequence::create(
            DelayTime::create(2.f), Show::create(), DelayTime::create(0.1f), Hide::create(),
            DelayTime::create(0.1f), Show::create(), DelayTime::create(0.1f), Hide::create())));
    }
}

void BuyFuHuo::buyFuhuo() {
    // The back key stays off until the revive is granted: with the gold short the offer stays,
    // and the settings must not resume a battle that has no plane.
    NewDataMgr::getInstance()->getGameBuySystem()->buyGoodsWithKey(kReviveGoods, 1, false);
}

// The answer to buyFuhuo(): other codes leave the offer open, and the granted one revives first,
// then removes the widget.
void BuyFuHuo::onMessageEvent(int code) {
    if (code != EProtocolID_ReviveGranted) return;
    RefPtr<BuyFuHuo> self(this);
    BuyFuHuoConfirm();
    removeFromParent();
}

// Also called when the layout fails to load. The battle is resumed before the HUD settles the item
// numbers and the result layer is shown; false is passed to both.
void BuyFuHuo::buyFuhuoCancel() {
    GameData::getInstance()->GameResume();
    if (GameMainLayer* hud = UIController::getInstance()->getMainUILayer())
        hud->setUserItemNumWhenGameEnd(false);
    UIController::getInstance()->ShowResultLayer(false);
}

// Puts the battle back into play: the back key works, the game counts as playing and the HUD no
// longer treats the plane as dead. The pause layer, opened with its revive tag, takes over from
// there.
void BuyFuHuo::BuyFuHuoConfirm() {
    GameData* data = GameData::getInstance();
    data->setisDisabledKey(false);
    data->setisGamePlaying(true);
    if (GameMainLayer* hud = UIController::getInstance()->getMainUILayer()) {
        hud->SetRealDead(false);
        // The bought life shows at once.
        hud->updateGoodsNum();
    }
    PauseLayer::addToRunningScene(PauseLayer::ActivateTag_Revive);
}

void BuyFuHuo::onExit() {
    // Done on exit rather than in the button handlers, so enemies lose their invincibility
    // whichever way the offer goes.
    GameData::getInstance()->setAllEnemyPlaneInvincible(false);
    MenuScreen::onExit();
}
