/*
 * Runs the attacks on timers rather than frame events: SelectAction books the eyes' openings,
 * lasers and guns with delays counted from the start of the attack, and a last timer asks for the
 * next action. StartAI must come first, since it fills eyes_; an empty slot is skipped by the
 * helpers. An eye keeps a single attack, so two openings waiting on the same eye must carry the
 * same one.
 */
#include "game/bosses/EyeBossAi.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Random.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/bosses/BaseBoss.h"
#include "game/bosses/BossesAssets.h"
#include "game/bosses/EyeOfBoss.h"
#include "game/weapons/EyeBossLasers.h"
#include "game/weapons/Weapon.h"

using namespace engine;
using namespace bossesassets;

namespace {

const Vec2 kEyeShift(-16.f, 41.f);
constexpr int kEyeZ = 100;
constexpr float kLaserLength = 1300.f;
constexpr float kSwingDelay = 0.65f;
constexpr int kSwings = 5;

struct EyeRow {
    const assets::Bone* bone;
    const assets::Frame* eye;
    const assets::Frame* lid;
    float aim;
};
// The index is the eye number used by the attacks: 0 to 3 are the small eyes, 4 the big one.
const EyeRow kEyeTable[EyeBossAi::kEyes] = {
    {&kEyeBone1, &kEyeRed, &kEyeSmallLid, -180.f},  {&kEyeBone2, &kEyeGreen, &kEyeSmallLid, -165.f},
    {&kEyeBone3, &kEyeBlue, &kEyeSmallLid, -135.f}, {&kEyeBone4, &kEyeAmber, &kEyeSmallLid, -150.f},
    {&kEyeBigBone, &kEyeBig, &kEyeBigLid, 90.f},
};

}  // namespace

EyeBossAi* EyeBossAi::create(BaseBoss* boss) {
    return createAndInit<EyeBossAi>(boss);
}

// The eyes are made before BossAI::StartAI so that they are in place for the first attack. Bone
// positions come in world space and are turned into the armature's own, as the eyes become its
// children.
void EyeBossAi::StartAI(int level) {
    if (Armature* armature = getArmat()) {
        for (int i = 0; i < kEyes; ++i) {
            const EyeRow& row = kEyeTable[i];
            EyeOfBoss* eye = EyeOfBoss::create(row.eye->name(), row.lid->name(), row.aim);
            if (!eye) continue;
            eye->setPosition(armature->convertToNodeSpace(armature->getBoneWorldPosition(row.bone->name())) +
                             kEyeShift);
            armature->addChild(eye, kEyeZ);
            eyes_[i] = eye;
        }
    }
    BossAI::StartAI(level);
}

std::vector<int> EyeBossAi::initAction() {
    if (level_ == 2) return {4, 5, 6, 7};
    return {1, 2, 3};
}

// Crosses to the other side and books itself again at the end, so the boss keeps moving until the
// action is stopped. On a 640 wide window, x = 160 gives a move of 448 - 160 = 288; from 448 the
// next is 192 - 448 = -256.
void EyeBossAi::moveAcross(float baseSeconds) {
    const float x = getBossMidPos().x;
    const float to = x < windowSize_.width * 0.5f ? 0.7f : 0.3f;
    runOnBoss(
        Sequence::create(MoveBy::create(baseSeconds + rand0To1(), Vec2(to * windowSize_.width - x, 0.f)),
                         CallFunc::create([this, baseSeconds] { moveAcross(baseSeconds); })),
        true);
}

void EyeBossAi::MoveLR() {
    moveAcross(2.f);
}

void EyeBossAi::MoveLRSlowly() {
    moveAcross(4.f);
}

// The laser is captured by value because the eye fires after SelectAction's locals are gone. The
// blinks come after the delay, so they put the shot off further.
void EyeBossAi::laserFrom(int eye, const Laser& laser, float delay, float openTime, int blinks) {
    if (!eyes_[eye]) return;
    eyes_[eye]->OpenEyeWithFunc(
        delay, openTime,
        [laser](EyeOfBoss* open) {
            DanxiangLaserOfEyeBoss* beam = DanxiangLaserOfEyeBoss::create(laser.duration);
            if (!beam) return;
            beam->setBelongTo(UnitId_EnemySide);
            beam->setLaserLength(kLaserLength);
            if (laser.width > 0.f) beam->setLaserWidth(laser.width);
            beam->setPosition(
                Vec2(open->getContentSize().width * 0.5f, open->getContentSize().height * 0.5f));
            beam->setRotation(laser.angle);
            open->addChild(beam);
            if (laser.amplitude == 0.f) return;
            // The sign of the amplitude sets which way the beam turns first. crossing1 goes from
            // 120 to 90 and then 150, crossing2 from 60 to 90 and then 30, so the two mirror each
            // other.
            beam->runAction(Sequence::create(
                DelayTime::create(kSwingDelay),
                Repeat::create(Sequence::create(RotateTo::create(laser.swing, laser.angle + laser.amplitude),
                                                RotateTo::create(laser.swing, laser.angle - laser.amplitude)),
                               kSwings)));
        },
        blinks);
}

