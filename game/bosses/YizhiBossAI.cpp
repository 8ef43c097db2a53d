/*
 * Runs a boss's attacks as sequences driven by timers or by armature events. SelectAction starts
 * one by its tag together with a move, and the sequence hands on through NextAction or
 * NextActionDelay. Shots leave either from the held gun, which GunRotation first turns at the
 * player, or from the eye bones. StartAI must come first because it makes the gun; without an
 * armature or the gun's frame gun_ stays null and the gun shots do nothing. passes_ and shoots_
 * carry progress from one animation event to the next.
 */
#include "game/bosses/YizhiBossAI.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Sprite.h"
#include "game/battle/ContactMasks.h"
#include "game/battle/GameData.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/bosses/BaseBoss.h"
#include "game/bosses/BossesAssets.h"
#include "game/effects/EffectsManager.h"
#include "game/planes/MainPlane.h"
#include "game/weapons/BulletSheets.h"
#include "game/weapons/BurstingBullets.h"
#include "game/weapons/Weapon.h"

using namespace engine;
using namespace bossesassets;

namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 0.01745329f;
const Vec2 kGunAt(-20.f, -20.f);
constexpr float kMuzzleBelow = -45.f;
constexpr float kPassSpeed = 1.5f;
// Holds addresses, not names, because a global may be initialised before the asset constants have
// their text. Index 0 to 3 also selects animation 2 to 5.
const assets::Bone* const kEyes[] = {&kYizhiEye1, &kYizhiEye2, &kYizhiEye3, &kYizhiEye4};

// Passes null through, so callers can wrap addGunOn directly and test the result once.
Weapon* withLook(Weapon* gun, const assets::Frame& frame, float speed, float scale) {
    if (!gun) return nullptr;
    gun->setBltFrameName(frame.name());
    gun->setBltSpeed(speed);
    gun->setBltScaleX(scale);
    gun->setBltScaleY(scale);
    return gun;
}

}  // namespace

YizhiBossAI* YizhiBossAI::create(BaseBoss* boss) {
    return createAndInit<YizhiBossAI>(boss);
}

void YizhiBossAI::StartAI(int level) {
    passes_ = 0;
    passLimit_ = 1;
    shoots_ = 0;
    if (Armature* armature = getArmat()) {
        if (SpriteFrame* frame = bulletsheets::frameNamed(kYizhiGun.name())) {
            gun_ = Sprite::createWithSpriteFrame(frame);
            gun_->setAnchorPoint(Vec2(0.55f, 0.8f));
            gun_->setVisible(false);
            gun_->setPosition(kGunAt);
            armature->addChild(gun_, 100);
        }
    }
    // The gun is in place before the base class starts, so an action begun from there already
    // finds it.
    BossAI::StartAI(level);
}

std::vector<int> YizhiBossAI::initAction() {
    // The numbers are the case labels of SelectAction. A tag without a case would start nothing
    // there, and so nothing that leads on to the next action.
    if (level_ == 2) return {6, 3, 4, 5};
    return {1, 2, 5};
}

Vec2 YizhiBossAI::bonePoint(const std::string& bone) const {
    Armature* armature = getArmat();
    // Goes through world space, so the result fits a gun added to the same armature. Without an
    // armature it is (0, 0).
    return armature ? armature->convertToNodeSpace(armature->getBoneWorldPosition(bone)) : Vec2();
}

void YizhiBossAI::GunRotation() {
    MainPlane* player = GameData::getInstance()->getMainPlane();
    // With no player the gun keeps its last angle, and the callers still fire along it.
    if (!player || !gun_) return;
    const Vec2 way = player->convertToWorldSpaceAR(Vec2()) - gun_->convertToWorldSpaceAR(Vec2());
    // The minus turns atan2's counter-clockwise angle into a clockwise rotation. For a player
    // straight below, atan2 gives -90, a is 90, the gun turns to -5 and the arm's bone to -15.
    const float a = -std::atan2(way.y, way.x) * kRadToDeg;
    gun_->setRotation(a - 95.f);
    if (Armature* armature = getArmat()) {
        if (Bone* bone = armature->getBone(kYizhiGunBone.name())) {
            bone->stopAllActions();
            MoveBy* kick = MoveBy::create(0.03f, Vec2(-50.f, 0.f));
            // Turn, kick and return take 0.16 s, well within the 2 or 3 s between gun shots. The
            // reversed move brings the bone back to where it stood, so kicks don't add up.
            bone->runAction(Sequence::create(RotateTo::create(0.1f, a - 105.f), kick, kick->reverse()));
        }
    }
}

