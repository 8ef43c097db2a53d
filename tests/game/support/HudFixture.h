#pragma once

#include <string>

#include "engine/ui/NodeSearch.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Widget.h"
#include "game/battle/GameMainLayer.h"
#include "game/battle/UIController.h"
#include "game/menus/PauseLayer.h"
#include "game/persistence/GoodsID.h"
#include "tests/game/support/GameFixture.h"

// A battle with its HUD, and the means to look at the HUD's nodes and press them.
class HudFixture : public GameFixture {
protected:
    // A battle entered with these counts in the store.
    void enterWith(int lives, int shields, int skills, int level = 1) {
        setStored(GoodsID_Life, lives);
        setStored(GoodsID_HuDun, shields);
        setStored(GoodsID_DaZhao, skills);
        enterBattle(level);
    }
    void setStored(int goods, int value) { store()->addGoodsNumWithID(goods, value - stored(goods), true); }
    int stored(int goods) { return store()->getGoodsNumWithID(goods); }

    static GameMainLayer* hud() { return UIController::getInstance()->getMainUILayer(); }
    static engine::Node* hudNode(const std::string& name) { return engine::ui::findNodeByName(hud(), name); }
    static std::string hudText(const std::string& name) {
        auto* label = engine::ui::findNodeByName<engine::ui::TextAtlas>(hud(), name);
        return label ? label->getString() : "<missing>";
    }
    static bool shown(const std::string& name) {
        engine::Node* node = hudNode(name);
        return node && node->isVisible();
    }
    // A tap at the middle of a node, through the event dispatcher like a finger.
    static void press(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        tap(node->convertToWorldSpaceAR(engine::Vec2()));
    }
    static bool paused() { return GameData::getInstance()->isGamePaused(); }
    // The countdown on the running scene, if there is one.
    static PauseLayer* countdown() {
        engine::Scene* scene = director()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<PauseLayer*>(child)) return layer;
        return nullptr;
    }
};
