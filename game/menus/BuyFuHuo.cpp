#include "game/menus/BuyFuHuo.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/NodeSearch.h"
#include "game/app/AppAssets.h"
#include "game/app/CProtocolManager.h"
#include "game/app/MessageNames.h"
#include "game/app/NewAudio.h"
#include "game/battle/GameData.h"
#include "game/battle/GameMainLayer.h"
#include "game/battle/UIController.h"
#include "game/menus/CommonLayer.h"
#include "game/menus/MenuAssets.h"
#include "game/menus/PauseLayer.h"
#include "game/menus/ShownScreens.h"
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
    if (!hud || hud->getChildByName(kName)) return;
    if (BuyFuHuo* widget = create()) hud->addChild(widget, kHudZ, kName);
}

void BuyFuHuo::onEnter() {
    Layer::onEnter();
    NotificationCenter::getInstance()->addObserver(
        this, [this](void* object) { onMessageEvent(CProtocolManager::codeOf(object)); }, msg::kToFuHuo);
    if (getChildrenCount() > 0) return;
    shownscreens::record(kName);
    if (Node* root = ui::LayoutLoader::load(menuassets::kReviveLayout.name())) {
        addChild(root);
        bindLayout(root);
    } else {
        // Without its buttons the offer could never be answered.
        buyFuhuoCancel();
        return;
    }
    if (Scene* scene = Director::getInstance()->getRunningScene())
        if (Node* stone = scene->getChildByTag(EnemyPlaneController::kFallingStoneTag)) stone->resume();
    NewAudio::getInstance()->playEffect(
        appassets::kMainPlaneDeadVoice.at(NewDataMgr::getInstance()->getOptionRoleId()));
}

void BuyFuHuo::bindLayout(Node* root) {
    CommonLayer::setButtonAction(
        ui::findNodeByName<ui::Button>(root, menuassets::kReviveBuy.name()), [this] { buyFuhuo(); },
        appassets::kButtonBackSound.name());
    CommonLayer::setButtonAction(
        ui::findNodeByName<ui::Button>(root, menuassets::kReviveClose.name()),
        [this] {
            // Kept alive to the end of its own handler.
            RefPtr<BuyFuHuo> self(this);
            GameData::getInstance()->setisDisabledKey(false);
            removeFromParent();
            buyFuhuoCancel();
        },
        appassets::kButtonBackSound.name());
    if (Node* flash = ui::findNodeByName(root, menuassets::kReviveFlash.name()))
        flash->runAction(
            RepeatForever::create(Sequence::create(FadeOut::create(kFlashFade), FadeIn::create(kFlashFade))));
    if (Node* eye = ui::findNodeByName(root, menuassets::kReviveGlint.name())) {
        eye->setVisible(false);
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

void BuyFuHuo::onMessageEvent(int code) {
    if (code != EProtocolID_ReviveGranted) return;
    RefPtr<BuyFuHuo> self(this);
    BuyFuHuoConfirm();
    removeFromParent();
}

void BuyFuHuo::buyFuhuoCancel() {
    GameData::getInstance()->GameResume();
    if (GameMainLayer* hud = UIController::getInstance()->getMainUILayer())
        hud->setUserItemNumWhenGameEnd(false);
    UIController::getInstance()->ShowResultLayer(false);
}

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
    NotificationCenter::getInstance()->removeAllObservers(this);
    GameData::getInstance()->setAllEnemyPlaneInvincible(false);
    Layer::onExit();
}
