/*
 * Runs particle systems inside a real scene, stepping frames and then looking at particle counts
 * or at the quads sent to a recording renderer. Counts show emission, ageing, pausing and removal;
 * vertices show position, size, spin and colour. Drawing does not advance time, so a test can move
 * a node and draw again to see the effect on the same particle. Expected numbers follow from rates
 * and lives at 60 frames per second.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/engine/support/MediaTestSupport.h"

namespace {

using engine::ParticleConfig;
using engine::ParticlePositionType;
using engine::ParticleSystem;
using engine::Vec2;

class ParticleSystemTest : public mediatest::EngineTest {
protected:
    // Particles that stand still, 4 points wide, on a 2 x 2 texture.
    ParticleConfig still(int total, float rate, float life, float duration = -1.f) {
        ParticleConfig c;
        c.totalParticles = total;
        c.emissionRate = rate;
        c.life = life;
        // The default of -1 stands for an emitter that does not stop by itself.
        c.duration = duration;
        c.startSize = 4.f;
        c.texture = mediatest::solidTexture("dot.png", 2, 2);
        c.textureRect = engine::Rect(0, 0, 2, 2);
        return c;
    }
    ParticleSystem* add(const ParticleConfig& c, engine::Node* parent = nullptr) {
        ParticleSystem* ps = ParticleSystem::createWithConfig(c);
        (parent ? parent : scene())->addChild(ps);
        return ps;
    }
    // Centre of the first particle drawn, in design space.
    Vec2 firstParticleCenter() {
        mediatest::RecordingRenderer r;
        r.beginFrame({});
        director()->drawScene(r);
        // ASSERT macros return without a value and so cannot be used in a function that returns
        // one. The failure is recorded here and the early return avoids indexing an empty list.
        EXPECT_FALSE(r.meshes.empty());
        if (r.meshes.empty()) return Vec2();
        const auto& v = r.meshes[0].vertices;
        // Vertices 0 and 2 are opposite corners, so their midpoint is the centre however the quad
        // is turned.
        return (v[0].position + v[2].position) * 0.5f;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndAgesParticlesOut) {
    ParticleSystem* ps = add(still(1000, 30.f, 1.5f));
    stepSeconds(1.f);
    EXPECT_EQ(ps->getParticleCount(), 30u);
    // After two seconds 60 have been born and the 15 from the first half second are gone, leaving
    // 45. One either way allows for lives that end on a frame boundary.
    stepSeconds(1.f);
    // The first 1.5 s of particles have died.
    EXPECT_NEAR(static_cast<int>(ps->getParticleCount()), 45, 1);
    stepSeconds(3.f);
    EXPECT_NEAR(static_cast<int>(ps->getParticleCount()), 45, 1);  // steady: rate x life
}

TEST_F(ParticleSystemTest, AFullPoolCapsTheCountWithoutSavingABurst) {
    ParticleSystem* ps = add(still(20, 60.f, 0.5f));
    // At 60 per second 24 would be born by now, so the limit of 20 has been reached.
    stepSeconds(0.4f);
    EXPECT_EQ(ps->getParticleCount(), 20u);
    stepSeconds(0.15f);  // the first ones die; refilling goes at the rate, not all at once
    EXPECT_LE(ps->getParticleCount(), 20u);
    EXPECT_GE(ps->getParticleCount(), 10u);
}

TEST_F(ParticleSystemTest, FollowsTheTimeScaleAndItsNodesPause) {
    ParticleSystem* ps = add(still(1000, 60.f, 10.f));
    engine::Director::getInstance()->getScheduler()->setTimeScale(0.5f);
    // One second at half speed is half a second for the emitter: 60 x 0.5 = 30 particles.
    stepSeconds(1.f);
    EXPECT_EQ(ps->getParticleCount(), 30u);
    ps->pause();
    stepSeconds(1.f);
    EXPECT_EQ(ps->getParticleCount(), 30u);
    // Not on the stage: not running either.
    ParticleSystem* off = ParticleSystem::createWithConfig(still(100, 60.f, 10.f));
    // No parent holds this system, so the test keeps its own reference while frames run and gives
    // it back at the end.
    off->retain();
    stepSeconds(0.5f);
    EXPECT_EQ(off->getParticleCount(), 0u);
    off->release();
}

TEST_F(ParticleSystemTest, AFiniteDurationStopsAndAutoRemoveTakesTheSystemAway) {
    // The references keep both systems alive, since the second one is still read after it has left
    // the scene.
    engine::RefPtr<ParticleSystem> kept = add(still(1000, 60.f, 0.5f, 0.5f));
    engine::RefPtr<ParticleSystem> removed = add(still(1000, 60.f, 0.5f, 0.5f));
    removed->setAutoRemoveOnFinish(true);
    stepSeconds(0.5f);
    EXPECT_EQ(kept->getParticleCount(), 30u);  // rate x duration, no more
    EXPECT_FALSE(kept->isActive());
    // At 0.9 s the last particles, born near 0.5 s, are still alive, so the system must stay in
    // the scene. At 1.1 s they are all dead and it goes. Finishing therefore means no emission and
    // no particles left, not just the end of the duration.
    stepSeconds(0.4f);
    EXPECT_GT(removed->getParticleCount(), 0u);
    EXPECT_EQ(removed->getParent(), scene());
    stepSeconds(0.2f);
    EXPECT_EQ(removed->getParticleCount(), 0u);
    EXPECT_EQ(removed->getParent(), nullptr);
    EXPECT_EQ(kept->getParent(), scene());

    kept->resetSystem();
    EXPECT_TRUE(kept->isActive());
    stepSeconds(0.25f);
    EXPECT_EQ(kept->getParticleCount(), 15u);
    kept->stopSystem();
    // The oldest particle is 0.35 s old here, short of its 0.5 s life, so a lower count would mean
    // that stopping killed particles.
    stepSeconds(0.1f);
    EXPECT_EQ(kept->getParticleCount(), 15u);  // living out their lives, no new ones
}

TEST_F(ParticleSystemTest, PositionTypesDecideWhatParticlesFollow) {
    struct Case {
        ParticlePositionType type;
        Vec2 afterEmitterMoves;  // where the particle is drawn after the emitter moves by (10, 0)
        Vec2 afterParentMoves;   // and then its parent by (0, 20)
    } cases[] = {
        {ParticlePositionType::Free, {100, 100}, {100, 100}},
        {ParticlePositionType::Relative, {100, 100}, {100, 120}},
        {ParticlePositionType::Grouped, {110, 100}, {110, 120}},
    };
    for (const Case& c : cases) {
        engine::Node* holder = engine::Node::create();
        scene()->addChild(holder);
        // A pool of one with a long life ensures that the same particle is drawn before and after
        // the moves.
        ParticleConfig config = still(1, 60.f, 100.f);
        config.positionType = c.type;
        ParticleSystem* ps = add(config, holder);
        ps->setPosition(100, 100);
        step(1);
        ASSERT_EQ(ps->getParticleCount(), 1u);
        // No frame is stepped after this move or the next one, so the new place has to come from
        // drawing alone.
        ps->setPosition(110, 100);
        Vec2 p = firstParticleCenter();
        EXPECT_NEAR(p.x, c.afterEmitterMoves.x, 1e-3f) << static_cast<int>(c.type);
        EXPECT_NEAR(p.y, c.afterEmitterMoves.y, 1e-3f) << static_cast<int>(c.type);
        holder->setPosition(0, 20);
        p = firstParticleCenter();
        EXPECT_NEAR(p.x, c.afterParentMoves.x, 1e-3f) << static_cast<int>(c.type);
        EXPECT_NEAR(p.y, c.afterParentMoves.y, 1e-3f) << static_cast<int>(c.type);
        // The helper reads the first mesh drawn, so this system must be gone before the next case
        // adds its own.
        holder->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, GravityModeMovesByDirectionAndGravity) {
    ParticleConfig c = still(1, 60.f, 100.f);
    c.angle = 0.f;
    c.speed = 60.f;
    c.gravity = Vec2(0, -120.f);
    ParticleSystem* ps = add(c);
    step(1);  // born
    // Kept apart from the birth frame, because a new particle does not move until the frame after
    // it is born.
    step(60);
    Vec2 p = firstParticleCenter();
    EXPECT_NEAR(p.x, 60.f, 0.5f);
    // Gravity adds 2 to the downward speed each frame, and the particle then moves by speed / 60.
    // Over 60 frames that sums to 2 / 60 x 1830 = 61, where the exact curve gives 60.
    EXPECT_NEAR(p.y, -61.f, 1.5f);  // about -g t^2 / 2, stepped once per frame
    (void)ps;
}

TEST_F(ParticleSystemTest, RadiusModeCirclesTowardsTheEndRadius) {
    ParticleConfig c = still(1, 60.f, 1.f);
    c.mode = engine::ParticleEmitterMode::Radius;
    c.angle = 0.f;
    c.startRadius = 100.f;
    c.endRadius = 0.f;
    c.rotatePerSecond = 180.f;
    add(c);
    step(1);
    EXPECT_NEAR(firstParticleCenter().x, 100.f, 1e-3f);
    step(30);  // half of its life: a quarter turn, half the radius
    Vec2 p = firstParticleCenter();
    // At 180 degrees per second half a second turns the particle from (100, 0) to the positive y
    // axis, while the radius shrinks from 100 to 50.
    EXPECT_NEAR(p.x, 0.f, 1.f);
    EXPECT_NEAR(p.y, 50.f, 1.f);
}

TEST_F(ParticleSystemTest, EachFieldMovesAtItsOwnRateWhateverTheOthersDo) {
    // Halfway through a one-second life every changing field is halfway to its end; the others
    // keep their start.
    struct Case {
        const char* name;
        engine::ParticleEmitterMode mode;
        engine::Color4F startColor, endColor;
        // An end size of -1 means the particle keeps its start size, so those cases expect 4
        // halfway. Other sizes run from the start of 4: towards 8 gives 6, towards 2 gives 3.
        float endSize, endSpin;
        // Channels are scaled to 255: alpha going from 1 to 0.6 is 0.8 halfway, which gives 204. A
        // half falls on 127.5, hence the tolerance of 1 in the checks.
        engine::Color4B halfwayColor;
        float halfwaySize, halfwaySpin;
    } cases[] = {
        {"fades and grows",
         engine::ParticleEmitterMode::Gravity,
         {1, 1, 1, 1},
         {1, 1, 1, 0},
         8.f,
         0.f,
         {255, 255, 255, 127},
         6.f,
         0.f},
        {"every channel, shrinks and spins",
         engine::ParticleEmitterMode::Gravity,
         {1, 0, 0.5f, 1},
         {0, 1, 0.5f, 0.6f},
         2.f,
         90.f,
         {127, 127, 127, 204},
         3.f,
         45.f},
        {"reddens alone",
         engine::ParticleEmitterMode::Gravity,
         {0, 1, 1, 1},
         {1, 1, 1, 1},
         -1.f,
         0.f,
         {127, 255, 255, 255},
         4.f,
         0.f},
        {"turns green and spins in radius mode",
         engine::ParticleEmitterMode::Radius,
         {0, 0, 0, 1},
         {0, 1, 0, 1},
         -1.f,
         -60.f,
         {0, 127, 0, 255},
         4.f,
         -30.f},
    };
    for (const Case& c : cases) {
        ParticleConfig config = still(1, 60.f, 1.f);
        config.mode = c.mode;
        // Set for radius mode as well, so movement of either kind is under way while colour, size
        // and spin are measured.
        config.gravity = Vec2(0, -120.f);
        config.startColor = c.startColor;
        config.endColor = c.endColor;
        config.endSize = c.endSize;
        config.endSpin = c.endSpin;
        ParticleSystem* ps = add(config);
        step(1);   // born
        step(30);  // half a second old
        mediatest::RecordingRenderer r;
        r.beginFrame({});
        director()->drawScene(r);
        ASSERT_EQ(r.meshes.size(), 1u) << c.name;
        const auto& v = r.meshes[0].vertices;
        const engine::Color4B color = v[0].color;
        EXPECT_NEAR(color.r, c.halfwayColor.r, 1) << c.name;
        EXPECT_NEAR(color.g, c.halfwayColor.g, 1) << c.name;
        EXPECT_NEAR(color.b, c.halfwayColor.b, 1) << c.name;
        EXPECT_NEAR(color.a, c.halfwayColor.a, 1) << c.name;
        // Subtracting two corners cancels the particle's position, so its movement does not affect
        // the size or the angle.
        const Vec2 side = v[1].position - v[0].position;  // one side of the quad, turned by the spin
        EXPECT_NEAR(side.length(), c.halfwaySize, 1e-3f) << c.name;
        // An unspun side points along positive x at angle 0. A positive spin lowers that angle,
        // hence the minus sign.
        EXPECT_NEAR(-engine::radiansToDegrees(side.angle()), c.halfwaySpin, 1e-2f) << c.name;
        // Each case expects exactly one mesh, so the system must leave the scene before the next
        // one is added.
        ps->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, DrawsOneBatchWithItsBlendAndTheNodesOpacity) {
    ParticleConfig c = still(50, 60.f, 10.f);
    c.startColor = {1.f, 0.5f, 0.f, 1.f};
    // Equal end colours keep the colour constant, so the ages of the particles do not matter to
    // the check below.
    c.endColor = c.startColor;
    ParticleSystem* ps = add(c);
    ps->setBlendAdditive(true);
    ps->setOpacity(128);
    step(10);
    mediatest::RecordingRenderer r;
    r.beginFrame({});
    director()->drawScene(r);
    ASSERT_EQ(r.meshes.size(), 1u);
    // Ten frames at 60 per second give ten particles, and each quad takes two triangles, or six
    // indices.
    EXPECT_EQ(r.meshes[0].indexCount, 10 * 6);
    EXPECT_TRUE(r.meshes[0].blend.isAdditive());
    // The node's opacity scales only the alpha here: red stays 255, and 0.5 x 255 is cut down to
    // 127.
    EXPECT_EQ(r.meshes[0].vertices[0].color, engine::Color4B(255, 127, 0, 128));

    // The additive blend was set on the node after creation, so the copy must take the current
    // state and not the original config. Living particles are not copied.
    ParticleSystem* copy = ps->clone();
    EXPECT_TRUE(copy->getBlendFunc().isAdditive());
    EXPECT_EQ(copy->getParticleCount(), 0u);
}

}  // namespace
