/*
 * Drives the armoured boss's attacks. SelectAction turns a tag into a chain of moves, the ready
 * animation and shots, linked by callbacks and delays, with a request for the next action at the
 * end. Each shot method plays the shoot animation through playShot and hands it the code that
 * turns the gun bone and adds the bullets. Aimed shots take one angle from aimGunAngle for both
 * the bone and the bullets, so the two agree.
 */
#include "game/bosses/IronManBossAI.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Random.h"
#include "game/app/NewAudio.h"
#include "game/battle/GameData.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/bosses/BaseBoss.h"
#include "game/bosses/BossesAssets.h"
#include "game/weapons/BurstingBullets.h"
#include "game/weapons/Weapon.h"

using namespace engine;
using namespace bossesassets;

namespace {

// Offsets from the boss. Aiming is measured from kGunPosition; single swords, darts and explosions
// leave from kShotPosition.
const Vec2 kGunPosition(-100.f, 50.f);
const Vec2 kShotPosition(-100.f, -100.f);
constexpr float kDartSpeed = 1500.f;
constexpr float kDartDamping = 1.2f;
constexpr float kSwordReach = 100.f;
constexpr float kRadToDeg = 57.29578f;

void playSound(const assets::Sound& sound) {
    NewAudio::getInstance()->playEffect(sound.name());
}

}  // namespace

IronManBossAI* IronManBossAI::create(BaseBoss* boss) {
    return createAndInit<IronManBossAI>(boss);
}

// Tag 5 comes up only outside level 2, and tag 7 only in level 2 once getLeftHpNum() is below 1.
std::vector<int> IronManBossAI::initAction() {
    const bool calm = getLeftHpNum() >= 1;
    if (level_ == 2) return calm ? std::vector<int>{2, 3, 4, 6} : std::vector<int>{6, 2, 7, 1};
    return calm ? std::vector<int>{5, 3, 1} : std::vector<int>{4, 1, 3};
}

void IronManBossAI::setGunRotate(float degrees) {
    if (Armature* armature = getArmat())
        if (Bone* gun = armature->getBone(kIronManGun.name())) gun->setRotation(degrees);
}

// The gun goes back to 0 first, because an aimed shot leaves the bone turned.
void IronManBossAI::PlayArmatWithReady() {
    NewAudio::getInstance()->playEffect(kIronManReady.name(), 0.05f, 5);
    setGunRotate(0.f);
    playArmat(2, 1.2f);
}

// The gun's rotation is 0 pointing down and grows clockwise. A player straight below gives atan2 =
// -90 and a result of 360, the same as 0; one straight to the left gives 180 and 90. direction,
// when asked for, receives a unit vector, or straight down if the two points coincide.
float IronManBossAI::aimGunAngle(Vec2* direction) {
    const Vec2 gunPoint = getBossMidPos() + kGunPosition;
    const Vec2 target =
        GameData::getInstance()->getMainPlane() ? playerOrDefault() : Vec2(gunPoint.x, -1280.f);
    const Vec2 d = target - gunPoint;
    if (direction) *direction = d.length() > 0.f ? d * (1.f / d.length()) : Vec2(0.f, -1.f);
    return 270.f - std::atan2(d.y, d.x) * kRadToDeg;
}

// ---- shots ----

void IronManBossAI::shootOneSword() {
    playShot(1, 3.f, [this] {
        playSound(kIronManShot);
        const float g = aimGunAngle();
        setGunRotate(g);
        // A bullet's rotation is 0 pointing up while the gun's is 0 pointing down, hence the 180.
        // The random part spreads the shots by up to 25 degrees either way.
        addBossGun(BulletType_BossBulletDart, kShotPosition, g + 180.f + 25.f * randMinus1To1());
    });
}

void IronManBossAI::shootThreeSwords() {
    playShot(1, 1.f, [this] {
        playSound(kIronManShot);
        Vec2 direction;
        const float g = aimGunAngle(&direction);
        setGunRotate(g);
        // The swords start 100 units along the aim: straight down, that is (-100, -50). The
        // offsets below stay on the boss's axes and don't turn with the aim.
        const Vec2 base = kGunPosition + direction * kSwordReach;
        addBossGun(BulletType_BossBulletDart, base + Vec2(20.f, 0.f), g + 170.f);
        addBossGun(BulletType_BossBulletDart, base + Vec2(0.f, -50.f), g + 180.f);
        addBossGun(BulletType_BossBulletDart, base + Vec2(-20.f, 0.f), g + 190.f);
    });
}

void IronManBossAI::shootThreeDarts() {
    playShot(1, 1.f, [this] {
        setGunRotate(0.f);
        playSound(kIronManShot);
        const float shifts[] = {15.f, 0.f, -15.f};
        const float rotations[] = {160.f, 180.f, 200.f};
        for (int i = 0; i < 3; ++i) {
            if (Weapon* gun = addBossGun(BulletType_BossBulletDart, kShotPosition + Vec2(shifts[i], 0.f),
                                         rotations[i])) {
                gun->setBltSpeed(kDartSpeed);
                gun->setBltLinearDamping(kDartDamping);
            }
        }
    });
}

