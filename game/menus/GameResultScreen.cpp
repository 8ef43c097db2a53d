/*
 * Fills the part common to both result screens and routes their three buttons. On entering,
 * buildCommon loads the layout, reads the level and sets buttons and labels before showResult
 * runs, so a derived screen can rely on its nodes and on getLevel there. Presses arrive in
 * callFuncButtonEvent, which leaves the closing for continue and again to the derived screen.
 */
#include "game/menus/GameResultScreen.h"

#include <cstdio>

#include "engine/ui/TextAtlas.h"
#include "engine/ui/Widget.h"
#include "game/app/GameSceneMgr.h"
#include "game/battle/GameData.h"
#include "game/menus/GameInterfaceMgr.h"
#include "game/persistence/NewDataMgr.h"

using namespace engine;

namespace {

void showNumber(ui::TextAtlas* label, int value) {
    if (label) label->setString(std::to_string(value));
}

}  // namespace

std::string GameResultScreen::levelLabelText(int level) {
    char text[24];
    // Level 7 gives ".7/". The longest 32-bit number takes 11 characters, 14 with the two marks
    // and the final null, so 24 bytes are enough.
    std::snprintf(text, sizeof text, ".%d/", level);
    return text;
}

void GameResultScreen::onEnter() {
    MenuScreen::onEnter();
    observe(message_);
    // A second entry keeps the layout already built, and a failed build never reaches showResult.
    if (getRoot() || !buildCommon()) return;
    showResult();
}

bool GameResultScreen::buildCommon() {
    const CommonNodes& nodes = nodes_;
    if (!loadLayout(nodes.layout)) return false;
    level_ = NewDataMgr::getInstance()->getCurLevel();
    setEventForNode(nodes.back, ButtonTag_Back, ButtonSound::Back);
    ui::Widget* continueButton = setEventForNode(nodes.continueButton, ButtonTag_Continue, ButtonSound::Back);
    ui::Widget* again = setEventForNode(nodes.again, ButtonTag_Again, ButtonSound::Back);
    // Level 15 still offers to continue; 16 and above do not.
    if (isLastLevel(level_)) {
        if (continueButton) {
            continueButton->setVisible(false);
            continueButton->setTouchEnabled(false);
        }
        if (again) again->setPositionX(0.f);
    }
    if (auto* label = node<ui::TextAtlas>(nodes.level)) label->setString(levelLabelText(level_));
    // The battle's score and gold stay in the battle state until the next battle starts.
    const GameData* battle = GameData::getInstance();
    showNumber(node<ui::TextAtlas>(nodes.score), battle->getScoreNum());
    showNumber(node<ui::TextAtlas>(nodes.gold), battle->getGoldNum());
    return true;
}

void GameResultScreen::callFuncButtonEvent(ui::Widget*, int tag) {
    // Closing the screens removes this one.
    RefPtr<GameResultScreen> self(this);
    switch (tag) {
        case ButtonTag_Back:
            GameInterfaceMgr::getInstance()->closeAllInterface();
            break;
        case ButtonTag_Continue:
            continueOn();
            break;
        case ButtonTag_Again:
            // The screens close before the scene changes, since the queue would otherwise carry
            // this one's tag into the next scene.
            closeBeforeAgain();
            GameSceneMgr::getInstance()->changeScene(GameSceneType_Loading);
            break;
        default:
            break;
    }
}
