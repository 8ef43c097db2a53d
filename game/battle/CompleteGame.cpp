/*
 * Shows the end of a passed level and then hands over to the result screen. Entering the layer
 * builds the darkened background, starts the HUD's animation and sets a timer, whose end calls
 * TurnToResultLayer().
 */
#include "game/battle/CompleteGame.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "game/battle/BattleAssets.h"
#include "game/battle/GameMainLayer.h"
#include "game/battle/UIController.h"

using namespace engine;

bool CompleteGame::init(int role) {
    if (!Layer::init()) return false;
    role_ = role;
    return true;
}

void CompleteGame::onEnter() {
    Layer::onEnter();
    const Size win = Director::getInstance()->getWinSize();
    if (Sprite* background = Sprite::create(battleassets::kCompleteBackground.name())) {
        background->setPosition(Vec2(win.width * 0.5f, win.height * 0.5f));
        background->setScale(2.f);
        addChild(background);
    }
    addChild(LayerColor::create(Color4B(0, 0, 0, 200)));
    ui::Layout* clip = ui::Layout::create();
    clip->setClippingEnabled(true);
    clip->setContentSize(win);
    clip->setPosition(Vec2(0, win.height * 0.5f - 120));
    addChild(clip, 1);
    // The HUD may be absent; the timer below runs either way, so the result still appears.
    if (GameMainLayer* hud = UIController::getInstance()->getMainUILayer()) hud->playPassSucceed();
    runAction(callAfter(kShowSeconds, [this] { TurnToResultLayer(); }));
}

void CompleteGame::TurnToResultLayer() {
    UIController::getInstance()->ShowResultLayer(true);
    // Removal comes last because it may destroy this layer, after which its members must not be
    // touched.
    removeFromParent();
}
