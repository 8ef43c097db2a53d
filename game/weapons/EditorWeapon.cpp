/*
 * Turns one barrage entry into timed groups of bullets. mainLoop is the clock, run by a schedule
 * from onEnter or, for a driven weapon, by the bullet that carries it; it calls the subclass's
 * fireOnce, for which fireFan and addBullet lay out and launch the shots. Angles are clockwise
 * degrees from straight up until getVelocityFromAngle converts them. Position and rotation come
 * from the owner, two parents up, so the weapon's place in the tree decides where its shots start.
 */
#include "game/weapons/EditorWeapon.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "game/battle/GameData.h"
#include "game/battle/UIController.h"
#include "game/effects/EffectsManager.h"
#include "game/planes/BasePlane.h"
#include "game/planes/EnemyPlaneController.h"
#include "game/planes/MainPlane.h"
#include "game/weapons/AngleUnits.h"
#include "game/weapons/EditorBullet.h"
#include "game/weapons/EditorBulletFactory.h"

using namespace engine;

namespace {
constexpr const char* kClockKey = "EditorWeapon::mainLoop";
using angleunits::kDegreesToRadians;
using angleunits::kRadiansToDegrees;
}  // namespace

bool EditorWeapon::init(WeaponInfoObj* entry) {
    if (!entry || !Node::init()) return false;
    entry_ = entry;
    waitLeft_ = entry->waitDuration;
    groupDuration_ = entry->fireDuration;
    shotsPerGroup_ = static_cast<float>(entry->fireCount);
    bulletsPerShot_ = entry->bulletNumber;
    fireAngle_ = entry->fireAngle;
    bulletSpeed_ = entry->fireSpeed;
    weaponOffset_ = Vec2(entry->distanceToWeaponX, entry->distanceToWeaponY);
    angleReset_ = 1.f;
    initWeapon();
    return true;
}

void EditorWeapon::onEnter() {
    Node::onEnter();
    if (!isDriven_) schedule([this](float dt) { mainLoop(dt); }, kClockKey);
}

// The group gap runs from a group's start, not its end. With 3 shots 0.25 s apart, a 2 s group
// gap, no wait and 0.25 s frames, frames 1 to 3 fire, frame 4 closes the group, frames 5 to 8 idle
// and frame 9 opens the next one. The player's death freezes the wait and the group clock alike.
void EditorWeapon::mainLoop(float dt) {
    EnemyPlaneController* runner = EnemyPlaneController::getInstance();
    if (runner && runner->getIsMainPlaneDead()) return;
    waitLeft_ -= dt;
    if (waitLeft_ > 0.f) return;
    if (inGroup_ || groupClock_ <= 0.f) {
        if (angleReset_ != 0.f) {
            angleReset_ = 0.f;
            initFireAngle();
        }
        // A zero duration sets no time limit, leaving the shot count to end the group.
        if ((groupDuration_ == 0.f || groupDuration_ > groupTime_) && groupShots_ < shotsPerGroup_) {
            timeSinceShot_ += dt;
            groupTime_ += dt;
            if (timeSinceShot_ >= shotGap_) {
                fireOnce();
                timeSinceShot_ = 0.f;
                groupShots_ += 1.f;
            }
            // The gap is still zero on the first pass, so the weapon's very first shot comes at
            // once; later groups open after a full fireGap.
            if (shotGap_ <= 0.f) shotGap_ = entry_->fireGap;
        } else {
            inGroup_ = false;
            groupShots_ = 0.f;
            groupTime_ = 0.f;
            timeSinceShot_ = 0.f;
            // A one-time weapon leaves its holder here and may go with it.
            RefPtr<EditorWeapon> keep(this);
            groupFireEnd();
            if (isOneTime_) return;
        }
        if (groupClock_ <= 0.f) {
            inGroup_ = true;
            groupClock_ = entry_->barrageFireGap;
        }
    } else {
        // Idle between groups: the next one works out its angle afresh.
        angleReset_ = 1.f;
    }
    groupClock_ -= dt;
}

Node* EditorWeapon::getOwner() const {
    Node* holder = getParent();
    return holder ? holder->getParent() : nullptr;
}

float EditorWeapon::getHolderRotation() const {
    const Node* holder = getParent();
    return holder ? holder->getRotation() : 0.f;
}

Vec2 EditorWeapon::getFirePosition() const {
    const Node* owner = getOwner();
    // Plain addition: the owner's rotation and the holder's own offset stay out of it.
    return getPosition() + (owner ? owner->getPosition() : Vec2());
}

