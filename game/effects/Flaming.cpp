/*
 * Builds on a lasting damage area by making its radius grow and dressing it in fire. create checks
 * the type and sets the shape, FuncAfterEnter adds the breath and the ring and starts the spark
 * timer, and update widens the radius. The sparks read that same radius, so they stay inside the
 * current reach.
 */
#include "game/effects/Flaming.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "game/effects/EffectsManager.h"
#include "game/effects/SkillSheets.h"

using namespace engine;

namespace {
// Indexed by FireType, small to big, in points.
constexpr float kFullRadius[skillsheets::kDragonTypes] = {110.f, 150.f, 200.f};
constexpr float kRingPictureRadius = 100.f;  // of the fire ring picture, at scale 1
constexpr float kRingSpin = 360.f;
constexpr int kRingZ = -1;
constexpr int kBreathZ = 1;
constexpr int kSparkZ = 2;
}  // namespace

float Flaming::fullRadius(FireType type) {
    return type >= 0 && type < skillsheets::kDragonTypes ? kFullRadius[type] : 0.f;
}

Flaming* Flaming::create(FireType type, int hurts, float lifetime) {
    // fullRadius gives 0 for a type outside the table, which is how such a type is refused here.
    if (fullRadius(type) <= 0.f) return nullptr;
    return createUnit<Flaming>([&](Flaming* flame) {
        flame->type_ = type;
        flame->setShape(Size(), kStartRadius, lifetime, hurts, contactmasks::kPlayerBulletMasks);
        return flame->init();
    });
}

void Flaming::FuncAfterEnter() {
    AttackContinuous::FuncAfterEnter();
    skillsheets::load();
    if (const assets::Particle* breath = skillsheets::dragonBreath(type_))
        EffectsManager::addParticle(breath->name(), this, Vec2(), false, 0.f, kBreathZ);
    if (Sprite* ring = Sprite::create(effectassets::kFireCircle.name())) {
        ring->setScale(0.2f);
        addChild(ring, kRingZ);
        // The scale is the reach over the picture's 100 points: a middle dragon's 150 gives 1.5.
        // The starting 0.2 matches kStartRadius in the same way, and both grow over kGrowTime, so
        // the ring shows the true reach.
        ring->runAction(ScaleTo::create(kGrowTime, fullRadius(type_) / kRingPictureRadius));
        ring->runAction(RepeatForever::create(RotateBy::create(1.f, kRingSpin)));
    }
    schedule([this](float) { addSpark(); }, kSparkInterval, "sparks");
    scheduleUpdate();
}

void Flaming::update(float dt) {
    // The reach grows evenly to its size over the first second; the next tick's body takes it.
    const float full = fullRadius(type_);
    // A big dragon grows by 180 points a second, 3 points in a frame of 1/60 second. The min holds
    // it at 200 afterwards.
    setRadius(std::min(full, getRadius() + (full - kStartRadius) * dt / kGrowTime));
}

void Flaming::addSpark() {
    Animate* burst = skillsheets::playOnce(effectassets::kFireSparkFrame, kSparkFrameTime);
    if (!burst) return;
    Sprite* spark = Sprite::create();
    // Distance and angle are drawn evenly, which puts the sparks closer together near the middle.
    const float r = getRadius() * rand0To1();
    const float a = 6.2831853f * rand0To1();
    spark->setPosition(Vec2(r * std::cos(a), r * std::sin(a)));
    spark->setScale(0.8f + 0.6f * rand0To1());
    addChild(spark, kSparkZ);
    spark->runAction(Sequence::create(burst, RemoveSelf::create()));
}
