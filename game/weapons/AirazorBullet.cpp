/*
 * A sword that flies in two stages. Actions first slide it out along its launch angle; strike()
 * then picks a target once, turns the sword and hands it to the physics body as a plain velocity.
 * The slide's callback is what starts the strike, so stopping the sword's actions before then
 * leaves it without one.
 */
#include "game/weapons/AirazorBullet.h"

#include "engine/actions/Actions.h"
#include "engine/physics/PhysicsBody.h"
#include "game/app/AppAssets.h"
#include "game/battle/ContactMasks.h"
#include "game/weapons/BulletAim.h"
#include "game/weapons/BulletKit.h"
#include "game/weapons/WeaponAssets.h"

using namespace engine;
using namespace bulletkit;

namespace {
constexpr int kBladeHurts = -300;
constexpr float kBladeMass = 0.00001f;
constexpr float kPiercingRemovalDelay = 1.f;
constexpr float kSlideOut = 100.f;
constexpr float kSlideTime = 0.5f;
constexpr float kTurnTime = 0.5f;
constexpr float kStrikeSpeed = 1500.f;
}  // namespace

AirazorBullet* AirazorBullet::create(const std::string& file, float angle, bool piercing) {
    // The fields are filled before initBullet runs, because initBullet reads piercing_.
    return createBulletFromFile<AirazorBullet>(file, [angle, piercing](AirazorBullet* blade) {
        blade->angle_ = angle;
        blade->piercing_ = piercing;
    });
}

void AirazorBullet::initBullet() {
    Bullet::initBullet();
    setHurts(kBladeHurts);
    setInvincible(piercing_);
    if (piercing_) setDelayRemoveTime(kPiercingRemovalDelay);
}

void AirazorBullet::initBody() {
    PhysicsBody* body = circleBody(getContentSize().width * 0.5f);
    // These are starting values: on entering, a gun's record replaces the mass, and also each mask
    // it sets.
    body->setMass(kBladeMass);
    setPhysicsBody(body);
    contactmasks::applyMasks(body, contactmasks::kPlayerBulletMasks);
}

void AirazorBullet::onEnter() {
    Bullet::onEnter();
    // The launch velocity would otherwise carry the sword on during the slide and the turn.
    standStill();
    if (piercing_) {
        const Vec2 centre(getContentSize().width * 0.5f, 0.f);
        for (const std::string& trail : weaponassets::kSwordTrail.names())
            addParticle(trail.c_str(), this, centre);
    }
    setRotation(angle_);
    setOpacity(0);
    runAction(FadeIn::create(kSlideTime));
    // Runs beside the fade and takes equally long. At angle 90 the direction is (1, 0), so the
    // sword moves 100 to the right in half a second.
    runAction(Sequence::create(MoveBy::create(kSlideTime, Bullet::directionOf(angle_) * kSlideOut),
                               CallFunc::create([this] { strike(); })));
}

void AirazorBullet::strike() {
    const Size screen = bulletaim::screen();
    const Vec2 fallback(screen.width * 0.5f, screen.height);
    // The player's position decides which enemy is closest; one off screen is not worth a sword.
    const Vec2 from = bulletaim::playerOr(worldPosition(this));
    Vec2 target = bulletaim::closestEnemyOr(from, fallback);
    // The fallback is the middle of the top edge, also used when no enemy is alive.
    if (!bulletaim::onScreen(target, 0.f)) target = fallback;
    // The way is fixed here and copied into the callback, so the sword does not follow a target
    // that moves during the turn.
    const Vec2 way = bulletaim::wayTo(worldPosition(this), target);
    runAction(Sequence::create(RotateTo::create(kTurnTime, bulletaim::rotationOf(way)),
                               CallFunc::create([this, way] {
                                   // The body is looked up again because the turn has taken time
                                   // since the strike began.
                                   if (PhysicsBody* body = getPhysicsBody())
                                       body->setVelocity(way * kStrikeSpeed);
                               })));
}
