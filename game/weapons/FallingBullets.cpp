/*
 * Shots that are brought to rest on entering and then moved by random forces, renewed on a timer.
 * The base class's initBody and onEnter call the virtual damping and startDrift, so the EX shot
 * changes its motion by overriding those two alone.
 */
#include "game/weapons/FallingBullets.h"

#include "engine/physics/PhysicsBody.h"

using namespace engine;

namespace {
constexpr float kDamping = 0.8f;
constexpr float kDampingEx = 0.5f;
constexpr float kMass = 0.008f;
constexpr float kSideways = 0.3f;
constexpr float kFirstDown = 1.f;
constexpr float kLaterDown = 0.1f;
constexpr float kRenewal = 1.f;
constexpr float kExDelay = 0.2f;
constexpr float kExRenewal = 0.1f;
constexpr float kExDown = 1.f;
constexpr const char* kDriftTimer = "drift";
}  // namespace

FallingBullet* FallingBullet::create(const std::string& frameName) {
    return createBulletOf<FallingBullet>(frameName);
}

float FallingBullet::damping() const {
    return kDamping;
}

void FallingBullet::initBody() {
    EnemyShot::initBody();
    PhysicsBody* body = getPhysicsBody();
    if (!body) return;
    body->setLinearDamping(damping());
    body->setMass(kMass);
}

void FallingBullet::onEnter() {
    Bullet::onEnter();
    standStill();
    startDrift();
}

void FallingBullet::startDrift() {
    // The first push may reach 1 downwards, the renewals, one a second, just 0.1.
    drift(kSideways, kFirstDown);
    schedule([this](float) { drift(kSideways, kLaterDown); }, kRenewal, kDriftTimer);
}

FallingBulletEX* FallingBulletEX::create(const std::string& frameName) {
    return createBulletOf<FallingBulletEX>(frameName);
}

float FallingBulletEX::damping() const {
    return kDampingEx;
}

void FallingBulletEX::startDrift() {
    // No push comes before the delay is over. Each renewal may reach 1 downwards, ten times the
    // plain shot's.
    schedule([this](float) { drift(kSideways, kExDown); }, kExRenewal, kRepeatForever, kExDelay, kDriftTimer);
}
