/*
 * Every shot goes through ShootOneBullet, whether the timer of StartShoot or the swing of
 * ShootCrisscross calls it. The bullet comes from the factory, takes the gun's picture, particles,
 * record, heading and spin, and only then is put on the plane or the bullet layer by launch. Both
 * ways of firing share one shot count and the same checks, so a limited gun also removes itself
 * the same way in either.
 */
#include "game/weapons/Weapon.h"

#include "engine/actions/Actions.h"
#include "engine/physics/PhysicsBody.h"
#include "game/battle/ContactMasks.h"
#include "game/battle/GameData.h"
#include "game/battle/UIController.h"
#include "game/effects/EffectsManager.h"
#include "game/planes/BasePlane.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/BulletFactory.h"
#include "game/weapons/BulletSheets.h"

using namespace engine;

namespace {
// A bullet riding on its plane starts this far below the plane's middle.
constexpr float kOnPlaneY = -30.f;
// Where a bullet carries its particle effect, above its bottom edge.
constexpr float kParticleY = 5.f;

// A new picture, and a body that fits it; the masks stay those the factory gave.
void repaint(Bullet* bullet, SpriteFrame* frame) {
    // The masks are read first because initBody sets up a new body for the new picture, and they
    // are put back after it. A bullet that had no body gets zero masks.
    PhysicsBody* old = bullet->getPhysicsBody();
    const contactmasks::UnitMasks masks =
        old ? contactmasks::UnitMasks{old->getCategoryBitmask(), old->getCollisionBitmask(),
                                      old->getContactTestBitmask()}
            : contactmasks::UnitMasks{0, 0, 0};
    bullet->setSpriteFrame(frame);
    bullet->initBody();
    contactmasks::applyMasks(bullet->getPhysicsBody(), masks);
}

}  // namespace

Weapon* Weapon::create(Node* parent) {
    return createAndInit<Weapon>(parent);
}

bool Weapon::init(Node* parent) {
    if (!Node::init()) return false;
    weaponParent_ = parent;
    return true;
}

void Weapon::setOffset(const Vec2& v) {
    setPosition(getPosition() + v);
}

void Weapon::StartShoot() {
    // Together with the unschedule in ShootCrisscross this makes the call order harmless: a
    // crisscross gun never has the timer running as well.
    if (crisscross_) return;
    schedule([this](float dt) { shoot(dt); }, shootInterval_, kRepeatForever, delayShoot_, kShootTimer);
}

void Weapon::shoot(float) {
    ShootOneBullet();
}

void Weapon::ShootCrisscross(float period, float amplitude) {
    crisscross_ = true;
    unschedule(kShootTimer);
    const Vec2 swing(amplitude, 0.f);
    // The two moves cancel out, so the gun does not drift. With period 0.1 and amplitude 40 it
    // fires 40 points to the side after 0.1 s, then back at its start after 0.2 s.
    runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(period, swing), CallFunc::create([this] { ShootOneBullet(); }),
                         MoveBy::create(period, -swing), CallFunc::create([this] { ShootOneBullet(); }))));
}

void Weapon::ShootOneBullet() {
    GameData* data = GameData::getInstance();
    // A shot held back here is not counted, so a paused gun keeps its remaining shots.
    if (data->getIsBossDead() || !shootAble_) return;
    // With shootTimes_ at 1 the first call fires and raises the count to 1; the second finds 1 >=
    // 1 and removes the gun.
    if (shootTimes_ > 0 && shootCount_ >= shootTimes_) {
        removeWeapon();  // the plane may let go of its last reference: nothing of this gun after it
        return;
    }
    // Counted before the bullet is made, so a shot for which the factory returns null is still
    // used up.
    ++shootCount_;
    Bullet* bullet = data->getBulletFactory()->createBullet(this, bulletType_, getBltResTag());
    if (!bullet) return;
    // The picture is changed before the particle is added, since the particle is centred on the
    // bullet's width. A frame that is not found leaves the factory's picture.
    if (!getBltFrameName().empty()) {
        if (SpriteFrame* frame = bulletsheets::frameNamed(getBltFrameName())) repaint(bullet, frame);
    }
    if (getBltParticleName() != kNoParticle) {
        EffectsManager::addParticle(getBltParticleName(), bullet,
                                    Vec2(bullet->getContentSize().width * 0.5f, kParticleY), false, 0.f,
                                    getBltZorder());
    }
    // Done before launch, so the bullet has its record and heading by the time it enters the
    // scene.
    bullet->setWeaponDelegate(this);
    bullet->FixAngleWithWeapon(this);
    if (getBltSelfRotate() != 0.f)
        bullet->runAction(RepeatForever::create(RotateBy::create(1.f, getBltSelfRotate())));
    launch(bullet);
}

void Weapon::launch(Bullet* bullet) {
    if (getBltIsToPlane()) {
        if (!weaponParent_) return;
        // This place is in the plane's own space: a plane 120 wide gets its bullet at (60, -30),
        // and the bullet then moves with the plane.
        bullet->setPosition(Vec2(weaponParent_->getContentSize().width * 0.5f, kOnPlaneY));
        weaponParent_->addChild(bullet, getBltZorder());
        return;
    }
    // The layer found is stored in the gun's record, so later shots use it without asking again.
    if (!getBulletLayer()) setBulletLayer(UIController::getInstance()->getEffectsLayer());
    Node* layer = getBulletLayer();
    if (!layer) return;  // no battle to fire into
    // The gun and the layer have different parents, so the gun's origin goes through world space
    // to become a place on the layer.
    bullet->setPosition(layer->convertToNodeSpace(convertToWorldSpace(Vec2())));
    layer->addChild(bullet, getBltZorder());
}

void Weapon::removeWeapon() {
    // This asks for the actual parent, not weaponParent_, because a gun can be created for a plane
    // without having been added to it.
    if (BasePlane* plane = dynamic_cast<BasePlane*>(getParent())) {
        plane->RemoveOneWeapon(this);
    } else {
        removeFromParent();
    }
}