void YizhiBossAI::shootOneAutoExposion() {
    GunRotation();
    if (!gun_) return;
    Weapon* gun =
        withLook(addGunOn(gun_, BulletType_AutoExplosionOfYizhiBoss,
                          Vec2(gun_->getContentSize().width * 0.5f, kMuzzleBelow), 185.f, 1, 0.1f, 0.1f),
                 kYizhiMissileFrame, 500.f, 2.5f);
    if (gun) gun->setBltParticleName(kYizhiMissileTail.name());
}

// Builds the bomb itself instead of going through a gun, and puts it in the physics layer, so that
// it flies on independently of the armature's movement.
void YizhiBossAI::shootOneAutoExposion(const std::string& bone, float angle, float time) {
    PhysicsLayer* layer = UIController::getInstance()->getPhysicsLayer();
    Armature* armature = getArmat();
    AutoExplosionOfYizhiBoss* bomb = AutoExplosionOfYizhiBoss::create(kYizhiMissileFrame.name());
    if (!layer || !armature || !bomb) return;
    bomb->setBelongTo(UnitId_EnemySide);
    bomb->setHurts(getBossHurts());
    bomb->setExplosionTime(time);
    bomb->setScale(1.5f);
    // The bone's world point is converted into the layer's space because the layer becomes the
    // bomb's parent.
    bomb->setPosition(layer->convertToNodeSpace(armature->getBoneWorldPosition(bone)));
    // An angle of 0 means straight down: rotation 180 gives the direction (0, -1). An angle of 10
    // gives 190, which leans slightly towards negative x.
    const float rotation = angle + 180.f;
    bomb->setRotation(rotation);
    if (PhysicsBody* body = bomb->getPhysicsBody()) {
        contactmasks::applyMasks(body, {contactmasks::kEnemyBullet, 0, 0x10000101});
        body->setLinearDamping(0.7f);
        // A longer fuse starts slower: 2.5 s gives 450 and 1 s gives 600. A time of 7 or more
        // would stop or reverse the bomb.
        const float speed = 700.f - 100.f * time;
        body->setVelocity(Vec2(std::sin(rotation * kDegToRad), std::cos(rotation * kDegToRad)) * speed);
    }
    EffectsManager::addParticle(kYizhiMissileTail.name(), bomb,
                                Vec2(bomb->getContentSize().width * 0.5f, 5.f), false, 0.f, 0);
    layer->addChild(bomb);
}

void YizhiBossAI::shootOneSpiralMissile(const std::string& bone) {
    Weapon* gun = withLook(addGunOn(getArmat(), BulletType_SpiralMissile, bonePoint(bone), 180.f),
                           kYizhiMissileFrame, 300.f, 1.5f);
    if (!gun) return;
    gun->setBltParticleName(kYizhiMissileTail.name());
    gun->setBltHurts(-1);
}

void YizhiBossAI::shootDanmu(const std::string& bone) {
    // Drawn once per ring, so all ten guns turn the same way and the ring keeps its shape. A full
    // turn in 10 s is 36 degrees a second.
    const float spin = rand0To1() < 0.5f ? 360.f : -360.f;
    // Angles run 18, 54 and so on to 342, evenly round the circle. A gun that can't be made leaves
    // a gap and the others still fire.
    for (int k = 0; k < 10; ++k) {
        Weapon* gun = withLook(
            addGunOn(getArmat(), BulletType_SpeedDownAndUniform, bonePoint(bone), 18.f + 36.f * k, 4, 0.15f),
            kYizhiRingBullet, 1000.f, 1.f);
        if (!gun) continue;
        gun->setBltSelfRotate(360.f);
        gun->setBltLinearDamping(2.f);
        gun->runAction(RotateBy::create(10.f, spin));
    }
}

