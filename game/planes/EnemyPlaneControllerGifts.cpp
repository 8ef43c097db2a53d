#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "game/battle/GameData.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/planes/EnemyPlane.h"
#include "game/planes/EnemyPlaneController.h"
#include "game/planes/EnterAction.h"
#include "game/planes/PlaneFactory.h"

// The gift planes: every 2 to 4 s a group of five small planes flies across the screen on one
// of the entry movements, one or two of them carrying a weapon power-up.

using namespace engine;

namespace {

// Gift planes grow with the level: x and k of the scaling rule.
constexpr float kGiftScaleX = 0.5f;
constexpr float kMinGiftGap = 2.f;
constexpr float kGiftGapRange = 2.f;

// The gift planes of the first levels, by level; every later level sends type 1.
int giftPlaneType(int level) {
    static const int kTypes[] = {16, 1, 6, 12};
    if (level >= 0 && level < static_cast<int>(sizeof kTypes / sizeof kTypes[0])) return kTypes[level];
    return 1;
}

// Red, blue or yellow, with equal chance.
int randomPowerUp() {
    return (randomInt(1, 99) - 1) / 33 + 1;
}

}  // namespace

void EnemyPlaneController::giftTick(float dt) {
    if (state_ != kStateRunning || isGiftPaused_) return;
    if (startDelay_ > 0) return;
    if (giftTimer_ > 0) {
        giftTimer_ -= dt;
        return;
    }
    sendGiftGroup();
}

void EnemyPlaneController::sendGiftGroup() {
    giftTimer_ = kMinGiftGap + kGiftGapRange * rand0To1();
    PhysicsLayer* layer = UIController::getInstance()->getPhysicsLayer();
    if (!layer) return;
    const int type = giftPlaneType(level_);
    const int entry = randomInt(EnterAction::kFirstEntry, EnterAction::kLastEntry);
    const int carriers = randomInt(1, 2);
    for (int i = 0; i < kGiftGroupSize; ++i) {
        const int drop = i < carriers ? randomPowerUp() : 0;
        Node* timer = Node::create();
        layer->addChild(timer);
        timer->runAction(Sequence::create(DelayTime::create(i * kGiftPlaneGap),
                                          CallFunc::create([type, entry, drop] {
                                              if (EnemyPlaneController* runner = getInstance())
                                                  runner->createGiftPlane(type, entry, drop);
                                          }),
                                          RemoveSelf::create()));
    }
}

void EnemyPlaneController::createGiftPlane(int type, int entryIndex, int drop) {
    PhysicsLayer* layer = UIController::getInstance()->getPhysicsLayer();
    if (!layer) return;
    GameData* data = GameData::getInstance();
    auto* plane =
        dynamic_cast<EnemyPlane*>(data->getPlaneFactory()->createEnemyPlane(type, kGiftScaleX, level_));
    if (!plane) return;
    plane->setIsMoveIn(true);
    FiniteTimeAction* movement = data->getEnterAction()->AddEnemyActionByIdx(entryIndex, plane);
    plane->setDestroyCallFun([](BasePlane* gone) {
        if (EnemyPlaneController* runner = getInstance()) runner->onGiftPlaneGone(gone);
    });
    layer->addChild(plane);
    if (movement) plane->runAction(movement);
    plane->runAction(callAfter(kGiftMoveInTime, [plane] { plane->setIsMoveIn(false); }));
    giftPlanes_.emplace_back(plane);
    if (drop > 0) plane->addGiftDrop(static_cast<DropGoodsType>(drop));
}
