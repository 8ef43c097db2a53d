/*
 * Drives the dart-throwing boss. StartAI makes one large dart that the boss keeps: it is shown,
 * thrown along one of three paths, brought back and hidden again. The throws are a chain of
 * animations in which each event handler starts the next step, and pausing and resuming the
 * armature makes room for timed work. The curse pauses it in the same way while small darts
 * scatter, so whatever it starts must resume the armature for the action to end.
 */
#include "game/bosses/RenzheBossAI.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "game/battle/GameData.h"
#include "game/battle/UIController.h"
#include "game/bosses/BaseBoss.h"
#include "game/bosses/BossesAssets.h"
#include "game/effects/EffectAssets.h"
#include "game/effects/EffectsManager.h"
#include "game/weapons/DartBullets.h"
#include "game/weapons/Weapon.h"

using namespace engine;
using namespace bossesassets;

namespace {
const Vec2 kDartHeld(-190.f, 145.f);
// Added to kDartHeld for the fade-in, at (-158, 180); readyAndThrow then moves the dart back by
// the same amount to (-190, 145).
const Vec2 kDartBehind(32.f, 35.f);
constexpr float kDartSpin = -720.f;
constexpr float kDartSpinTime = 0.6f;
constexpr int kCurseParticleTag = 1507;
// Speed of the waiting animation for throw kinds 1 to 3. Slower means a longer wait: the flights
// last 1.9, 2.5 and 1.2 s.
const float kKeepSpeeds[] = {1.1f, 0.8f, 2.5f};

void spin(Node* dart) {
    dart->runAction(RepeatForever::create(RotateBy::create(kDartSpinTime, kDartSpin)));
}
}  // namespace

RenzheBossAI* RenzheBossAI::create(BaseBoss* boss) {
    return createAndInit<RenzheBossAI>(boss);
}

void RenzheBossAI::StartAI(int level) {
    if (BaseBoss* boss = getBoss()) {
        if (DartOfBoss3* dart = DartOfBoss3::create()) {
            dart->setBelongTo(UnitId_EnemySide);
            dart->setHurts(getBossHurts());
            dart->setInvincibleAtEdge(1);
            dart->setVisible(false);
            dart->setPosition(onBoss(kDartHeld));
            boss->addChild(dart);
            spin(dart);
            dart_ = dart;
        }
    }
    BossAI::StartAI(level);
}

std::vector<int> RenzheBossAI::initAction() {
    const bool calm = getLeftHpNum() >= 1;
    if (level_ == 2) return calm ? std::vector<int>{2, 5, 3} : std::vector<int>{1, 5, 3, 4};
    return calm ? std::vector<int>{1, 5, 3} : std::vector<int>{5, 2};
}

FiniteTimeAction* RenzheBossAI::MoveToMidRight() {
    const Vec2 to(windowSize_.width * 0.75f, windowSize_.height * 0.75f);
    // Half a second plus 1 s for each 600 units: a distance of 300 takes 1 s.
    return MoveTo::create(getDis(to) / 300.f * 0.5f + 0.5f, to);
}

void RenzheBossAI::readyAndThrow(int throwKind) {
    playArmat(
        1,
        [this](const std::string& event) {
            if (event != "pause") return;
            if (Armature* armature = getArmat()) armature->getAnimation()->pause();
        },
        1.f);
    DartOfBoss3* dart = dart_.get();
    BaseBoss* boss = getBoss();
    if (!dart || !boss) return;
    // Ends what is left of an earlier flight, but the endless spin goes too and has to be started
    // again.
    dart->stopAllActions();
    spin(dart);
    dart->setPosition(onBoss(kDartHeld + kDartBehind));
    dart->setLocalZOrder(-1);
    dart->setVisible(true);
    dart->setOpacity(0);
    dart->runAction(FadeIn::create(1.f));
    // One second of fade-in and one of holding. The dart is looked up again afterwards, as it may
    // be gone by then.
    after(2.f, [this, throwKind] {
        if (DartOfBoss3* held = dart_.get()) {
            held->runAction(MoveBy::create(0.1f, -kDartBehind));
            held->setLocalZOrder(1);
        }
        ResumeArmat();
        playThrow(throwKind);
    });
}

