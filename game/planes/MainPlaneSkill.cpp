// The player plane's part in the screen-clear skill: it steps aside while the strike runs and
// comes back from the top of the screen when it is over.
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "game/battle/GameData.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/effects/FengHuangSkill.h"
#include "game/planes/MainPlane.h"

using namespace engine;

namespace {

constexpr float kStrikeY = 250.f;
constexpr float kMoveTime = 0.5f;
constexpr float kComeBackFromTop = 200.f;
constexpr float kComeBackScale = 3.f;
constexpr float kFlyShare = 0.15f;

// The whole subtree is walked because each node is given an action instance of its own; a shared
// one could drive only one target.
template <typename Fade>
void fadeTree(Node* node, float seconds) {
    if (!node) return;
    node->runAction(Fade::create(seconds));
    for (Node* child : node->getChildren()) fadeTree<Fade>(child, seconds);
}

}  // namespace

// The locks go on before the 0.5 s move starts, so the plane is already out of play on its way to
// the strike position. The end of that move leads to addFengHuang; ResumePlaneState and CanbeTouch
// undo the state set here.
void MainPlane::PlayDaZhao() {
    // Drops picked up during the strike give nothing.
    GameData::getInstance()->setIsRewardValid(false);
    // A revive action still running would otherwise go on beside the move below.
    stopActionByTag(kReviveTag);
    setInvincible(1);
    touchAble_ = false;
    setShootAble(false);
    const Size win = Director::getInstance()->getWinSize();
    runAction(Sequence::create(MoveTo::create(kMoveTime, Vec2(win.width * 0.5f, kStrikeY)),
                               CallFunc::create([this] { addFengHuang(); })));
}

void MainPlane::addFengHuang() {
    PhysicsLayer* battle = UIController::getInstance()->getPhysicsLayer();
    FengHuangSkill* strike = FengHuangSkill::create();
    // Without a battle layer or a strike the plane recovers at once, or it would stay locked with
    // rewards off.
    if (!battle || !strike) {
        ResumePlaneState();
        return;
    }
    strike->setMainPlane(this);
    battle->addChild(strike);
}

void MainPlane::ResumePlaneState() {
    GameData::getInstance()->setIsRewardValid(true);
    const Size win = Director::getInstance()->getWinSize();
    // On a window 960 high the plane starts at 760 and flies down to 144, shrinking from triple to
    // normal size on the way. Rewards count from the start of this flight, touch and guns only
    // from its end.
    setPosition(Vec2(win.width * 0.5f, win.height - kComeBackFromTop));
    PlaneFadeIn(this);
    setScale(kComeBackScale);
    runAction(EaseExponentialOut::create(ScaleTo::create(kMoveTime, 1.f)));
    runAction(Sequence::create(MoveTo::create(kMoveTime, Vec2(win.width * 0.5f, win.height * kFlyShare)),
                               CallFunc::create([this] { CanbeTouch(); })));
}

void MainPlane::CanbeTouch() {
    setInvincible(0);
    setShootAble(true);
    touchAble_ = true;
}

void MainPlane::PlaneFadeOut(Node* node) {
    fadeTree<FadeOut>(node, 0.5f);
}

void MainPlane::PlaneFadeIn(Node* node) {
    fadeTree<FadeIn>(node, 0.2f);
}