void IronManBossAI::shootTwoDarts() {
    playShot(1, 1.f, [this] {
        setGunRotate(0.f);
        playSound(kIronManShot);
        const float shifts[] = {-12.5f, 12.5f};
        // These fall in the gaps between the 160, 180 and 200 of shootThreeDarts, which dartVolley
        // fires 0.35 s earlier.
        const float rotations[] = {167.5f, 192.5f};
        for (int i = 0; i < 2; ++i) {
            if (Weapon* gun = addBossGun(BulletType_BossBulletDart, kShotPosition + Vec2(shifts[i], 0.f),
                                         rotations[i])) {
                gun->setBltSpeed(kDartSpeed);
                gun->setBltLinearDamping(kDartDamping);
            }
        }
    });
}

void IronManBossAI::explosionAt(float angle) {
    PhysicsLayer* layer = UIController::getInstance()->getPhysicsLayer();
    ExplosionBullet* bullet = ExplosionBullet::create(angle);
    if (!layer || !bullet) return;
    bullet->setBelongTo(UnitId_EnemySide);
    bullet->setHurts(getBossHurts());
    // The bullet lives on the battle layer and so doesn't move with the boss; its start is
    // converted from a world point.
    bullet->setPosition(layer->convertToNodeSpace(bossWorldPoint(kShotPosition)));
    layer->addChild(bullet);
}

void IronManBossAI::shootMiddleExplosion() {
    playShot(1, 1.f, [this] {
        setGunRotate(0.f);
        explosionAt(0.f);
    });
}

void IronManBossAI::shootRandomExplosion() {
    playShot(1, 1.f, [this] {
        // Gun and explosion share one angle, a multiple of 30, so the shot follows the barrel.
        const float r = 30.f * randomInt(-1, 1);
        setGunRotate(r);
        explosionAt(r);
    });
}

// ---- actions ----

void IronManBossAI::shotsThenNext(int times, float interval, void (IronManBossAI::*shot)()) {
    // The end is set by time, not by counting shots: ten at 0.3 s make 3 s.
    repeat(times, interval, [this, shot](int) { (this->*shot)(); });
    after(times * interval, [this] { NextAction(); });
}

void IronManBossAI::dartVolley() {
    shootThreeDarts();
    after(0.35f, [this] { shootTwoDarts(); });
}

// The boss moves off only at the "attack" event, and `then` runs once the move is done, so dashes
// can be chained by nesting.
void IronManBossAI::dashAttack(std::function<void()> then) {
    playArmat(
        3,
        [this, then](const std::string& event) {
            if (event != "attack") return;
            playSound(kIronManDash);
            runOnBoss(Sequence::create(MoveToMainPl(), CallFunc::create(then)));
        },
        1.f);
}

void IronManBossAI::SelectAction(int tag) {
    switch (tag) {
        case 1:
            // The ready animation waits for the boss to arrive, and the shots start 1.2 s after
            // that.
            runOnBoss(Sequence::create(MoveToMidRight(), CallFunc::create([this] {
                                           PlayArmatWithReady();
                                           after(1.2f, [this] {
                                               shotsThenNext(10, 0.3f, &IronManBossAI::shootOneSword);
                                           });
                                       })));
            break;
        case 2:
            PlayArmatWithReady();
            // The ready animation already plays during this move. Counted from arrival, the
            // volleys come at 0.6 and 2.95 s and the next action at 5.3 s.
            runOnBoss(Sequence::create(MoveToMidRight(), CallFunc::create([this] {
                                           after(0.6f, [this] {
                                               dartVolley();
                                               after(2.35f, [this] { dartVolley(); });
                                               after(4.7f, [this] { NextAction(); });
                                           });
                                       })));
            break;
        case 3:
            PlayArmatWithReady();
            after(1.5f, [this] {
                randMove();
                shotsThenNext(3, 1.f, &IronManBossAI::shootThreeSwords);
            });
            break;
        case 4:
            randMove();
            // Two dashes, each after 3 s of moving about; only the second one's callback asks for
            // the next action.
            after(3.f, [this] {
                dashAttack([this] {
                    randMove();
                    after(3.f, [this] { dashAttack([this] { NextAction(); }); });
                });
            });
            break;
        case 5:
            randMove();
            // The same pattern as dashAttack, but with MoveDown, where that method has its move to
            // the player built in.
            after(3.f, [this] {
                playArmat(
                    3,
                    [this](const std::string& event) {
                        if (event != "attack") return;
                        playSound(kIronManDash);
                        runOnBoss(Sequence::create(MoveDown(), CallFunc::create([this] { NextAction(); })));
                    },
                    1.f);
            });
            break;
        case 6:
            PlayArmatWithReady();
            after(1.5f, [this] {
                // The move and the shots start together, unlike tag 7, where the boss arrives
                // first.
                runOnBoss(MoveToMidRight());
                shotsThenNext(3, 1.f, &IronManBossAI::shootMiddleExplosion);
            });
            break;
        case 7:
            runOnBoss(Sequence::create(MoveToMidRight(), CallFunc::create([this] {
                                           PlayArmatWithReady();
                                           after(1.2f, [this] {
                                               shotsThenNext(6, 2.f, &IronManBossAI::shootRandomExplosion);
                                           });
                                       })));
            break;
    }
}
