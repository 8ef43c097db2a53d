/*
 * Moves a grenade along a fixed Bezier path and a firework by physics alone. The grenade's flight
 * is an action, so a hit must stop the actions before the skull cloud can burst in place; the end
 * of the cloud's fade then calls DeathForce. The firework starts with damping and gravity, and a
 * timed callback takes the damping off.
 */
#include "game/weapons/LobbedBullets.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Sprite.h"
#include "game/app/AppAssets.h"
#include "game/weapons/BulletKit.h"
#include "game/weapons/WeaponAssets.h"

using namespace engine;
using namespace bulletkit;

namespace {

constexpr int kGrenadeHurts = -30;
constexpr float kGrenadeRemovalDelay = 1.f;
constexpr const char* kSkullName = "kulou";
// The lob: up 250 and 150 to 300 aside, landing below the screen, in 2.5 s.
constexpr float kLobTime = 2.5f;
constexpr float kLobRise = 250.f;
constexpr float kLobMinAside = 150.f;
constexpr float kLobMaxAside = 300.f;
constexpr float kLobEndY = -100.f;
constexpr float kSkullBurstScale = 10.f;
constexpr float kSkullBurstGrow = 0.1f;
constexpr float kSkullBurstFade = 0.5f;

constexpr float kFireworksDamping = 0.8f;
constexpr float kFireworksBrakeTime = 0.5f;

}  // namespace

// ---- GrenadeBullect ----

GrenadeBullect* GrenadeBullect::create(const std::string& frameName) {
    return createBulletOf<GrenadeBullect>(frameName);
}

void GrenadeBullect::initBullet() {
    Bullet::initBullet();
    setHurts(kGrenadeHurts);
    setInvincible(true);
    setDelayRemoveTime(kGrenadeRemovalDelay);
    burst_ = false;
}

void GrenadeBullect::onEnter() {
    Bullet::onEnter();
    const Vec2 centre(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    skull_ = picture(weaponassets::kGrenadeSkull.c_str());
    if (skull_) {
        skull_->setPosition(centre);
        skull_->setName(kSkullName);
        addChild(skull_);
    }
    addParticle(weaponassets::kGrenadeTrail.c_str(), this, centre);
    standStill();
    // The path is worked out in world coordinates and then put into the parent's space, where the
    // action moves the node. From (360, 800), thrown 200 to the right, the control points are
    // (435, 1050) and (560, 925) and the end is (560, -100).
    const Vec2 start = worldPosition(this);
    const float side = rand0To1() < 0.5f ? -1.f : 1.f;
    const Vec2 end(start.x + side * randomReal(kLobMinAside, kLobMaxAside), kLobEndY);
    Node* parent = getParent();
    auto local = [parent](const Vec2& p) { return parent ? parent->convertToNodeSpace(p) : p; };
    runAction(
        BezierTo::create(kLobTime, BezierConfig{local(start + Vec2(side * kLobMinAside * 0.5f, kLobRise)),
                                                local(Vec2(end.x, start.y + kLobRise * 0.5f)), local(end)}));
}

// burst_ keeps a second hit from starting the cloud again, and screen edges are ignored so that
// the lob can leave the screen. Without a skull picture no fade could end the grenade, so it dies
// at once.
void GrenadeBullect::OtherDealWhenContact(const BasePro& other) {
    if (burst_ || isScreenEdge(other)) return;
    burst_ = true;
    stopAllActions();
    standStill();
    setCantContact();
    if (!skull_) {
        DeathForce();
        return;
    }
    skull_->runAction(ScaleTo::create(kSkullBurstGrow, kSkullBurstScale));
    skull_->runAction(
        Sequence::create(FadeOut::create(kSkullBurstFade), CallFunc::create([this] { DeathForce(); })));
}

// ---- FireWorks ----

FireWorks* FireWorks::create(const std::string& frameName) {
    return createBulletOf<FireWorks>(frameName);
}

void FireWorks::initBody() {
    PhysicsBody* body = PhysicsBody::createBox(getContentSize());
    body->setGravityEnable(true);
    body->setLinearDamping(kFireworksDamping);
    setPhysicsBody(body);
    takeEnemyMasks();
}

void FireWorks::onEnter() {
    Bullet::onEnter();
    // The body is looked up when the time is up, not captured, as it may be gone by then.
    runAction(callAfter(kFireworksBrakeTime, [this] {
        if (PhysicsBody* body = getPhysicsBody()) body->setLinearDamping(0.f);
    }));
}
