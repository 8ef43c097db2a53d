/*
 * Finds battle and pause dialog buttons by the names of their image assets, so the lookup follows
 * the assets when those are renamed.
 */
#include "HudButtons.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/NodeSearch.h"
#include "game/battle/BattleAssets.h"
#include "game/menus/MenuAssets.h"

namespace hudbuttons {

const std::string& shield() {
    return battleassets::kHudButtonHuDun.name();
}
const std::string& skill() {
    return battleassets::kHudButtonDaZhao.name();
}
const std::string& pause() {
    return battleassets::kHudButtonMenu.name();
}
const std::string& resume() {
    return menuassets::kSettingContinue.name();
}

bool centreOf(const std::string& name, engine::Vec2& centre) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return false;
    const auto* button = engine::ui::findNodeByName<engine::ui::Button>(scene, name);
    // A button that is found but cannot be used is treated like a missing one, and centre is left
    // unchanged.
    if (!button || !button->isTouchEnabled() || !button->isVisible()) return false;
    const engine::Size size = button->getContentSize();
    // The middle in the button's own space, (50, 30) for a 100 by 60 button, then converted to the
    // scene's.
    centre = button->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    return true;
}

}  // namespace hudbuttons
