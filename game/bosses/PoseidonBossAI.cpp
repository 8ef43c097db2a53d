/*
 * Drives the sea goddess's attacks. Most of them go through cast, which plays an animation, fires
 * at its "shoot" event and rests at its "end" before the next action. Shots are either free on the
 * battle layer, hung on the boss, or fired by guns placed at her hands. repeats_ carries a count
 * from one run to the next for the curving shots and the triangles.
 */
#include "game/bosses/PoseidonBossAI.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/bosses/BaseBoss.h"
#include "game/weapons/BurstingBullets.h"
#include "game/weapons/HelixBullets.h"
#include "game/weapons/Weapon.h"

using namespace engine;

namespace {
const Vec2 kLeftHand(-80.f, 240.f);
const Vec2 kRightHand(135.f, 170.f);
const Vec2 kTriangleFromLeftHand(-85.f, -20.f);
constexpr float kLineY = 750.f;

// A bullet of the boss's side on the battle layer, at a world position.
template <typename Shot>
void onBattleLayer(Shot* shot, const Vec2& world, int hurts) {
    // Does nothing without a layer or a shot. On this layer the shot doesn't follow the boss, so
    // the world position is converted to the layer's space.
    PhysicsLayer* layer = UIController::getInstance()->getPhysicsLayer();
    if (!layer || !shot) return;
    shot->setBelongTo(UnitId_EnemySide);
    shot->setHurts(hurts);
    shot->setPosition(layer->convertToNodeSpace(world));
    layer->addChild(shot);
}
}  // namespace

PoseidonBossAI* PoseidonBossAI::create(BaseBoss* boss) {
    return createAndInit<PoseidonBossAI>(boss);
}

std::vector<int> PoseidonBossAI::initAction() {
    const bool calm = getLeftHpNum() >= 1;
    if (level_ == 2) return calm ? std::vector<int>{4, 5, 6} : std::vector<int>{4, 3, 6};
    return calm ? std::vector<int>{2, 1, 5} : std::vector<int>{4, 5, 3};
}

// `fire` is kept in the handler and runs after this call has returned, so it must not hold
// references to the caller's locals.
void PoseidonBossAI::cast(int index, float speed, std::function<void()> fire, float restSeconds) {
    playArmat(
        index,
        [this, fire = std::move(fire), restSeconds](const std::string& event) {
            if (event == "shoot") {
                fire();
            } else if (event == "end") {
                rest(restSeconds);
            }
        },
        speed);
}

void PoseidonBossAI::line() {
    cast(
        1, 1.f,
        [this] {
            // Six bubbles at x = 100, 205 and so on to 625, at a fixed world height wherever the
            // boss is.
            for (int i = 0; i < 6; ++i)
                onBattleLayer(Bullet1OfBoss4::create(ResTag_Boss4BubbleSmall, i + 2.f),
                              Vec2(100.f + 105.f * i, kLineY), getBossHurts());
        },
        5.5f + 0.5f * rand0To1());
}

void PoseidonBossAI::curving() {
    // The method calls itself at each "end": repeats_ 0 casts with the right hand, 1 with the
    // left, and 2 sets the count back and rests.
    if (repeats_ > 1) {
        repeats_ = 0;
        rest(1.5f + 0.5f * rand0To1());
        return;
    }
    const bool right = repeats_ == 0;
    playArmat(
        right ? 1 : 2,
        [this, right](const std::string& event) {
            if (event == "shoot") {
                if (right) {
                    addBossGun(BulletType_BezierBulletOfBoss4, kRightHand, 45.f, 10, 0.2f);
                } else {
                    addBossGun(BulletType_BezierBulletOfBoss4, Vec2(-90.f, 0.f) + kLeftHand, -45.f, 10, 0.2f);
                }
                PauseDur(1.5f);
            } else if (event == "end") {
                ++repeats_;
                curving();
            }
        },
        1.5f);
}