void YizhiBossAI::shootHuiXuan() {
    GunRotation();
    if (!gun_) return;
    Weapon* gun = withLook(addGunOn(gun_, BulletType_ExplosionCyclotronOfYizhiBoss,
                                    Vec2(gun_->getContentSize().width * 0.5f, kMuzzleBelow), 185.f),
                           kYizhiMissileFrame, 600.f, 1.5f);
    if (gun) gun->setBltParticleName(kYizhiMissileTail.name());
}

// ---- sequences ----

void YizhiBossAI::bombSequence() {
    if (gun_) gun_->setVisible(true);
    repeat(3, 3.f, [this](int) { shootOneAutoExposion(); });
    // With shots at 0, 3 and 6 s this comes 3 s after the last one. gun_ is tested again, as the
    // sequence also runs without a gun.
    after(9.f, [this] {
        if (gun_) gun_->setVisible(false);
        NextAction();
    });
}

// Each "end" starts the following eye, so the chain advances at the animation's pace. The eye is
// captured by value because the handler runs after this call has returned.
void YizhiBossAI::missileStep(int eye, float speed) {
    playArmat(
        2 + eye,
        [this, eye](const std::string& event) {
            if (event == "shoot") {
                shootOneSpiralMissile(kEyes[eye]->name());
            } else if (event == "end") {
                if (eye < 3) {
                    missileStep(eye + 1, kPassSpeed);
                } else if (passes_ < passLimit_) {
                    ++passes_;
                    missileStep(0, 1.f);
                } else {
                    NextActionDelay(5.f);
                }
            }
        },
        speed);
}

void YizhiBossAI::missilePasses(float firstSpeed) {
    // Without the reset a later run would find the limit already reached and do a single round.
    passes_ = 0;
    missileStep(0, firstSpeed);
}

// Plays the same animations as missileStep but answers "shoot" with a ring, and goes through the
// eyes once.
void YizhiBossAI::ringSteps(int eye) {
    playArmat(
        2 + eye,
        [this, eye](const std::string& event) {
            if (event == "shoot") {
                shootDanmu(kEyes[eye]->name());
            } else if (event == "end") {
                if (eye < 3) {
                    ringSteps(eye + 1);
                } else {
                    NextActionDelay(5.f);
                }
            }
        },
        1.f);
}

void YizhiBossAI::SelectAction(int tag) {
    switch (tag) {
        case 1:
            MoveLR();
            bombSequence();
            break;
        case 2:
            runOnBoss(MoveToMid(), true);
            missilePasses(kPassSpeed);
            break;
        case 3:
            runOnBoss(MoveToMid(), true);
            // A count left from an earlier run would let the first "end" close the action.
            shoots_ = 0;
            playArmat(
                6,
                [this](const std::string& event) {
                    if (event == "shoot") {
                        ++shoots_;
                        shootOneAutoExposion(kYizhiEye1.name(), 10.f, 2.5f);
                        shootOneAutoExposion(kYizhiEye2.name(), 6.f, 1.f);
                        shootOneAutoExposion(kYizhiEye3.name(), -13.f, 2.5f);
                        shootOneAutoExposion(kYizhiEye4.name(), -3.f, 1.f);
                    } else if (event == "end" && shoots_ >= 3) {
                        NextActionDelay(1.5f);
                    }
                },
                0.25f);
            break;
        case 4:
            // Side by side; the bomb sequence ends the action, the passes stop with it.
            runOnBoss(MoveToMid(), true);
            bombSequence();
            missilePasses(1.f);
            break;
        case 5:
            MoveLR();
            // Fires one ring at once, ahead of those that wait for the animation's "shoot" events.
            shootDanmu(kEyes[0]->name());
            ringSteps(0);
            break;
        case 6:
            MoveLR();
            playArmat(0, 1.f);
            // The gun isn't made visible here; it still gives the shots their position and aim.
            repeat(4, 2.f, [this](int) { shootHuiXuan(); });
            after(6.f, [this] { NextActionDelay(5.f); });
            break;
    }
}
