/*
 * Plays a boss's end as a timetable of delayed calls on this node. StartExplosion disarms the
 * plane through the base class, starts the chain of small blasts in positionBlast, and queues four
 * calls of randomBurst and one of LastExplosion. LastExplosion in turn queues a fifth burst, the
 * hiding of the skin and the removal.
 */
#include "game/effects/BossExplosion.h"

#include "engine/base/Random.h"
#include "engine/events/NotificationCenter.h"
#include "game/app/MessageNames.h"
#include "game/effects/EffectsManager.h"
#include "game/effects/SingleExpl.h"
#include "game/planes/BasePlane.h"

using namespace engine;

namespace {
constexpr float kBurstTimes[] = {0.f, 1.f, 1.3f, 2.3f};
constexpr float kBossShake = 0.3f;
constexpr int kRingsPerBurst = 3;

constexpr BaseExplosion::ParticleCue kLastParticles[] = {{1, 0.2f, 1.f, 1},  {2, 0.2f, 1.f, 2},
                                                         {3, 0.2f, 1.f, 4},  {4, 0.3f, 1.f, 6},
                                                         {6, 0.1f, 1.f, 10}, {7, 0.1f, 1.f, 4}};
constexpr float kLastBurstDelay = 0.15f;
}  // namespace

void BossExplosion::StartExplosion() {
    BaseExplosion::StartExplosion();
    positionBlast();
    for (float t : kBurstTimes) after(t, [this] { randomBurst(); });
    // Later delays count from this call: the skin goes at 3.2 + 0.2 = 3.4 s and the boss at 3.2 +
    // 1 = 4.2 s.
    after(kLastExplosionTime, [this] { LastExplosion(); });
}

void BossExplosion::positionBlast() {
    Vec2 centre(30.f * randomInt(-3, 3), 30.f * randomInt(-3, 3));
    CommonExpl(centre, 0.f, true, false)->setScale(1.2f);
    OneExplosionCircle(50.f + 20.f * rand0To1(), 0.f, 0.5f + 0.3f * rand0To1(), centre);
    // Queues its own next run 0.3 to 0.5 s ahead. The chain has no end condition, so it keeps
    // going as long as this node runs its actions.
    after(0.3f + 0.2f * rand0To1(), [this] { positionBlast(); });
}

void BossExplosion::randomBurst() {
    EffectsManager::NodeShake(plane_, kBossShake);
    for (int i = 0; i < kRingsPerBurst; ++i) {
        Vec2 centre(50.f * randomInt(-2, 2), 50.f * randomInt(-2, 2));
        OneExplosionCircle(20.f + 100.f * rand0To1(), 0.1f + 0.02f * rand0To1(),
                           0.7f + 0.3f * randMinus1To1(), centre);
    }
    PlayParticle(5, 0.1f, 1.f, 0);
    PlayParticle(3, 0.1f, 1.f, 0);
    PlayParticle(7, 0.f, 0.4f + 0.3f * rand0To1(), 6);
    PlayParticle(6, 0.f, 0.2f, 10);
}

void BossExplosion::LastExplosion() {
    NotificationCenter::getInstance()->postNotification(msg::kScreenShake);
    EffectsManager::NodeShake(plane_, kBossShake);
    // There may be no plane here; NodeShake accepts null, and so does hidePlaneSkin below.
    if (plane_) plane_->DeathImpactOfDropReward();
    after(kLastBurstDelay, [this] { randomBurst(); });
    for (const ParticleCue& cue : kLastParticles) PlayParticle(cue);
    after(kHideDelay, [this] { hidePlaneSkin(); });
    RemovePlaneAfterTime(kRemoveDelay);
}
