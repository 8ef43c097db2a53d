// What the last player plane leaves on the field: a cloud of pickups that bounce between the
// walls, out of reach, until a revived plane draws them in.
#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "game/battle/ContactMasks.h"
#include "game/battle/GameData.h"
#include "game/drops/DropGold.h"
#include "game/drops/DropsFactory.h"
#include "game/planes/MainPlane.h"

using namespace engine;

namespace {

struct Scatter {
    int item;
    int count;
};
// Coins worth 1, 5 and 10, and a shield.
constexpr Scatter kScattered[] = {{5, 20}, {6, 20}, {7, 20}, {8, 1}};
constexpr float kSpread = 100.f;
constexpr float kMagnetDistance = 1600.f;
constexpr float kRemoveDelay = 0.01f;
constexpr float kSpeedX = 360.f;
constexpr float kSpeedY = 640.f;
// Cancels the pull a popping pickup gets, so that they fly straight from wall to wall.
constexpr float kLift = 1500.f;

float either() {
    return rand0To1() * 2.f - 1.f;
}

}  // namespace

void MainPlane::scatterPickups() {
    DropsFactory* factory = GameData::getInstance()->getDropsFactory();
    if (!factory) return;
    const Vec2 point = convertToWorldSpaceAR(Vec2()) + Vec2(either() * kSpread, either() * kSpread);
    for (const Scatter& scatter : kScattered) {
        for (int i = 0; i < scatter.count; ++i) {
            DropGold* drop = factory->createDropItem(point, scatter.item, 1, false, false);
            if (!drop) continue;
            drop->ListenMainplFuhuo();
            drop->setMagnetDis(kMagnetDistance);
            drop->setInvincibleAtEdge(1);
            drop->setDelayRemoveTime(kRemoveDelay);
            PhysicsBody* body = drop->getPhysicsBody();
            if (!body) continue;
            contactmasks::applyMasks(body, contactmasks::kScatteredPickupMasks);
            body->setGravityEnable(false);
            body->setVelocity(Vec2(either() * kSpeedX, either() * kSpeedY));
            body->applyForce(Vec2(0, kLift));
        }
    }
}
