/*
 * Runs the countdown on two timers started on entering: one changes the number, the other ends the
 * pause. ResumeGame hands control back to the battle, starts the effect chosen by activateType_
 * and removes the layer. The type must therefore be set before the countdown ends.
 */
#include "game/menus/PauseLayer.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/app/AppAssets.h"
#include "game/app/NewAudio.h"
#include "game/battle/GameData.h"
#include "game/battle/GameMainLayer.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/menus/MenuAssets.h"
#include "game/planes/EnemyPlaneController.h"

using namespace engine;

namespace {
// Out of 255, so the battle stays visible at about 61% brightness.
constexpr uint8_t kDimAlpha = 100;
constexpr float kTick = 1.f;
}  // namespace

PauseLayer* PauseLayer::addToRunningScene(int activateType) {
    Scene* scene = Director::getInstance()->getRunningScene();
    PauseLayer* countdown = create();
    if (!scene || !countdown) return nullptr;
    countdown->setActivateType(activateType);
    scene->addChild(countdown, kSceneZ);
    return countdown;
}

bool PauseLayer::init() {
    if (!initWithColor(Color4B(0, 0, 0, kDimAlpha))) return false;
    // The dimming is the layer's own; the numbers stay opaque.
    setCascadeOpacityEnabled(false);
    return true;
}

void PauseLayer::onEnter() {
    LayerColor::onEnter();
    // Held until ResumeGame turns it off again.
    GameData::getInstance()->setisDisabledKey(true);
    EventListenerTouchOneByOne* swallow = EventListenerTouchOneByOne::create();
    swallow->setSwallowTouches(true);
    // Returning true claims the touch, and a claimed touch is swallowed before listeners below get
    // it.
    swallow->onTouchBegan = [](Touch*, Event*) { return true; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(swallow, this);

    // Timers of a node added while the battle is paused run: the pause froze only what ran then.
    showNumber();
    // A repeat count of n gives n + 1 calls, so 3 - 2 = 1 means two ticks. The direct call shows
    // 3, the ticks show 2 at one second and 1 at two seconds, and the battle resumes at three.
    schedule([this](float) { showNumber(); }, kTick, kStartNumber - 2, 0.f, "tick");
    scheduleOnce([this](float) { ResumeGame(); }, kSeconds, "resume");
}

void PauseLayer::showNumber() {
    NewAudio::getInstance()->playEffect(appassets::kButtonStartSound.name());
    const std::string file = menuassets::kPauseNumber.at(number_);
    // Wraps from 1 back to 3, which keeps the number within the pictures' range of 1 to 3.
    number_ = number_ > 1 ? number_ - 1 : kStartNumber;
    Sprite* picture = Sprite::create(file);
    if (!picture) return;
    const Size win = Director::getInstance()->getWinSize();
    picture->setPosition(Vec2(win.width * 0.5f, win.height * 0.5f));
    picture->setScale(8.f);
    addChild(picture);
    // Lasts 0.05 + 0.8 + 0.1 = 0.95 s, so each number has removed itself before the next tick.
    picture->runAction(Sequence::create(
        ScaleTo::create(0.05f, 2.f), DelayTime::create(0.8f),
        Spawn::create(ScaleTo::create(0.05f, 20.f, 2.f), FadeOut::create(0.1f)), RemoveSelf::create()));
}

void PauseLayer::ResumeGame() {
    GameData* data = GameData::getInstance();
    data->setisDisabledKey(false);
    // Resumed before the switch, so that the revive, skill or shield starts in a running battle.
    data->GameResume();
    UIController* layers = UIController::getInstance();
    GameMainLayer* hud = layers->getMainUILayer();
    switch (activateType_) {
        case ActivateTag_Revive:
            if (EnemyPlaneController* runner = EnemyPlaneController::getInstance())
                runner->mainPlaneDeathResume();
            if (PhysicsLayer* battle = layers->getPhysicsLayer()) battle->addPlane();
            break;
        case ActivateTag_Skill:
            if (hud) hud->startDaZhao();
            break;
        case ActivateTag_Shield:
            if (hud) hud->startHuDun();
            break;
        default:
            break;
    }
    // Last, because the removal may free this layer and activateType_ is read above.
    removeFromParent();
}
