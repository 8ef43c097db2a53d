#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/particles/ParticleColumns.h"

namespace {

using engine::Particle;
using engine::ParticleColumns;

// A particle whose every field tells which one it is (field f of particle id holds id * 100 + f),
// with the given time to live.
Particle numbered(int id, float life) {
    const float b = id * 100.f;
    Particle p;
    p.pos = {b + 0, b + 1};
    p.start = {b + 2, b + 3};
    p.color = {b + 4, b + 5, b + 6, b + 7};
    p.deltaColor = {b + 8, b + 9, b + 10, b + 11};
    p.size = b + 12;
    p.deltaSize = b + 13;
    p.rotation = b + 14;
    p.deltaRotation = b + 15;
    p.timeToLive = life;
    p.dir = {b + 17, b + 18};
    p.radialAccel = b + 19;
    p.tangentialAccel = b + 20;
    p.angle = b + 21;
    p.degreesPerSecond = b + 22;
    p.radius = b + 23;
    p.deltaRadius = b + 24;
    return p;
}

// Ages every particle by dt, stepping nothing else; true when some life has run out.
bool age(ParticleColumns& columns, float dt) {
    return ParticleColumns::ageAndStep(columns.blocks(), dt, [](ParticleColumns::Block&) {});
}

TEST(ParticleColumns, RemovingTheDeadKeepsTheOthersInOrderWithAllTheirFields) {
    ParticleColumns columns;
    const float lives[] = {-1.f, 5.f, 6.f, 0.f, 7.f, 8.f, 9.f, -0.5f, 10.f};
    for (int id = 0; id < 9; ++id) columns.push(numbered(id, lives[id]));
    columns.removeDead();
    const int survivors[] = {1, 2, 4, 5, 6, 8};
    ASSERT_EQ(columns.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        for (std::size_t f = 0; f < ParticleColumns::kFieldCount; ++f) {
            const auto field = static_cast<ParticleColumns::Field>(f);
            const float expected =
                field == ParticleColumns::TimeToLive ? lives[survivors[i]] : survivors[i] * 100.f + f;
            EXPECT_EQ(columns.at(field, i), expected) << "particle " << i << " field " << f;
        }
    }
    // The lanes freed at the end never count as dead, however long they are aged.
    EXPECT_FALSE(age(columns, 4.f));
    EXPECT_TRUE(age(columns, 1.f));  // particle 1 (life 5) has run out now
}

// Whether every particle holds what `numbered` gave it, in the order of `ids`, with the lives
// in `lives` (by id).
void expectHolds(const ParticleColumns& columns, const std::vector<int>& ids,
                 const std::vector<float>& lives) {
    ASSERT_EQ(columns.size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        for (std::size_t f = 0; f < ParticleColumns::kFieldCount; ++f) {
            const auto field = static_cast<ParticleColumns::Field>(f);
            const float expected = field == ParticleColumns::TimeToLive ? lives[ids[i]] : ids[i] * 100.f + f;
            ASSERT_EQ(columns.at(field, i), expected)
                << "particle " << i << " (" << ids[i] << ") field " << f;
        }
    }
}

TEST(ParticleColumns, BirthsAndDeathsOfEveryAgeKeepTheOthersInOrder) {
    // Lives of one to six frames die in every order: the oldest, the youngest, some between,
    // several at once; now and then a burst outgrows the room reserved.
    ParticleColumns columns;
    columns.reserve(6);
    std::vector<int> ids;
    std::vector<float> lives;
    for (int frame = 0; frame < 300; ++frame) {
        const int births = frame % 50 == 49 ? 11 : 1;
        for (int b = 0; b < births; ++b) {
            const int id = static_cast<int>(lives.size());
            lives.push_back(static_cast<float>(1 + id * 7 % 6));
            columns.push(numbered(id, lives.back()));
            ids.push_back(id);
        }
        bool anyRunOut = false;
        for (int id : ids) anyRunOut |= (lives[id] -= 1.f) <= 0.f;
        EXPECT_EQ(age(columns, 1.f), anyRunOut) << "frame " << frame;
        columns.removeDead();
        std::vector<int> survivors;
        for (int id : ids)
            if (lives[id] > 0.f) survivors.push_back(id);
        ids = survivors;
        expectHolds(columns, ids, lives);
        if (HasFatalFailure()) return;
    }
}

TEST(ParticleColumns, ALifeRunsOutAtZeroAndNeverWhenNotANumber) {
    struct Case {
        float life;
        float dt;
        bool runsOut;
    } cases[] = {
        {1.f, 0.5f, false},
        {1.f, 1.f, true},
        {1.f, 2.f, true},
        {std::nanf(""), 1.f, false},
    };
    for (const Case& c : cases) {
        ParticleColumns columns;
        columns.push(numbered(1, 50.f));
        columns.push(numbered(2, c.life));
        EXPECT_EQ(age(columns, c.dt), c.runsOut) << c.life << " - " << c.dt;
        columns.removeDead();
        EXPECT_EQ(columns.size(), c.runsOut ? 1u : 2u);
    }
}

TEST(ParticleColumns, RatesOfChangeAreForgottenOnceEveryParticleIsGone) {
    ParticleColumns columns;
    Particle still;
    still.timeToLive = 1.f;
    columns.push(still);
    EXPECT_FALSE(columns.anyNonZero(ParticleColumns::DeltaAlpha));
    Particle fading = still;
    fading.deltaColor.a = -1.f;
    columns.push(fading);
    EXPECT_TRUE(columns.anyNonZero(ParticleColumns::DeltaAlpha));
    columns.truncate(1);
    EXPECT_TRUE(columns.anyNonZero(ParticleColumns::DeltaAlpha));  // some may still have it
    columns.clear();
    EXPECT_FALSE(columns.anyNonZero(ParticleColumns::DeltaAlpha));
    columns.push(still);
    EXPECT_FALSE(columns.anyNonZero(ParticleColumns::DeltaAlpha));
}

}  // namespace