void EyeBossAi::sprayFrom(int eye, float delay, BulletType type, int shots, float interval, float speed,
                          float damping, bool gravity) {
    EyeOfBoss* at = eyes_[eye];
    if (!at) return;
    // With no blinks the eye opens at the same delay the gun is given. It shuts after 1 s even
    // when the gun still has shots to come.
    at->OpenEyeWithFunc(delay, 1.f, nullptr, 0);
    // Every eye's shots belong to the boss, so that its death clears them all.
    Weapon* gun =
        addGunOn(getArmat(), type, at->getPosition(), at->getWpAngle() + 90.f, shots, interval, delay);
    if (!gun) return;
    gun->setBltResTag(ResTag_Eye1);
    gun->setBltParticleName(kEyeBulletTrail.name());
    gun->setBltSpeed(speed);
    gun->setBltGravityAble(gravity);
    gun->setBltLinearDamping(damping);
    gun->setBltHurts(-1);
    // 3600 degrees in 10 s is one turn a second; at tag 4's interval of 10/12 s the gun turns 300
    // degrees between shots.
    if (type == BulletType_EnemyBullet_Default) gun->runAction(RotateBy::create(10.f, 3600.f));
}

void EyeBossAi::telescopicVolley() {
    // The eye pictures 12, 12, 13 and 14.
    const int tags[] = {12, 12, 13, 14};
    for (int eye = 0; eye < 4; ++eye) {
        EyeOfBoss* at = eyes_[eye];
        if (!at) continue;
        const float d = static_cast<float>(eye);
        at->OpenEyeWithFunc(d, 1.f, nullptr, 0);
        Weapon* gun = addGunOn(getArmat(), BulletType_TelescopicLaserOfEyeBoss, at->getPosition(),
                               at->getWpAngle() + 90.f, 1, 0.1f, d);
        if (!gun) continue;
        gun->setBltResTag(static_cast<ResTag>(tags[eye]));
        gun->setBltSpeed(100.f);
    }
}

void EyeBossAi::SelectAction(int tag) {
    const Laser sweeping{5.f, 4.f, 1.f, 90.f, 15.f};
    const Laser middle{2.f, 4.f, 1.f, 90.f, 0.f};
    const Laser longMiddle{10.f, 4.f, 1.f, 90.f, 0.f};
    const Laser crossing1{6.7f, 0.f, 2.f, 120.f, -30.f};
    const Laser crossing2{6.7f, 0.f, 2.f, 60.f, 30.f};
    const Laser straight1{4.f, 0.f, 2.f, 95.f, 0.f};
    const Laser straight2{4.f, 0.f, 2.f, 85.f, 0.f};
    const Laser straight0{7.f, 0.f, 2.f, 65.f, 0.f};
    const Laser straight3{7.f, 0.f, 2.f, 115.f, 0.f};
    playArmat(0, 1.f);
    switch (tag) {
        case 1:
            MoveLR();
            for (int eye = 0; eye < 4; ++eye)
                sprayFrom(eye, 2.f * eye, BulletType_FallOfEyeBoss, 2, 1.f, 100.f, 3.f, true);
            after(8.f, [this] { NextAction(); });
            break;
        case 2:
            MoveLR();
            laserFrom(4, sweeping, 1.f, 5.f, 3);
            after(10.f, [this] { NextAction(); });
            break;
        case 3:
            MoveLR();
            // Both openings of eye 4 are booked now, and the second call replaces the eye's attack
            // before the first has fired. That changes nothing only as long as both carry the same
            // laser.
            laserFrom(4, middle, 0.5f, 2.f, 3);
            laserFrom(4, middle, 10.8f, 2.f, 3);
            laserFrom(1, crossing1, 3.f, 5.f, 3);
            laserFrom(2, crossing2, 3.f, 5.f, 3);
            after(15.f, [this] { NextAction(); });
            break;
        case 4:
            MoveLR();
            for (int eye = 0; eye < 4; ++eye)
                sprayFrom(eye, static_cast<float>(eye), BulletType_EnemyBullet_Default, 12, 10.f / 12.f,
                          500.f, 1.f, true);
            after(5.f, [this] { NextAction(); });
            break;
        case 5:
            MoveLRSlowly();
            laserFrom(4, longMiddle, 8.f, 5.f, 2);
            laserFrom(1, crossing1, 0.5f, 5.f, 2);
            laserFrom(2, crossing2, 0.5f, 5.f, 2);
            // Eyes 1 and 2 get their second laser only at 14 s: booked at the start, it would
            // replace crossing1 and crossing2 before they fire.
            after(14.f, [this, straight1, straight2] {
                laserFrom(1, straight1, 0.f, 5.f, 2);
                laserFrom(2, straight2, 0.f, 5.f, 2);
            });
            laserFrom(0, straight0, 11.f, 5.f, 2);
            laserFrom(3, straight3, 11.f, 5.f, 2);
            after(25.f, [this] { NextAction(); });
            break;
        case 6:
            MoveLR();
            // Four volleys 5 s apart make up the 20 s; within a volley the eyes open at 0, 1, 2
            // and 3 s.
            repeat(4, 5.f, [this](int) { telescopicVolley(); });
            after(20.f, [this] { NextAction(); });
            break;
        case 7: {
            PhysicsLayer* layer = UIController::getInstance()->getPhysicsLayer();
            const Vec2 centre(windowSize_.width * 0.5f, windowSize_.height * 0.45f);
            if (layer)
                if (DrawShapeOfEyeBoss* figure =
                        DrawShapeOfEyeBoss::create(centre, windowSize_.width * 0.35f, 3.f))
                    layer->addChild(figure);
            // Booked even when no figure could be made, so the fight does not stall.
            after(15.f, [this] { NextAction(); });
            break;
        }
    }
}

void EyeBossAi::FuncWhenTargetHpEmpry() {
    for (EyeOfBoss* eye : eyes_)
        if (eye) {
            // Stopping comes first: a step still waiting in the eye's sequence could otherwise
            // open it again after CloseEye.
            eye->stopAllActions();
            eye->CloseEye();
        }
}
