/*
 * Builds and flies a meteor that fights on the player's side. create stores the lean, the hurts
 * and the owner; onEnter turns the lean into a rotation and a velocity and starts the trail, which
 * update moves along and DoSomethingBeforeDead releases. A contact with anything but the screen's
 * edge throws sparks.
 */
#include "game/effects/BulletMeteor.h"

#include "engine/physics/PhysicsBody.h"
#include "game/battle/ContactMasks.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/effects/EffectAssets.h"
#include "game/effects/EffectsManager.h"

using namespace engine;

namespace {
// The radius as a share of the picture's width: a picture 100 wide gets a circle of radius 30.
constexpr float kBodyShare = 0.3f;
constexpr float kTrailScale = 1.5f;
constexpr float kBurstTime = 0.8f;
}  // namespace

BulletMeteor* BulletMeteor::create(const std::string& picture, float angle) {
    BulletMeteor* meteor = createBulletFromFile<BulletMeteor>(picture);
    if (!meteor) return nullptr;
    // Has to be set before the meteor enters the scene, as onEnter reads it for both rotation and
    // velocity.
    meteor->angle_ = angle;
    meteor->setHurts(kHurts);
    // The player's: a breaking shield, which clears the enemies' shots, leaves it be.
    meteor->setBelongTo(UnitId_MainPlane);
    return meteor;
}

void BulletMeteor::initBody() {
    PhysicsBody* body = PhysicsBody::createCircle(getContentSize().width * kBodyShare);
    body->setGravityEnable(false);
    setPhysicsBody(body);
    contactmasks::applyMasks(body, contactmasks::kPlayerBulletMasks);
}

void BulletMeteor::onEnter() {
    Bullet::onEnter();
    // Straight down is a turn of 180 degrees; the picture's head leads.
    setRotation(angle_);
    // A lean of 20 turns the picture by 20 but sends the body along 200, since the picture already
    // points down when unturned.
    if (PhysicsBody* body = getPhysicsBody()) body->setVelocity(directionOf(180.f + angle_) * kSpeed);
    trail_.start(effectassets::kMeteorTrail.name(), this, kTrailScale);
    scheduleUpdate();
}

void BulletMeteor::update(float) {
    trail_.follow(this);
}

void BulletMeteor::OtherDealWhenContact(const BasePro& other) {
    if (isScreenEdge(other)) return;
    PhysicsLayer* battle = UIController::getInstance()->getPhysicsLayer();
    if (!battle) return;
    // The sparks hang on the layer and not on the meteor, so they can outlast it.
    EffectsManager::addParticle(effectassets::kMeteorBurst.name(), battle,
                                battle->convertToNodeSpace(convertToWorldSpaceAR(Vec2())), true, kBurstTime,
                                0);
}

void BulletMeteor::DoSomethingBeforeDead() {
    trail_.release(kTrailLinger);
}
