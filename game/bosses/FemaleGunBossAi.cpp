/*
 * Drives the gunner boss's attacks. StartAI makes the props once, as hidden children of the boss:
 * a machine gun with its muzzle flash and six wing blades, which later trade places with the
 * matching bones of the armature. SelectAction restores the normal pose and starts one attack,
 * which asks for the next action when it is over. The sweep is timed by animation events and the
 * other attacks by delays.
 */
#include "game/bosses/FemaleGunBossAi.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "game/battle/GameData.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/bosses/BaseBoss.h"
#include "game/bosses/BossesAssets.h"
#include "game/planes/MainPlane.h"
#include "game/weapons/BulletSheets.h"
#include "game/weapons/DirectBullet.h"
#include "game/weapons/Weapon.h"

using namespace engine;
using namespace bossesassets;

namespace {

constexpr float kRadToDeg = 57.29578f;
const Vec2 kMachineGunAt(-45.f, 35.f);
constexpr int kMachineGunZ = 100;
constexpr float kFlashBelow = -55.f;
constexpr float kWingFlight = 1.f;
constexpr float kPairFlight = 0.6f;
constexpr float kWingsSwap = 1.f;
const Vec2 kSweepGunAt(-30.f, 70.f);

// A wing's bone, with the place and rotation on the boss of the blade that stands in for it.
// Entries 0 to 2 are on the left and 3 to 5 mirror them, so wing i pairs with i + 3; launchPairs
// and the flipping in StartAI rely on that order.
struct Wing {
    const assets::Bone* bone;
    Vec2 at;
    float rotation;
};
const Wing kWingTable[FemaleGunBossAi::kWings] = {
    {&kGunnerWing0, Vec2(-180, 150), 0},  {&kGunnerWing1, Vec2(-165, 110), -10},
    {&kGunnerWing2, Vec2(-140, 75), -20}, {&kGunnerWing3, Vec2(180, 150), 0},
    {&kGunnerWing4, Vec2(165, 110), 10},  {&kGunnerWing5, Vec2(140, 75), 20},
};

struct BurstRow {
    float rotation, speed, delay;
};
// Three waves, each slower than the last: five shots at 0.4 s, four at 0.6 s aimed through the
// gaps of the first (157.5 lies between 150 and 165), and three at 0.8 s. Each wave is centred on
// 180.
const BurstRow kBurst[] = {
    {150, 1000, 0.4f},   {165, 1000, 0.4f},   {180, 1000, 0.4f},   {195, 1000, 0.4f},
    {210, 1000, 0.4f},   {157.5f, 900, 0.6f}, {172.5f, 900, 0.6f}, {187.5f, 900, 0.6f},
    {202.5f, 900, 0.6f}, {165, 800, 0.8f},    {180, 800, 0.8f},    {195, 800, 0.8f},
};

Sprite* bossFrameSprite(const assets::Frame& frame) {
    SpriteFrame* picture = bulletsheets::frameNamed(frame.name());
    return picture ? Sprite::createWithSpriteFrame(picture) : nullptr;
}

}  // namespace

FemaleGunBossAi* FemaleGunBossAi::create(BaseBoss* boss) {
    return createAndInit<FemaleGunBossAi>(boss);
}

// The props come before BossAI::StartAI, so that whatever it sets going finds them in place. A
// prop whose picture is missing stays null, and the attacks pass over it.
void FemaleGunBossAi::StartAI(int level) {
    sweeps_ = 0;
    bulletFrame_ = kGunnerBullet.name();
    BaseBoss* boss = getBoss();
    if (boss) {
        machineGun_ = bossFrameSprite(kGunnerMachineGun);
        if (machineGun_) {
            machineGun_->setAnchorPoint(Vec2(0.5f, 0.75f));
            machineGun_->setVisible(false);
            machineGun_->setPosition(onBoss(kMachineGunAt));
            boss->addChild(machineGun_, kMachineGunZ);
            if (Sprite* flash = bossFrameSprite(kGunnerMuzzleFlash)) {
                flash->setName("huohua");
                flash->setPosition(Vec2(machineGun_->getContentSize().width * 0.5f, kFlashBelow));
                flash->setOpacity(0);
                machineGun_->addChild(flash);
            }
        }
        for (int i = 0; i < kWings; ++i) {
            Sprite* blade = bossFrameSprite(kGunnerWingFrame);
            if (!blade) continue;
            blade->setFlippedX(i >= 3);
            blade->setVisible(false);
            blade->setPosition(onBoss(kWingTable[i].at));
            blade->setRotation(kWingTable[i].rotation);
            boss->addChild(blade, -1);
            wings_[i] = blade;
        }
    }
    BossAI::StartAI(level);
}

