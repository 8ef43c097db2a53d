/*
 * Picks one of three endings at random for a destroyed plane and drives the plane and its blasts
 * from there. The two moving endings set the plane's physics body and spin action going, then
 * start a chain of small blasts. The third plays a single blast and takes the plane away almost at
 * once. The base class's start must run first, before the roll.
 */
#include "game/effects/NorEnemyPlaneExpl.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "game/effects/SingleExpl.h"
#include "game/planes/BasePlane.h"

using namespace engine;

namespace {
constexpr float kSpinAwayTime = 1.5f;
constexpr float kInPlaceTime = 0.1f;

// 720 or 2160 degrees per period, for ever.
Action* spinForever(float period) {
    return RepeatForever::create(RotateBy::create(period, 720.f + 1440.f * randomInt(0, 1)));
}
}  // namespace

void NorEnemyPlaneExpl::StartExplosion() {
    BaseExplosion::StartExplosion();
    int roll = randomInt(1, 10);
    // Rolls 3 to 10 blow up in place, so that ending takes eight in ten.
    kind_ = roll == 1 ? Kind::SpinAway : roll == 2 ? Kind::Fall : Kind::InPlace;
    switch (kind_) {
        case Kind::SpinAway:
            spinAway();
            break;
        case Kind::Fall:
            fall();
            break;
        case Kind::InPlace:
            blastInPlace();
            break;
    }
}

void NorEnemyPlaneExpl::spinAway() {
    RemovePlaneAfterTime(kSpinAwayTime);
    setPosition(getPosition() + Vec2(0.f, 80.f));
    if (!plane_) return;
    // Thrown toward the middle of the screen, up or down.
    bool rightOfMiddle =
        plane_->convertToWorldSpaceAR(Vec2()).x > Director::getInstance()->getWinSize().width * 0.5f;
    // Half of 1000 to 1500 gives a sideways speed of 500 to 750, negative when the plane is right
    // of the middle.
    float vx = 0.5f * randomReal(1000.f, 1500.f) * (rightOfMiddle ? -1.f : 1.f);
    // The last factor is -0.5 or 0.5, so the plane goes up or down at 500 to 750.
    float vy = randomReal(1000.f, 1500.f) * (randomInt(0, 1) - 0.5f);
    if (PhysicsBody* body = plane_->getPhysicsBody()) body->setVelocity(Vec2(vx, vy));
    plane_->runAction(spinForever(1.f));
    trailBlasts(0.7f, 0.2f, 0.05f, 0.1f);
}

// Sets no removal timer here, unlike the other two endings.
void NorEnemyPlaneExpl::fall() {
    if (!plane_) return;
    if (PhysicsBody* body = plane_->getPhysicsBody()) {
        body->setGravityEnable(true);
        // Each component lies between -200 and 200, a small random nudge before gravity takes
        // over.
        body->setVelocity(Vec2(randMinus1To1(), randMinus1To1()) * 200.f);
    }
    plane_->runAction(spinForever(3.f));
    // The plane goes when it has fallen off the screen.
    trailBlasts(0.5f, 0.2f, 0.1f, 0.08f);
}

void NorEnemyPlaneExpl::blastInPlace() {
    SingleExpl* blast = blastWhereItStands(true);
    blast->setScale(0.7f + 0.3f * rand0To1());
    RemovePlaneAfterTime(kInPlaceTime);
}

void NorEnemyPlaneExpl::trailBlasts(float scale, float scaleVariance, float pause, float pauseVariance) {
    // With 0.7 and 0.2 the scale lies between 0.5 and 0.9.
    blastWhereItStands(false)->setScale(scale + scaleVariance * randMinus1To1());
    // Each call books the next one, so the chain keeps itself going; 0.05 and 0.1 give pauses of
    // 0.05 to 0.15 seconds.
    after(pause + pauseVariance * rand0To1(), [this, scale, scaleVariance, pause, pauseVariance] {
        trailBlasts(scale, scaleVariance, pause, pauseVariance);
    });
}
