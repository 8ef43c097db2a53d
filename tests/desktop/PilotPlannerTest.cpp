#include <gtest/gtest.h>

#include <cmath>

#include "PilotPlanner.h"

namespace {

using engine::Vec2;
using Thing = PilotView::Thing;

constexpr float kStep = 22.f;

PilotView open(Vec2 plane) {
    PilotView view;
    view.plane = plane;
    view.bounds = engine::Rect(30, 128, 660, 1088);
    return view;
}

Thing thing(Vec2 at, Vec2 velocity = Vec2(), float radius = 10.f) {
    Thing t;
    t.at = at;
    t.velocity = velocity;
    t.radius = radius;
    return t;
}

Thing enemy(float x, float y, int health) {
    Thing t = thing(Vec2(x, y), Vec2(), 40);
    t.health = health;
    return t;
}

float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Where the plane ends up after following the planner for `frames` frames, the threats moving on.
PilotView fly(PilotView view, int frames, int& hitOn) {
    hitOn = -1;
    for (int f = 0; f < frames; ++f) {
        const PilotDecision d = planPilotMove(view, kStep);
        Vec2 step = d.target - view.plane;
        const float len = std::hypot(step.x, step.y);
        if (len > kStep) step = step * (kStep / len);
        view.plane = view.plane + step;
        for (Thing& t : view.threats) {
            t.at = t.at + t.velocity;
            if (hitOn < 0 && distance(t.at, view.plane) < t.radius + view.planeRadius) hitOn = f;
        }
    }
    return view;
}

}  // namespace

// With nothing to fear the plane settles low on the screen, under the lowest enemy above it, or
// goes for a pickup close by.
TEST(PilotPlannerTest, CalmFlightGoesHomeUnderTheEnemyOrToAPickup) {
    int hit = 0;
    PilotView alone = fly(open(Vec2(360, 700)), 60, hit);
    EXPECT_NEAR(alone.plane.y, 128 + 140, 2);
    EXPECT_NEAR(alone.plane.x, 360, 2);

    const struct {
        const char* name;
        std::vector<Thing> enemies;
        float x;
    } hunts[] = {
        {"the lowest of equals on the screen",
         {enemy(600, 1000, 50), enemy(150, 800, 50), enemy(500, 1300, 50)},
         150},
        {"the toughest", {enemy(500, 1000, 900), enemy(150, 800, 50), enemy(600, 1300, 5000)}, 500},
        {"none below the plane", {enemy(600, 200, 900)}, 360},
    };
    for (const auto& hunt : hunts) {
        PilotView hunting = open(Vec2(360, 268));
        hunting.enemies = hunt.enemies;
        hunting = fly(hunting, 60, hit);
        EXPECT_NEAR(hunting.plane.x, hunt.x, 2) << hunt.name;
    }

    PilotView collecting = open(Vec2(360, 268));
    collecting.enemies = {thing(Vec2(150, 800))};
    collecting.pickups = {thing(Vec2(560, 420)), thing(Vec2(360, 1000))};
    const PilotDecision d = planPilotMove(collecting, kStep);
    EXPECT_GT(d.target.x, 360) << "the pickup within reach comes first";
    EXPECT_GT(d.target.y, 268);
}

// Bullets aimed at the plane from above, across and at an angle are dodged for good, not just
// for the next frame, and the plane never leaves its box doing so.
TEST(PilotPlannerTest, BulletsOnCourseAreDodged) {
    const struct {
        const char* name;
        Vec2 plane;
        std::vector<Thing> threats;
    } cases[] = {
        {"one from above", Vec2(360, 268), {thing(Vec2(360, 520), Vec2(0, -9))}},
        {"into a corner", Vec2(40, 140), {thing(Vec2(40, 400), Vec2(0, -9), 20)}},
        {"a row from above",
         Vec2(360, 268),
         {thing(Vec2(300, 600), Vec2(0, -7)), thing(Vec2(330, 600), Vec2(0, -7)),
          thing(Vec2(360, 600), Vec2(0, -7)), thing(Vec2(390, 600), Vec2(0, -7)),
          thing(Vec2(420, 600), Vec2(0, -7))}},
        {"across", Vec2(360, 268), {thing(Vec2(60, 268), Vec2(10, 0)), thing(Vec2(660, 300), Vec2(-10, 0))}},
        {"a fan",
         Vec2(360, 268),
         {thing(Vec2(360, 700), Vec2(-3, -8)), thing(Vec2(360, 700), Vec2(0, -8.5f)),
          thing(Vec2(360, 700), Vec2(3, -8))}},
    };
    for (const auto& c : cases) {
        PilotView view = open(c.plane);
        view.threats = c.threats;
        int hitOn = 0;
        const PilotView after = fly(view, 90, hitOn);
        EXPECT_EQ(hitOn, -1) << c.name;
        EXPECT_TRUE(after.bounds.containsPoint(after.plane)) << c.name;
    }
}

// Walled in, it says how soon it will be hit: the moment for a shield or the skill.
TEST(PilotPlannerTest, AnUnavoidableHitIsForeseen) {
    PilotView view = open(Vec2(360, 268));
    for (int i = 0; i < 24; ++i) {
        const float a = static_cast<float>(i) * 6.2831853f / 24;
        view.threats.push_back(thing(Vec2(360 + 90 * std::cos(a), 268 + 90 * std::sin(a)),
                                     Vec2(-6 * std::cos(a), -6 * std::sin(a)), 14));
    }
    const PilotDecision trapped = planPilotMove(view, kStep);
    EXPECT_LT(trapped.framesToContact, 12);
    EXPECT_EQ(planPilotMove(open(Vec2(360, 268)), kStep).framesToContact, PilotDecision::kNoContact);
}
