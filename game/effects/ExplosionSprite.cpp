/*
 * Plays a timed show on one node and deals its damage halfway through. onEnter lights the first
 * fire and queues the rest as actions on this node: the swirl at 0.5 seconds, burst at 1.3 and
 * removal at 10. Particles go in through addFire as children, so they turn with the node, while
 * the clearing area is handed to the effects layer.
 */
#include "game/effects/ExplosionSprite.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "game/app/MessageNames.h"
#include "game/battle/UIController.h"
#include "game/effects/AttackContinuous.h"
#include "game/effects/EffectAssets.h"
#include "game/effects/EffectsManager.h"

using namespace engine;

namespace {
constexpr int kFireZOrder = 10;
constexpr float kSwirlTime = 0.5f;
}  // namespace

void ExplosionSprite::onEnter() {
    Node::onEnter();
    addFire(effectassets::kBossDeathFire.name());
    runAction(callAfter(kSwirlTime, [this] {
        for (const std::string& file : effectassets::kBossDeathSwirl.names()) addFire(file);
    }));
    runAction(callAfter(kBurstTime, [this] { burst(); }));
    runAction(Sequence::create(DelayTime::create(kLifetime), RemoveSelf::create()));
    setRotation(20.f * randMinus1To1());
    // The random values are drawn once, so the same turn repeats: up to 200 degrees either way in
    // 1 to 1.3 seconds.
    runAction(RepeatForever::create(RotateBy::create(1.f + 0.3f * rand0To1(), 200.f * randMinus1To1())));
}

void ExplosionSprite::addFire(const std::string& file) {
    EffectsManager::addParticle(file, this, Vec2(), false, 0.f, kFireZOrder);
}

void ExplosionSprite::burst() {
    NotificationCenter::getInstance()->postNotification(msg::kScreenShake);
    // Without an effects layer the clearing area is left out, but the shake and the last fire
    // still play.
    if (EffectsManager* effects = UIController::getInstance()->getEffectsLayer()) {
        const Size window = Director::getInstance()->getWinSize();
        AttackContinuous* clear =
            AttackContinuous::createBox(window, kClearLifetime, kClearHurts, contactmasks::kSkillAreaMasks);
        clear->setPosition(window.width * 0.5f, window.height * 0.5f);
        effects->addChild(clear);
    }
    addFire(effectassets::kBossDeathBurst.name());
}
