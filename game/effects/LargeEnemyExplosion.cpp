/*
 * Schedules a whole explosion up front, as blasts, rings and particles that each carry their own
 * delay from the start. StartExplosion runs once through the tables and random draws, then sets
 * the times for hiding the skin and removing the plane.
 */
#include "game/effects/LargeEnemyExplosion.h"

#include "engine/base/Random.h"
#include "game/effects/SingleExpl.h"

using namespace engine;

namespace {
constexpr int kScatterBlasts = 10;

struct Ring {
    float radius, delay, scale;
};
constexpr Ring kRings[] = {{30.f, 2.f, 0.4f}, {70.f, 2.25f, 0.5f}, {150.f, 2.8f, 0.5f}};

constexpr BaseExplosion::ParticleCue kParticles[] = {
    {7, 2.7f, 0.5f, 6}, {6, 2.7f, 0.5f, 6}, {1, 2.9f, 0.4f, 0}, {3, 2.9f, 0.8f, 0}};
}  // namespace

void SpecialEnemyPlaneExpl::StartExplosion() {
    BaseExplosion::StartExplosion();
    // Four to seven small blasts, 0.1 seconds apart, so the last starts by 0.6 seconds.
    const std::vector<Vec2> group = getGroupExpl(randomInt(4, 7));
    for (std::size_t i = 0; i < group.size(); ++i)
        CommonExpl(group[i], 0.1f * i, false, false)->setScale(0.35f);

    const Size skin = planeSkinSize();
    for (int i = 0; i < kScatterBlasts; ++i) {
        Vec2 at(skin.width / 2 * randMinus1To1(), skin.height / 2 * randMinus1To1());
        // The random part is multiplied by i, so blasts can overtake one another. The tenth starts
        // between 2.05 and 3.4 seconds, still before kRemoveTime.
        float delay = 0.7f + i * (0.15f + 0.15f * rand0To1());
        CommonExpl(at, delay, false, false)->setScale(0.7f + 0.3f * rand0To1());
    }

    for (const Ring& ring : kRings) OneExplosionCircle(ring.radius, ring.delay, ring.scale, Vec2());
    CommonExpl(Vec2(), 2.8f, false, false)->setScale(2.f);

    for (const ParticleCue& cue : kParticles) PlayParticle(cue);
    RemovePlaneAfterTime(kRemoveTime);
    after(kHideTime, [this] { hidePlaneSkin(); });
}
