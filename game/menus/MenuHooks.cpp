/*
 * Gives the goods system callbacks into the menu widgets, so that it can open and close screens
 * through them.
 */
#include "game/menus/MenuHooks.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/menus/GameInterfaceMgr.h"
#include "game/menus/ItemRewardTips.h"
#include "game/menus/ShowGoodsLayer.h"
#include "game/persistence/GameBuySystem.h"

namespace {
// Over the battle's HUD and the menus' screens.
constexpr int kShortfallZ = 1000;
}  // namespace

void installMenuHooks() {
    ItemRewardTips::installAsRewardTips();
    GameBuySystem::Screens screens;
    // The scene is looked up at each request, not at installation; without a running scene or an
    // offer nothing is shown. The type is set before the offer enters the scene.
    screens.showGoodsInfo = [](int mode, int) {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        ShowGoodsLayer* offer = ShowGoodsLayer::getShowGoodsInfoLayer();
        if (!scene || !offer) return;
        offer->setShowInfoType(mode, 1);
        scene->addChild(offer, kShortfallZ);
    };
    screens.closeCurrentScreen = [] { GameInterfaceMgr::getInstance()->closeCurInterface(); };
    GameBuySystem::installScreens(std::move(screens));
}
