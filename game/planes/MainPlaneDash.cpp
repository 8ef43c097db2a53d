// The player plane's speed-up dash before a special stage: it charges, takes a shield, pulls
// back, then rushes ahead behind a ramming shield while the ground speeds up.
#include "engine/actions/Actions.h"
#include "game/battle/GameData.h"
#include "game/effects/EffectsManager.h"
#include "game/planes/MainPlane.h"
#include "game/planes/PlaneAssets.h"
#include "game/planes/SpeedUpProtect.h"

using namespace engine;

namespace {

constexpr float kChargeDelays[] = {0.f, 0.5f, 0.9f};
constexpr float kChargeTime = 0.9f;
constexpr float kShieldRaiseTime = 0.8f;
constexpr float kReadyTime = 2.f;
constexpr float kPullBackAbove = 240.f;
constexpr float kPullBack = 150.f;
constexpr float kRushBelow = 980.f;
constexpr float kRush = 150.f;
constexpr float kDashScale = 1.2f;

}  // namespace

// Starts a chain of timed steps: charge, shield if needed, runReadyAction, addTheNode. The rush
// comes 0.9 + 2 = 2.9 s after the call with a shield up, or 0.9 + 0.8 + 2 = 3.7 s without one.
void MainPlane::addSpeedUpEffect(float duration) {
    if (isDashing()) return;
    const Size content = getContentSize();
    const Vec2 nose(content.width * 0.5f, content.height + 30.f);
    for (int i = 0; i < 2; ++i) {
        // Node 0 marks the dash as running and later carries the ramming shield; node 1 holds the
        // charge particles and goes at the rush.
        dashNodes_[i] = Node::create();
        dashNodes_[i]->setPosition(nose);
        addChild(dashNodes_[i], i + 1);
    }
    Node* charge = dashNodes_[1];
    for (int i = 0; i < 3; ++i) {
        std::string file = planeassets::kDashCharge.at(i + 1);
        charge->runAction(callAfter(kChargeDelays[i], [charge, file] {
            EffectsManager::addParticle(file, charge, Vec2(), true, 0.f, 0);
        }));
    }
    if (shield_) {
        runAction(callAfter(kChargeTime, [this, duration] { runReadyAction(duration); }));
    } else {
        runAction(Sequence::create(DelayTime::create(kChargeTime), CallFunc::create([this] { AddProtect(); }),
                                   DelayTime::create(kShieldRaiseTime),
                                   CallFunc::create([this, duration] { runReadyAction(duration); })));
    }
    // Touch returns in addTheNode, but shooting stays off until removeSpeedUpEffect.
    touchAble_ = false;
    setShootAble(false);
}

void MainPlane::runReadyAction(float duration) {
    // The waits before this step run on the plane itself, so they outlive a dash that was removed
    // meanwhile; the null node stops the chain.
    if (!dashNodes_[0]) return;
    dashNodes_[0]->runAction(callAfter(kReadyTime, [this, duration] { addTheNode(duration); }));
    // A plane at y 400 drops to 250 here and the rush takes it back to 400; one at 240 or lower
    // stays put.
    if (getPositionY() > kPullBackAbove) runAction(MoveBy::create(1.5f, Vec2(0, -kPullBack)));
}

void MainPlane::addTheNode(float duration) {
    if (!dashNodes_[0]) return;
    // A plane already high on the screen neither rushes forward nor speeds the ground up.
    if (getPositionY() < kRushBelow) {
        runAction(MoveBy::create(0.2f, Vec2(0, kRush)));
        GameData::getInstance()->GameSpeedUp();
    }
    touchAble_ = true;
    if (dashNodes_[1]) {
        dashNodes_[1]->removeFromParent();
        dashNodes_[1] = nullptr;
    }
    if (SpeedUpProtect* ram = SpeedUpProtect::create()) {
        ram->setPosition(Vec2(0, -getContentSize().height * 0.3f));
        dashNodes_[0]->addChild(ram);
    }
    tailNode_ = Node::create();
    tailNode_->setPosition(Vec2(35, -250));
    tailNode_->setScale(1.2f);
    // The tail hangs on the plane and not on a dash node, so it needs its own removal.
    addChild(tailNode_, -1);
    SpeedUpProtect::addTail(tailNode_);
    runAction(ScaleTo::create(1.f, kDashScale));
    // Zero or a negative duration sets no timer, and the dash then lasts until something else ends
    // it.
    if (duration > 0.f) runAction(callAfter(duration, [this] { removeSpeedUpEffect(); }));
}

void MainPlane::removeSpeedUpEffect() {
    // Works at any stage of the dash, as nodes not made yet or already gone are skipped. Nulling
    // node 0 also lets addSpeedUpEffect start again.
    for (Node** node : {&dashNodes_[0], &dashNodes_[1], &tailNode_}) {
        if (!*node) continue;
        (*node)->removeFromParent();
        *node = nullptr;
    }
    // A timed dash gives the plane back as it was.
    setScale(1.f);
    setShootAble(true);
}