// Each number must be a case of SelectAction: an unknown one would start no attack and ask for no
// next action.
std::vector<int> FemaleGunBossAi::initAction() {
    if (level_ == 2) return {2, 3, 5, 6};
    return {2, 4};
}

void FemaleGunBossAi::NextActionDelay(float seconds) {
    after(seconds, [this] { NextAction(); });
}

// Bone and blade change over in the same step. beginAction asks for the bones and an attack may
// ask for the blades straight after; both fall due after the same second, so the attack's request
// has to run last to win.
void FemaleGunBossAi::setArmatWingsHide(bool hide) {
    runAction(Sequence::create(DelayTime::create(kWingsSwap), CallFunc::create([this, hide] {
                                   Armature* armature = getArmat();
                                   for (int i = 0; i < kWings; ++i) {
                                       if (armature)
                                           if (Bone* bone = armature->getBone(kWingTable[i].bone->name()))
                                               bone->setDisplayVisible(!hide);
                                       if (wings_[i]) wings_[i]->setVisible(hide);
                                   }
                               })));
}

// Clears what the last attack left: launchPairs with bursts, for one, ends with the machine gun
// still showing and its bone hidden.
void FemaleGunBossAi::beginAction() {
    if (Armature* armature = getArmat())
        if (Bone* gun = armature->getBone(kGunnerGunBone.name())) gun->setDisplayVisible(true);
    if (machineGun_) machineGun_->setVisible(false);
    setArmatWingsHide(false);
}

// wing must be 0 to kWings - 1, as nothing checks it. The throw starts at the resting blade's
// world position and rotation, so it seems to be the same blade.
void FemaleGunBossAi::launchWing(int wing, float flightTime) {
    PhysicsLayer* layer = UIController::getInstance()->getPhysicsLayer();
    if (!layer || !wings_[wing]) return;
    // Each throw is a blade of its own: one that hit the player is gone for good.
    DirectBullet* blade = DirectBullet::create(kGunnerWingFrame.name(), flightTime, wing < 3, wing >= 3);
    if (!blade) return;
    blade->setBelongTo(UnitId_EnemySide);
    blade->setHurts(-1);
    blade->setPosition(layer->convertToNodeSpace(wings_[wing]->convertToWorldSpaceAR(Vec2())));
    blade->setRotation(wings_[wing]->getRotation());
    layer->addChild(blade);
    flying_[wing] = blade;
    wings_[wing]->setVisible(false);
}

// Hangs one single-shot gun on the machine gun for each row of kBurst. Without a player the shots
// still come, at the angle the gun already has, but with no turn, shake or flash.
void FemaleGunBossAi::JiqiangShoot() {
    if (!machineGun_) return;
    if (Armature* armature = getArmat())
        if (Bone* gun = armature->getBone(kGunnerGunBone.name())) gun->setDisplayVisible(false);
    machineGun_->setVisible(true);
    const Vec2 muzzle(machineGun_->getContentSize().width * 0.5f, -10.f);
    for (const BurstRow& row : kBurst) {
        Weapon* gun =
            addGunOn(machineGun_, BulletType_EnemyBullet_Default, muzzle, row.rotation, 1, 0.1f, row.delay);
        if (!gun) continue;
        gun->setBltFrameName(bulletFrame_);
        gun->setBltLinearDamping(0.8f);
        gun->setBltSpeed(row.speed);
    }
    MainPlane* player = GameData::getInstance()->getMainPlane();
    if (!player) return;
    const Vec2 from = machineGun_->convertToWorldSpaceAR(Vec2());
    const Vec2 way = player->convertToWorldSpaceAR(Vec2()) - from;
    // atan2 grows anticlockwise and rotation clockwise, with the gun pointing down at 0. A player
    // straight below gives a = -90 and a rotation of 0; a = -45 gives -45.
    const float a = std::atan2(way.y, way.x) * kRadToDeg;
    // Twenty units towards the player: a way of (30, -40) has length 50 and gives (12, -16). The
    // fixed value avoids dividing by zero.
    const Vec2 recoil = way.length() > 0.f ? way * (20.f / way.length()) : Vec2(0.f, -20.f);
    machineGun_->stopAllActions();
    // The turn takes 0.4 s, the delay of the first wave, and the shake 4 * 0.16 = 0.64 s. The
    // total of 1.04 s fits between bursts, 1.5 or 2.5 s apart; cut short, the shake would leave
    // the gun out of place.
    machineGun_->runAction(Sequence::create(
        RotateTo::create(0.4f, -a - 90.f),
        Repeat::create(Sequence::create(MoveBy::create(0.08f, recoil), MoveBy::create(0.08f, -recoil)), 4)));
    if (Node* flash = machineGun_->getChildByName("huohua"))
        flash->runAction(Sequence::create(
            DelayTime::create(0.45f),
            Repeat::create(Sequence::create(FadeIn::create(0.02f), FadeOut::create(0.02f)), 12)));
}