void PoseidonBossAI::bubbles() {
    cast(
        1, 1.f,
        [this] {
            PauseDur(2.f);
            // All three fall within the 2 s hold. The hand's position is read as each one fires,
            // so a moving boss spreads them out.
            for (float delay : {0.f, 0.5f, 1.f})
                after(delay, [this] {
                    onBattleLayer(Bullet3OfBoss4::create(), bossWorldPoint(kRightHand), getBossHurts());
                });
        },
        0.5f + 0.5f * rand0To1());
}

void PoseidonBossAI::orbs() {
    cast(
        1, 1.f,
        [this] {
            PauseDur(2.f);
            const Vec2 places[] = {Vec2(0.f, -100.f), Vec2(-200.f, 250.f), Vec2(200.f, 250.f)};
            for (int i = 0; i < 3; ++i) {
                Bullet4OfBoss5* orb = Bullet4OfBoss5::create(static_cast<float>(i));
                BaseBoss* boss = getBoss();
                if (!orb || !boss) continue;
                orb->setBelongTo(UnitId_EnemySide);
                orb->setHurts(getBossHurts());
                orb->setPosition(onBoss(places[i]));
                // Unlike the bubbles, the orbs are children of the boss and move with it.
                boss->addChild(orb);
            }
        },
        3.5f + 0.5f * rand0To1());
}

void PoseidonBossAI::spinningGuns() {
    cast(
        1, 1.f,
        [this] {
            for (int i = 0; i < 8; ++i) {
                Weapon* gun = addBossGun(BulletType_EnemyBullet_Default, kRightHand, 8.f * i, 25);
                if (!gun) continue;
                styleShots(gun, ResTag_Boss4BubbleSmall, 0.5f, 400.f);
                // Eight guns 8 degrees apart, from 0 to 56, turn together at 400 degrees a second.
                gun->runAction(RepeatForever::create(RotateBy::create(2.f, 800.f)));
            }
        },
        1.5f + 0.5f * rand0To1());
}

void PoseidonBossAI::triangleAt(float angle) {
    struct Shot {
        float turn, delay;
    };
    // Rows of one, two and three shots, 0.1 s apart. With one speed for all, the later and wider
    // rows trail behind the first shot, which makes the triangle.
    const Shot shots[] = {{0.f, 0.0001f}, {-4.f, 0.1f}, {4.f, 0.1f},
                          {-10.f, 0.2f},  {0.f, 0.2f},  {10.f, 0.2f}};
    for (const Shot& shot : shots) {
        Weapon* gun = addBossGun(BulletType_EnemyBullet_Default, kLeftHand + kTriangleFromLeftHand,
                                 angle + shot.turn, 1, 0.1f, shot.delay);
        styleShots(gun, ResTag_Boss4BubbleSmall, 0.5f, 500.f);
    }
}

void PoseidonBossAI::triangleVolley() {
    // The random start turns the whole ring: a = 10 gives 10, 70, 130, 190, 250 and 310.
    const int a = randomInt(0, 60);
    for (int k = 0; k < 6; ++k) triangleAt(static_cast<float>(a + 60 * k));
}

void PoseidonBossAI::triangles() {
    // Counts choices of this action: six fire, and the next one only rests. Sharing repeats_ with
    // curving works because initAction never offers tags 2 and 6 at the same level.
    if (repeats_ >= kTriangleRuns) {
        repeats_ = 0;
        rest(3.5f + 0.5f * rand0To1());
        return;
    }
    ++repeats_;
    // The volleys end the action; the animation's own end only counts when it comes first.
    cast(
        2, 1.f,
        [this] {
            // The 3 s hold outlasts the 2.5 s of volleys, so "end" is still to come when the timer
            // asks for the next action.
            PauseDur(3.f);
            repeat(5, 0.5f, [this](int) { triangleVolley(); });
            after(2.5f, [this] { NextAction(); });
        },
        2.f + rand0To1());
}

void PoseidonBossAI::SelectAction(int tag) {
    switch (tag) {
        case 1:
            line();
            break;
        case 2:
            curving();
            break;
        case 3:
            bubbles();
            break;
        case 4:
            orbs();
            break;
        case 5:
            spinningGuns();
            break;
        case 6:
            triangles();
            break;
    }
}