// throwKind must be 1 to 3, as it picks from kKeepSpeeds. The animation under way gives "shoot",
// which throws, then "end"; animation 3 covers the flight and animation 4 the return, after which
// the dart is hidden and the next action asked for.
void RenzheBossAI::playThrow(int throwKind) {
    // Resuming keeps the playhead where "pause" held it: only the handler changes.
    frameHandler_ = [this, throwKind](const std::string& event) {
        if (event == "shoot") {
            throwDart(throwKind);
        } else if (event == "end") {
            playArmat(
                3,
                [this](const std::string& kept) {
                    if (kept != "end") return;
                    playArmat(
                        4,
                        [this](const std::string& back) {
                            if (back != "end") return;
                            if (DartOfBoss3* dart = dart_.get()) dart->setVisible(false);
                            NextAction();
                        },
                        1.f);
                },
                kKeepSpeeds[throwKind - 1]);
        }
    };
}

void RenzheBossAI::throwDart(int throwKind) {
    DartOfBoss3* dart = dart_.get();
    if (!dart) return;
    dart->setVisible(true);
    const Vec2 t =
        GameData::getInstance()->getMainPlane() ? playerOrDefault() : Vec2(windowSize_.width * 0.5f, 100.f);
    const Vec2 p = dart->convertToWorldSpaceAR(Vec2());
    const Vec2 d = t - p;
    switch (throwKind) {
        case 1: {
            // q becomes the control point of the way back: a vector turned by 90 degrees and
            // scaled to half the flight's distance. With p = (480, 960) and t = (320, 160) it goes
            // from (-280, -680) to (680, -280) and then to about (377, -155). The second curve
            // ends at -d, which undoes the first, so the dart comes home.
            Vec2 q = t - (t + p) * 0.75f;
            q = Vec2(-q.y, q.x);
            const float qLength = q.length();
            if (qLength > 0.f) q = q * (d.length() * 0.5f / qLength);
            dart->runAction(
                Sequence::create(EaseSineIn::create(BezierBy::create(
                                     0.6f, BezierConfig{Vec2(), Vec2(d.x - 450.f, 0.75f * d.y), d})),
                                 DelayTime::create(0.5f),
                                 EaseSineIn::create(BezierBy::create(0.8f, BezierConfig{Vec2(), q, -d}))));
            break;
        }
        case 2: {
            // This path ignores the player: it loops around a point low in the middle of the
            // window. With l = 1000 it swings 270 to the left and 280 to the right, and the last
            // point, zero, brings the dart back to its start.
            const Vec2 c = Vec2(windowSize_.width * 0.5f, 150.f) - p;
            const float l = c.length();
            dart->runAction(CardinalSplineBy::create(
                2.5f,
                {Vec2(), Vec2(c.x - 0.27f * l, 0.45f * c.y), Vec2(c.x + 0.28f * l, c.y),
                 Vec2(c.x - 0.27f * l, c.y), Vec2(c.x + 0.28f * l, 0.45f * c.y), Vec2()},
                0.5f));
            break;
        }
        default: {
            EaseSineIn* out = EaseSineIn::create(MoveBy::create(0.6f, d));
            dart->runAction(Sequence::create(out, out->reverse()));
            break;
        }
    }
}

void RenzheBossAI::summonDarts() {
    EffectsManager* layer = UIController::getInstance()->getEffectsLayer();
    if (!layer) return;
    const float w = windowSize_.width, h = windowSize_.height;
    const struct {
        Vec2 from, to;
    } flights[] = {{Vec2(150.f, h / 2), Vec2(1.2f * w, -150.f)},
                   {Vec2(w - 150.f, h / 2), Vec2(-0.2f * w, -150.f)}};
    // These are extra darts, not dart_. Their paths mirror each other and cross on the way down,
    // ending beyond the sides of the window.
    for (const auto& flight : flights) {
        DartOfBoss3* dart = DartOfBoss3::create();
        if (!dart) continue;
        dart->setBelongTo(UnitId_EnemySide);
        dart->setHurts(getBossHurts());
        dart->setPosition(flight.from);
        dart->setOpacity(0);
        layer->addChild(dart);
        spin(dart);
        dart->runAction(Sequence::create(
            FadeIn::create(1.f), DelayTime::create(1.f),
            BezierTo::create(1.f, BezierConfig{flight.from, Vec2(w / 2, 150.f), flight.to})));
    }
}

