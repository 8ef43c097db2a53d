/*
 * Drives one boss through attacks that pair a movement with bouncing skulls or grenades. The base
 * class takes a list of tags from initAction and hands them one at a time to SelectAction, which
 * starts the movement and the shots and queues NextAction for when they are over. Each attack here
 * opens with a movement that stops the boss's earlier ones, so the endless MoveLR of one attack
 * does not run on into the next.
 */
#include "game/bosses/BoneWarriorAI.h"

#include <cmath>
#include <cstdint>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "game/battle/GameData.h"
#include "game/bosses/BaseBoss.h"
#include "game/weapons/Weapon.h"

using namespace engine;

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kSkullScale = 1.5f;
constexpr float kGrenadeSide = 200.f;
}  // namespace

BoneWarriorAI* BoneWarriorAI::create(BaseBoss* boss) {
    return createAndInit<BoneWarriorAI>(boss);
}

void BoneWarriorAI::StartAI(int level) {
    repeats_ = 0;
    runOnBoss(MoveToMidRight());
    BossAI::StartAI(level);
}

std::vector<int> BoneWarriorAI::initAction() {
    const bool calm = getLeftHpNum() >= 1;
    if (level_ == 2) return calm ? std::vector<int>{3, 2} : std::vector<int>{4, 3};
    return calm ? std::vector<int>{2, 4} : std::vector<int>{1, 5};
}

void BoneWarriorAI::randMove() {
    // MoveBy takes a distance, so the wanted share of the width is turned into one: at x 500 on a
    // width of 1000, a negative direction gives 300 - 500 = -200.
    const float x = getBossMidPos().x;
    const float to = direction_ < 0 ? 0.3f : 0.6f;
    runOnBoss(MoveBy::create(3.f, Vec2(to * windowSize_.width - x, 0.f)), true);
}

void BoneWarriorAI::shootBounce(float rotation, int bounces) {
    Weapon* gun = addBossGun(BulletType_BossBulletRebound, Vec2(), rotation);
    if (!gun) return;
    gun->setBltScaleX(kSkullScale);
    gun->setBltScaleY(kSkullScale);
    gun->setBltGravityAble(true);
    // The number itself travels in the pointer, not an address, so it has to be read back as an
    // integer and not dereferenced.
    if (bounces > 0) gun->setBltOtherData(reinterpret_cast<void*>(static_cast<std::intptr_t>(bounces)));
}

float BoneWarriorAI::aimAtPlayer() const {
    const Vec2 target =
        GameData::getInstance()->getMainPlane() ? playerOrDefault() : Vec2(windowSize_.width * 0.5f, 0.f);
    const Vec2 way = target - getBossMidPos();
    // Turns an angle counted from the x axis into a clockwise one from straight up: a player
    // straight below is at -90 degrees, which gives 180.
    return 90.f - std::atan2(way.y, way.x) * kRadToDeg;
}

void BoneWarriorAI::SelectAction(int tag) {
    switch (tag) {
        case 1:
            randMove();
            // A wait of 1 to 2 seconds, so the skulls leave while the 3 second move is still under
            // way.
            after(1.5f + 0.5f * randMinus1To1(), [this] {
                shootBounce(-45.f, 2);
                shootBounce(45.f, 2);
                after(5.f, [this] { NextAction(); });
            });
            break;
        case 2:
            MoveLR();
            // Shots at 0, 3, 6 and 9 seconds; the next attack comes one interval after the last.
            repeat(4, 3.f, [this](int) { shootBounce(360.f * rand0To1()); });
            after(12.f, [this] { NextAction(); });
            break;
        case 3:
            randMove();
            after(1.5f + 0.5f * randMinus1To1(), [this] {
                for (float rotation : {-45.f, -90.f, 45.f, 90.f}) shootBounce(rotation, 3);
                after(7.f, [this] { NextAction(); });
            });
            break;
        case 4:
            runOnBoss(MoveToMid(), true);
            repeat(10, 0.5f, [this](int i) {
                addBossGun(BulletType_EnemyGrenade, Vec2(i % 2 == 0 ? -kGrenadeSide : kGrenadeSide, 0.f),
                           180.f);
            });
            after(5.f, [this] { NextAction(); });
            break;
        case 5:
            MoveLR();
            repeat(5, 3.f, [this](int) { shootBounce(aimAtPlayer()); });
            after(15.f, [this] { NextAction(); });
            break;
    }
}
