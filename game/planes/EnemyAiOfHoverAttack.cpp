/*
 * Runs an enemy's endless sway, aim and dive cycle. No timer drives it: each step starts an action
 * sequence whose last entry calls the next step, from hover() to aim() to dive() and back. Every
 * step first checks that the plane may still move, and a missing player leads back to the sway.
 */
#include "game/planes/EnemyAiOfHoverAttack.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "game/battle/GameData.h"
#include "game/planes/EnemyPlane.h"
#include "game/planes/MainPlane.h"
#include "game/planes/PlaneArmature.h"
#include "game/planes/PlaneAssets.h"

using namespace engine;

namespace {
// At 2 a sway leg takes 0.8 s, aiming 0.5 s, a fade 0.05 s and a dive leg 0.5 s. Aggression has to
// stay below 7, where the aim, fade and dive times reach zero.
constexpr float kHoverAggression = 2.f;
// The sway goes to a quarter of the screen, and 50 % to 90 % of the way there.
constexpr float kLeftQuarter = 0.25f;
constexpr float kRightQuarter = 0.75f;
constexpr float kSwayShare = 0.5f;
constexpr float kSwayShareRange = 0.4f;
}  // namespace

EnemyAiOfHoverAttack* EnemyAiOfHoverAttack::create(BasePlane* plane) {
    auto* ai = createAndInit<EnemyAiOfHoverAttack>();
    if (ai) ai->setTarget(plane);
    return ai;
}

bool EnemyAiOfHoverAttack::init() {
    if (!PlaneAI::init()) return false;
    aggression_ = kHoverAggression;
    aimMarker_ = nullptr;
    return true;
}

void EnemyAiOfHoverAttack::StartAI(int) {
    hover();
}

bool EnemyAiOfHoverAttack::targetCanMove() const {
    // A plane in its feigned death keeps its place while it blows up.
    return target_ && target_->getDeadType() == DeadType_Alive && !target_->isDead();
}

void EnemyAiOfHoverAttack::hover() {
    if (!targetCanMove()) return;
    // Clears moves still running on the plane, which would otherwise add to the sway.
    target_->stopAllActions();
    const float quarter = randomInt(0, 1) == 1 ? kRightQuarter : kLeftQuarter;
    const float share = kSwayShare + kSwayShareRange * randomReal(0.f, 1.f);
    // With a window 640 wide and the plane at x 320, the right quarter is 160 away, so the sway
    // goes 80 to 144 to the right.
    const float dx = (windowSize_.width * quarter - target_->convertToWorldSpaceAR(Vec2()).x) * share;
    MoveBy* out = MoveBy::create(hoverSeconds(), Vec2(dx, 0.f));
    const unsigned sways = static_cast<unsigned>(randomInt(1, 2));
    target_->runAction(Sequence::create(Repeat::create(Sequence::create(out, out->reverse()), sways),
                                        CallFunc::create([this] { aim(); })));
}

void EnemyAiOfHoverAttack::aim() {
    MainPlane* player = GameData::getInstance()->getMainPlane();
    if (!player) {
        hover();
        return;
    }
    if (!targetCanMove()) return;
    if (!aimMarker_) {
        aimMarker_ = Sprite::create(planeassets::kHoverAim.name());
        aimMarker_->setName(kAimMarkerName);
        target_->addChild(aimMarker_);
    }
    // The plane's own content is empty: its origin is its centre.
    aimMarker_->setPosition(
        Vec2(target_->getContentSize().width * 0.5f, target_->getContentSize().height * 0.5f));
    // The last run left the marker faded out and hidden, so both are reset before it is used
    // again.
    aimMarker_->setOpacity(255);
    aimMarker_->setVisible(true);
    const Vec2 plane = target_->convertToWorldSpaceAR(Vec2());
    const Vec2 aimed = player->convertToWorldSpaceAR(Vec2());
    // Fixed now, so the dive ignores later moves of the player. With the plane at (300, 900) and
    // the player at (200, 200) the offset is (100, 700): the dive moves by (-100, -700), the
    // marker by (-100, -600).
    aimOffset_ = plane - aimed;
    const float fade = blinkFadeSeconds();
    aimMarker_->runAction(Sequence::create(
        MoveBy::create(aimSeconds(), Vec2(aimed.x, aimed.y + kMarkerAbovePlayer) - plane),
        Repeat::create(Sequence::create(FadeIn::create(fade), FadeOut::create(fade)), kMarkerBlinks),
        Hide::create(), CallFunc::create([this] { dive(); })));
}

void EnemyAiOfHoverAttack::dive() {
    if (!GameData::getInstance()->getMainPlane()) {
        hover();
        return;
    }
    if (!targetCanMove()) return;
    if (auto* enemy = dynamic_cast<EnemyPlane*>(target_)) {
        if (PlaneArmature* armature = enemy->getPlaneArmature())
            armature->playHackAnimation(PlaneArmature::kHackAnimation);
    }
    // The reverse brings the plane back to where it dived from, so the cycles do not drift down
    // the screen.
    MoveBy* down = MoveBy::create(diveSeconds(), -aimOffset_);
    target_->runAction(Sequence::create(down, down->reverse(), CallFunc::create([this] { hover(); })));
}