void RenzheBossAI::burst(int index) {
    burstSide_ = -burstSide_;
    const float offset = static_cast<float>(randomInt(-10, 10));
    for (int i = 0; i < burstBullets_; ++i) {
        // Spreads the shots evenly around the middle, 9 degrees apart: five would give -18, -9, 0,
        // 9 and 18. burstSide_ changes sign with each burst, so the delayed shots sweep the other
        // way.
        const float fan = (i - (burstBullets_ - 1) * 0.5f) * 9.f * burstSide_;
        styleShots(
            addBossGun(BulletType_EnemyBullet_Default, Vec2(), 180.f + offset + fan, 1, 0.1f, 0.08f * i),
            ResTag_Boss3SmallDart, 0.8f, burstSpeed_);
    }
    // index counts from 0. Only the last burst lets the animation that curse paused run on.
    if (index + 1 >= burstCount_) ResumeArmat();
}

// Called with the armature paused, so both branches have to resume it; otherwise "end" wouldn't
// come and no next action would follow.
void RenzheBossAI::scatter() {
    if (level_ == 2) {
        const float dampings[] = {0.08f, 0.16f};
        const float rotations[] = {0.f, 180.f};
        for (int i = 0; i < 2; ++i) {
            // Two opposite guns of 40 shots each, turning 24 degrees between shots. Their
            // different damping keeps the two spirals from matching.
            Weapon* gun = addBossGun(BulletType_EnemyBullet_Default, Vec2(), rotations[i], 40, 0.08f);
            if (!gun) continue;
            styleShots(gun, ResTag_Boss3SmallDart, 0.8f, 300.f);
            gun->setBltLinearDamping(dampings[i]);
            gun->runAction(RepeatForever::create(RotateBy::create(1.f, 300.f)));
        }
        after(3.f, [this] { ResumeArmat(); });
        return;
    }
    repeat(burstCount_, 0.5f, [this](int i) { burst(i); });
}

void RenzheBossAI::curse() {
    runOnBoss(MoveToMid(), true);
    playArmat(
        2,
        [this](const std::string& event) {
            BaseBoss* boss = getBoss();
            if (event == "shoot" && boss) {
                for (int i = 1; i <= 3; ++i) {
                    if (ParticleSystem* p = EffectsManager::addParticle(
                            effectassets::kBossDeathSwirl.at(i), boss, onBoss(Vec2()), false, 0.f, 0)) {
                        p->setScale(2.5f);
                        p->setTag(kCurseParticleTag);
                    }
                }
                if (Armature* armature = getArmat()) armature->getAnimation()->pause();
                after(0.7f, [this] { scatter(); });
            } else if (event == "end") {
                // The three swirls share one tag and each call removes one child, hence the loop.
                if (boss)
                    while (boss->getChildByTag(kCurseParticleTag)) boss->removeChildByTag(kCurseParticleTag);
                NextAction();
            }
        },
        3.f);
}

void RenzheBossAI::SelectAction(int tag) {
    switch (tag) {
        case 1:
        case 2:
        case 3:
            runOnBoss(
                Sequence::create(MoveToMidRight(), CallFunc::create([this, tag] { readyAndThrow(tag); })),
                true);
            break;
        case 4:
            runOnBoss(MoveToMidRight(), true);
            playArmat(
                2,
                [this](const std::string& event) {
                    if (event == "shoot") {
                        summonDarts();
                    } else if (event == "end") {
                        playArmat(1, 1.f);
                        // Comes after playArmat so that its handler is the one in place. That
                        // handler ignores "pause", so the throw follows without the hold of
                        // readyAndThrow.
                        playThrow(3);
                    }
                },
                2.f);
            break;
        case 5:
            curse();
            break;
    }
}

void RenzheBossAI::FuncWhenTargetHpEmpry() {
    // With the dart removed and dart_ reset, callbacks still waiting find no dart and leave it
    // alone.
    if (DartOfBoss3* dart = dart_.get()) dart->removeFromParentAndCleanup(true);
    dart_.reset();
}
