/*
 * Adds the menus' widget hooks to the battle fixture for one test and gives lookups that return
 * null on a miss.
 */
#pragma once

#include <string>

#include "game/menus/ItemRewardTips.h"
#include "game/menus/MenuHooks.h"
#include "game/menus/ShownScreens.h"
#include "game/persistence/GameBuySystem.h"
#include "game/persistence/RewardTips.h"
#include "tests/game/support/HudFixture.h"

// A battle with the menus' widgets behind the progression systems, as the game starts them.
class WidgetFixture : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        installMenuHooks();
        shownscreens::clear();
    }
    void TearDown() override {
        // Taken down ahead of the base teardown, while the director and the store are still up.
        ItemRewardTips::destroyInstance();
        RewardTips::install(nullptr);
        GameBuySystem::installScreens({});
        HudFixture::TearDown();
    }
    template <typename T>
    static T* onHud(const char* name) {
        // Null for a child of another type too; the HUD itself must exist.
        return dynamic_cast<T*>(hud()->getChildByName(name));
    }
    static engine::Node* nodeOf(engine::Node* root, const std::string& name) {
        return root ? engine::ui::findNodeByName(root, name) : nullptr;
    }
};
