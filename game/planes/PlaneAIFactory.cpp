/*
 * Turns a behaviour id into a hover attack that is attached to its plane and already running.
 */
#include "game/planes/PlaneAIFactory.h"

#include "game/planes/BasePlane.h"
#include "game/planes/EnemyAiOfHoverAttack.h"

PlaneAI* PlaneAIFactory::AddEnemyAiByIdx(BasePlane* plane, int id) const {
    if (!plane || id < kFirstHoverAttackId || id > kLastHoverAttackId) return nullptr;
    EnemyAiOfHoverAttack* ai = EnemyAiOfHoverAttack::create(plane);
    if (!ai) return nullptr;
    // Id 10000 gives aggression 1 and 10003 gives 4.
    ai->setAggression(static_cast<float>(id - kFirstHoverAttackId + 1));
    plane->addChild(ai);
    ai->StartAI(1);
    return ai;
}