void FemaleGunBossAi::addSweepGun() {
    removeChildByTag(kSweepGunTag);
    const bool fast = level_ == 2;
    Node* holder = Node::create();
    holder->setPosition(onBoss(kSweepGunAt));
    holder->setRotation(-20.f);
    addChild(holder, 0, kSweepGunTag);
    const float turn = fast ? 0.46f : 0.7f;
    holder->runAction(
        RepeatForever::create(Sequence::create(RotateBy::create(turn, 47.f), RotateBy::create(turn, -47.f))));
    // It fires until the sweep's "stop" takes it away.
    Weapon* gun =
        addGunOn(holder, BulletType_EnemyBullet_Default, Vec2(0.f, -200.f), 180.f, -1, fast ? 0.08f : 0.2f);
    if (!gun) return;
    gun->setBltFrameName(bulletFrame_);
    gun->setBltSpeed(fast ? 1100.f : 900.f);
    gun->setBltScaleY(2.f);
}

void FemaleGunBossAi::sweep() {
    MoveLR();
    playArmat(
        2,
        [this](const std::string& event) {
            if (event == "start") {
                addSweepGun();
                ++sweeps_;
            } else if (event == "stop") {
                removeChildByTag(kSweepGunTag);
                // An attack is two sweeps, so after the first "stop" the handler just waits for
                // another "start".
                if (sweeps_ < 2) return;
                sweeps_ = 0;
                playArmat(1, 1.f);
                NextActionDelay(0.5f + rand0To1());
            }
        },
        level_ == 2 ? 1.5f : 1.f);
}

void FemaleGunBossAi::launchPairs(float apart, float flightTime, bool withBursts) {
    MoveLR();
    playArmat(1, 1.f);
    setArmatWingsHide(true);
    // With apart = 2.5 the pairs go at 0, 2.5 and 5 s, and the action ends at 7.5 s.
    for (int pair = 0; pair < 3; ++pair) {
        after(apart * pair, [this, pair, flightTime, withBursts] {
            launchWing(pair, flightTime);
            launchWing(pair + 3, flightTime);
            if (withBursts) JiqiangShoot();
        });
    }
    after(apart * 3, [this] {
        setArmatWingsHide(false);
        NextAction();
    });
}

void FemaleGunBossAi::SelectAction(int tag) {
    beginAction();
    switch (tag) {
        case 2:
            sweep();
            break;
        case 3:
            MoveLR();
            playArmat(1, 1.f);
            // Three bursts at 1.5 s make up the 4.5 s delay below; change them together.
            repeat(3, 1.5f, [this](int) { JiqiangShoot(); });
            after(4.5f, [this] {
                if (machineGun_) machineGun_->setVisible(false);
                if (Armature* armature = getArmat())
                    if (Bone* gun = armature->getBone(kGunnerGunBone.name())) gun->setDisplayVisible(true);
                NextAction();
            });
            break;
        case 4:
            playArmat(1, 1.f);
            runOnBoss(MoveToMidRight(), true);
            setArmatWingsHide(true);
            repeat(kWings, 1.f, [this](int wing) { launchWing(wing, kWingFlight); });
            after(kWings * 1.f, [this] {
                setArmatWingsHide(false);
                NextAction();
            });
            break;
        case 5:
            launchPairs(1.f, kPairFlight, false);
            break;
        case 6:
            launchPairs(2.5f, kPairFlight, true);
            break;
    }
}

// Blades in flight are on the battle layer, not under the boss, so they are ended one by one.
void FemaleGunBossAi::FuncWhenTargetHpEmpry() {
    removeChildByTag(kSweepGunTag);
    for (auto& wing : flying_) {
        if (DirectBullet* blade = wing.get()) blade->DeathForce();
        wing.reset();
    }
}
