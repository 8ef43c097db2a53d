#include "game/battle/GameMainLayer.h"

#include <string>

#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "game/battle/GameData.h"

using namespace engine;

namespace {

Label* addCounter(Node* parent, const Vec2& position) {
    Label* label = Label::createWithSystemFont("0", "", 32);
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->enableOutline(Color4B(0, 0, 0, 255), 2);
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

}  // namespace

bool GameMainLayer::init() {
    if (!Layer::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    score_ = addCounter(this, Vec2(20, win.height - 40));
    gold_ = addCounter(this, Vec2(20, win.height - 80));
    updateUIScore(0);
    updateUIGold(0);
    return true;
}

void GameMainLayer::updateUIScore(int total) {
    score_->setString("Score " + std::to_string(total));
}

void GameMainLayer::updateUIGold(int) {
    gold_->setString("Gold " + std::to_string(GameData::getInstance()->getGoldNum()));
}

void GameMainLayer::GamePause() {
    GameData::getInstance()->GamePause();
    const Size win = Director::getInstance()->getWinSize();
    LayerColor* notice = LayerColor::create(Color4B(0, 0, 0, 140));
    Label* text = Label::createWithSystemFont("paused - tap to continue", "", 40);
    text->setPosition(Vec2(win.width * 0.5f, win.height * 0.5f));
    notice->addChild(text);
    addChild(notice, 1);
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchEnded = [notice](Touch*, Event*) {
        notice->removeFromParent();
        GameData::getInstance()->GameResume();
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, notice);
}
