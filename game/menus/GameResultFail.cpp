/*
 * Gives the shared result screen the loss layout and message, and adds only the blinking hints to
 * it. Both ways on pop this screen alone, so whatever was queued below it stays queued.
 */
#include "game/menus/GameResultFail.h"

#include "engine/actions/Actions.h"
#include "game/app/MessageNames.h"
#include "game/menus/GameInterfaceMgr.h"
#include "game/menus/ResultScreensAssets.h"

using namespace engine;

namespace {

// The upgrade hints fade out, stay away a moment and come back, for ever.
void blink(Node* hint) {
    if (!hint) return;
    // One round lasts 1 + 0.7 + 0.5 = 2.2 seconds.
    hint->runAction(RepeatForever::create(
        Sequence::create(FadeOut::create(1.f), DelayTime::create(0.7f), FadeIn::create(0.5f))));
}

}  // namespace

GameResultFail::GameResultFail()
    : GameResultScreen(
          {menuassets::kFailLayout, menuassets::kFailBack, menuassets::kFailContinue, menuassets::kFailAgain,
           menuassets::kFailLevel, menuassets::kFailScore, menuassets::kFailGold},
          msg::kToFailResult) {}

void GameResultFail::showResult() {
    blink(node(menuassets::kFailUpgradeTips));
    blink(node(menuassets::kFailUpgradeTips1));
}

void GameResultFail::continueOn() {
    GameInterfaceMgr::getInstance()->closeCurInterface();
}

void GameResultFail::closeBeforeAgain() {
    // The queue outlives the scene: a tag left in it would make addInterfaceToList ignore the next
    // loss.
    GameInterfaceMgr::getInstance()->closeCurInterface();
}