float EditorWeapon::getBaseAngle() const {
    return getHolderRotation() + currentAngle_;
}

void EditorWeapon::initFireAngle() {
    currentAngle_ = fireAngle_;
    const Node* owner = getOwner();
    if (aimFlag_ != 0 && owner) {
        const MainPlane* player = GameData::getInstance()->getMainPlane();
        const Vec2 target = player ? player->convertToWorldSpaceAR(Vec2())
                                   : Vec2(Director::getInstance()->getVisibleSize().width * 0.5f, 0.f);
        const float towardsPlayer = (target - owner->getPosition()).angle() * kRadiansToDegrees;
        // fireAngle_ counts as an offset from 180, straight down. With the player right below,
        // towardsPlayer is -90, which gives 180; a fireAngle_ of 190 then yields 190, 10 degrees
        // off the aim.
        currentAngle_ = (90.f - towardsPlayer) + (fireAngle_ - 180.f);
    }
    const float ownerRotation = owner ? owner->getRotation() : 0.f;
    // Following replaces the aimed or fixed angle altogether.
    if (entry_->followWeaponFlag)
        currentAngle_ = ownerRotation;
    else
        currentAngle_ += ownerRotation;
}

void EditorWeapon::groupFireEnd() {
    BasePlane* plane = dynamic_cast<BasePlane*>(getOwner());
    // The pending flag keeps another group end from queuing a second StartFire. The call waits for
    // what is left of the group clock.
    if (plane && plane->getIsSingleLegTrack() && !plane->getIsShootPending()) {
        plane->setIsShootPending(true);
        plane->runAction(callAfter(std::max(groupClock_, 0.f), [plane] { plane->StartFire(); }));
    }
    if (!isOneTime_) return;
    unschedule(kClockKey);
    releaseSelf();
    // This may drop the parent's last hold on the weapon, so it comes after the plane step, which
    // needs the weapon still attached.
    removeFromParent();
}

Vec2 EditorWeapon::getVelocityFromAngle(float angle) const {
    // An angle of 180 at speed 200 becomes -90 degrees, so (0, -200), straight down.
    return Vec2::forAngle((90.f - angle) * kDegreesToRadians) * bulletSpeed_;
}

void EditorWeapon::fireFan(int count, float spread) {
    if (count <= 0) return;
    const Vec2 from = getFirePosition();
    const float direction = getBaseAngle();
    auto fire = [this, &from](float angle) { addBullet(from, angle, getVelocityFromAngle(angle)); };
    if (count % 2 == 1) fire(direction);
    // Around 180 with a spread of 10, three bullets go to 180, 190 and 170, and four go to 185,
    // 175, 195 and 165.
    const float first = count % 2 == 1 ? spread : spread * 0.5f;
    for (int i = 0; i < count / 2; ++i) {
        fire(direction + first + spread * static_cast<float>(i));
        fire(direction - first - spread * static_cast<float>(i));
    }
}

EditorBullet* EditorWeapon::addBullet(const Vec2& position, float angle, const Vec2& velocity) {
    EffectsManager* layer = UIController::getInstance()->getEffectsLayer();
    if (!layer) {
        logWarning("a barrage fired with no effects layer");
        return nullptr;
    }
    EditorBullet* bullet = EditorBulletFactory::getInstance()->getEditorFromRecoveryVector();
    if (!bullet->initEditorBulletFrame(entry_.get())) return nullptr;
    bullet->setBelongTo(belongTo_);
    bullet->setLaunchVelocity(velocity);
    // Placed before it joins the layer, so that its enter hook sees where it is born.
    if (isDriven_)
        bullet->setPosition(position);
    else
        bullet->setPosition(position.x, position.y - bullet->getContentSize().height * 0.5f);
    layer->addChild(bullet, kBulletZOrder);
    if (!particlePath_.empty()) {
        Node* holder = Node::create();
        holder->setPosition(Vec2(bullet->getContentSize().width, bullet->getContentSize().height) * 0.5f);
        bullet->addChild(holder, 0, kParticleHolderTag);
        EffectsManager::addParticle(particlePath_, holder, Vec2(), false, -1.f, kParticleZOrder);
    }
    bullet->setCouldChange(couldChangeGold_);
    // Turned before its flight starts, so that a spinning bullet spins from its launch angle.
    if (PhysicsBody* body = bullet->getPhysicsBody()) body->setRotation(angle);
    // Last, because it takes the current position as the start point and may launch at once with
    // the velocity set above.
    bullet->initEditorBullet();
    return bullet;
}
