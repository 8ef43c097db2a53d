#include "HudButtons.h"

#include "engine/ui/Button.h"
#include "engine/ui/NodeSearch.h"
#include "game/battle/GameMainLayer.h"
#include "game/battle/UIController.h"

namespace hudbuttons {

bool centreOf(const char* name, engine::Vec2& centre) {
    GameMainLayer* hud = UIController::getInstance()->getMainUILayer();
    if (!hud || !hud->getRoot()) return false;
    const auto* button = engine::ui::findNodeByName<engine::ui::Button>(hud->getRoot(), name);
    if (!button || !button->isTouchEnabled() || !button->isVisible()) return false;
    const engine::Size size = button->getContentSize();
    centre = button->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    return true;
}

}  // namespace hudbuttons
