/*
 * Fires barrage entries from simple carriers and checks when each bullet starts, where it starts
 * and which way it flies. A typical test builds an entry from JSON, arms a carrier with it, steps
 * the clock and reads the launches recorded for that entry. Since launches are looked up by entry,
 * cases in one battle do not mix even when an earlier weapon is still firing. Times count from the
 * frame in which the weapon was armed, and angles are clockwise degrees with 0 up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/battle/GameData.h"
#include "game/planes/EnemyPlaneController.h"
#include "game/planes/MainPlane.h"
#include "game/weapons/CrossEditorWeapon.h"
#include "game/weapons/NormalEditorWeapon.h"
#include "game/weapons/ScatterEditorWeapon.h"
#include "game/weapons/StrafeEditorWeapon.h"
#include "tests/game/weapons/BarrageFixture.h"

using engine::Vec2;

namespace {

// Shots fall on whole frames, so times may be off by two and a half frames, about 0.042 s. That is
// under half of the shortest shot gap timed here, 0.1 s, so a shot cannot pass for its neighbour.
constexpr float kFrameTolerance = 2.5f / 60.f;

// The bullets of each shot: launches grouped by frame.
std::vector<std::vector<Launch>> byShot(const std::vector<Launch>& launches) {
    std::vector<std::vector<Launch>> shots;
    for (const Launch& launch : launches) {
        // Only the last group is compared, which relies on launches being recorded in frame order.
        // Shots of one entry that fall in the same frame count as one, even from two weapons. No
        // group is ever left empty, so front() is valid.
        if (shots.empty() || shots.back().front().frame != launch.frame) shots.emplace_back();
        shots.back().push_back(launch);
    }
    return shots;
}

std::vector<float> sortedAngles(const std::vector<Launch>& shot, float relativeTo) {
    std::vector<float> angles;
    for (const Launch& launch : shot) {
        // The recorder's atan2 gives angles from -180 to 180, so a bullet flying at 195 is stored
        // as -165. Relative to 180 that is -345, which wraps to 15.
        float d = launch.angle - relativeTo;
        while (d > 180.f) d -= 360.f;
        while (d < -180.f) d += 360.f;
        angles.push_back(d);
    }
    // Sorting makes the comparison independent of the order in which a shot launches its bullets.
    std::sort(angles.begin(), angles.end());
    return angles;
}

// A plane whose track has a single leg, counting its re-arms.
class SingleLegPlane : public GunPlane {
public:
    static SingleLegPlane* create() {
        SingleLegPlane* plane = createUnit<SingleLegPlane>([](SingleLegPlane* p) { return p->init(); });
        plane->setCantContact();
        return plane;
    }
    bool getIsSingleLegTrack() const override { return true; }
    bool getIsShootPending() const override { return pending; }
    void setIsShootPending(bool on) override { pending = on; }
    // Only notes the frame and clears the flag. The base class is not called, so a re-arm leaves
    // the holder as the test set it up.
    void StartFire() override {
        pending = false;
        fireFrames.push_back(engine::Director::getInstance()->getTotalFrames());
    }
    // Set through setIsShootPending when a group ends and cleared by StartFire. While it is set, a
    // second weapon ending its group must not bring a second re-arm.
    bool pending = false;
    std::vector<std::uint64_t> fireFrames;
};

}  // namespace

class BarrageWeaponTest : public BarrageFixture {
protected:
    // The shot times of a weapon over a span, in seconds from when it was armed.
    std::vector<float> shotTimes(const std::string& json, float seconds, bool oneTime = false) {
        WeaponInfoObj* made = entry(json);
        engine::Node* owner = carrier(Vec2(360, 900));
        // Read before any stepping, so it is time zero for the wait as well as for the shots.
        const std::uint64_t armed = director()->getTotalFrames();
        arm(owner, made, oneTime);
        stepSeconds(seconds);
        std::vector<float> times;
        for (const std::vector<Launch>& shot : byShot(launches->of(made)))
            times.push_back(secondsAfter(armed, shot.front()));
        return times;
    }
};

TEST_F(BarrageWeaponTest, TheClockFiresGroupsOfShotsAfterItsWait) {
    struct Case {
        const char* what;
        const char* json;
        std::vector<float> times;
    };
    // The group gap runs from the start of a group, not from its last shot. In the first case the
    // group starts at 0.5, the next at 2.5, and its first shot comes 0.2 later, at 2.7. When a
    // group outlasts the gap, the next one starts a shot gap after the last shot: with shots up to
    // 1.5 it starts at 2.0 and fires at 2.5.
    const Case cases[] = {
        // The first shot goes as soon as the wait is over; each later group waits a shot gap
        // after it starts.
        {"three shots a group",
         R"({"fireCount":3,"fireGap":0.2,"barrageFireGap":2,"waitDuration":0.5,"bulletNumber":1})",
         {0.5f, 0.7f, 0.9f, 2.7f, 2.9f, 3.1f}},
        {"one shot a group, no gap",
         R"({"fireCount":1,"fireGap":0,"barrageFireGap":1.5,"bulletNumber":1})",
         {0.f, 1.5f, 3.f}},
        {"the group duration cuts a group short",
         R"({"fireCount":10,"fireGap":0.1,"barrageFireGap":3,"fireDuration":0.25,"bulletNumber":1})",
         // The later group's first shot gap counts towards its duration.
         {0.f, 0.1f, 0.2f, 3.1f, 3.2f}},
        {"a group that outlasts the group gap",
         R"({"fireCount":4,"fireGap":0.5,"barrageFireGap":1,"bulletNumber":1})",
         {0.f, 0.5f, 1.f, 1.5f, 2.5f, 3.f, 3.5f}},
        {"no shots per group", R"({"fireCount":0,"fireGap":0.1,"barrageFireGap":0.5,"bulletNumber":1})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The span ends before the outlasting case would fire again at 4.0, which is why its
        // second group shows only three shots.
        const std::vector<float> times = shotTimes(c.json, 3.6f);
        ASSERT_EQ(times.size(), c.times.size());
        for (std::size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(times[i], c.times[i], kFrameTolerance) << i;
    }
}

TEST_F(BarrageWeaponTest, AOneTimeWeaponFiresOneGroupAndGoes) {
    WeaponInfoObj* made = entry(R"({"fireCount":3,"fireGap":0.1,"barrageFireGap":0.5,"bulletNumber":2,
                                    "bulletAngle":10})");
    engine::Node* owner = carrier(Vec2(360, 900));
    // The reference keeps the weapon alive after it leaves its holder, so that its parent can
    // still be read.
    engine::RefPtr<EditorWeapon> weapon(arm(owner, made, true));
    stepSeconds(3.f);
    // Three shots of two bullets make six launches. Three seconds would hold several more groups
    // at a gap of 0.5 s, so the count also shows that no second group began.
    EXPECT_EQ(byShot(launches->of(made)).size(), 3u);
    EXPECT_EQ(launches->of(made).size(), 6u);
    EXPECT_EQ(weapon->getParent(), nullptr);
    EXPECT_EQ(EditorWeaponFactory::getWeaponHolder(owner)->getChildrenCount(), 0u);
}

// A plane on a single-leg track asks for one re-arm at the end of a group, however many of its
// weapons end one, and gets it when the group gap has run out.
TEST_F(BarrageWeaponTest, ASingleLegPlaneReArmsAfterTheGroupGap) {
    WeaponInfoObj* made = entry(R"({"fireCount":2,"fireGap":0.25,"barrageFireGap":1.5,"bulletNumber":1})");
    SingleLegPlane* plane = SingleLegPlane::create();
    plane->setPosition(Vec2(360, 900));
    battle()->addChild(plane);
    // arm() adds to a holder that must already exist, and this plane does not come from carrier(),
    // which would have made one.
    engine::Node* holder = EditorWeaponFactory::obtainWeaponHolder(plane);
    const std::uint64_t armed = director()->getTotalFrames();
    for (int i = 0; i < 2; ++i) arm(plane, made, true);
    // Both shots, at 0 and 0.25 s, are over by now, but the 1.5 s gap is not. The weapons have
    // already left the holder while the re-arm is still to come.
    stepSeconds(0.4f);
    EXPECT_TRUE(plane->pending);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    stepSeconds(2.f);
    // Two weapons ended a group, yet there is one re-arm.
    ASSERT_EQ(plane->fireFrames.size(), 1u);
    // The group began at 0 and its gap is 1.5 s.
    EXPECT_NEAR(static_cast<float>(plane->fireFrames[0] - armed) * kFrame, 1.5f, kFrameTolerance);
    EXPECT_FALSE(plane->pending);

    // A plain carrier and an ordinary plane never ask.
    GunPlane* ordinary = placePlane(Vec2(200, 900));
    EditorWeaponFactory::obtainWeaponHolder(ordinary);
    arm(ordinary, made, true);
    stepSeconds(2.f);
    // A group ending on another plane leaves this plane's count alone.
    EXPECT_EQ(plane->fireFrames.size(), 1u);
}

TEST_F(BarrageWeaponTest, NothingIsFiredWhileThePlayerIsDown) {
    WeaponInfoObj* made =
        entry(R"({"fireCount":1,"barrageFireGap":0.5,"waitDuration":0.3,"bulletNumber":1})");
    EnemyPlaneController* runner = EnemyPlaneController::getInstance();
    // Paused before the weapon is armed, so its whole wait falls under the pause at first.
    runner->mainPlaneDeathPause();
    const std::uint64_t armed = director()->getTotalFrames();
    arm(carrier(Vec2(360, 900)), made);
    stepSeconds(2.f);
    EXPECT_TRUE(launches->of(made).empty());
    runner->mainPlaneDeathResume();
    // After 2 s of pause the full 0.3 s wait still has to run, which puts the shot at 2.3. The
    // next group would start at 2.8, past the end at 2.5, so exactly one launch is expected.
    stepSeconds(0.5f);
    // The wait did not run down meanwhile.
    ASSERT_EQ(launches->of(made).size(), 1u);
    EXPECT_NEAR(secondsAfter(armed, launches->of(made).front()), 2.3f, kFrameTolerance);
}

// Fire direction: the fire angle turned with the owner, or aimed at the player (the bottom
// middle of the screen when there is no player plane), or the owner's rotation alone.
TEST_F(BarrageWeaponTest, EachGroupPicksItsDirection) {
    struct Case {
        const char* what;
        float fireAngle;
        bool follow;
        int aim;
        float ownerRotation, holderRotation;
        Vec2 fromTarget;  // where the owner is, seen from the player
        float angle;
    };
    // Unaimed, the angle is the fire angle plus the rotations of owner and holder: 170 + 30 = 200,
    // and 180 - 45 = 135. With the follow flag the fire angle of 120 is ignored. Aimed, the line
    // to the player is shifted by how far fire angle plus rotation differs from 180: a fire angle
    // of 200 on a line of 180 gives 200, while 0 on a plane turned by 180 stays on the line.
    const Case cases[] = {
        {"straight down", 180, false, 0, 0, 0, {0, 800}, 180},
        {"turned with the owner", 170, false, 0, 30, 0, {0, 800}, 200},
        {"turned with the holder", 180, false, 0, 0, -45, {0, 800}, 135},
        {"the owner's rotation alone", 120, true, 0, 30, 0, {0, 800}, 30},
        {"aimed from above", 180, false, 1, 0, 0, {0, 800}, 180},
        {"aimed from the upper left", 180, false, 1, 0, 0, {-400, 400}, 135},
        {"aimed from the right", 180, false, 1, 0, 0, {400, 0}, 270},
        {"aimed, turned plane", 0, false, 1, 180, 0, {0, 800}, 180},
        {"aimed, fire angle off the line", 200, false, 1, 0, 0, {0, 800}, 200},
    };
    const MainPlane* player = GameData::getInstance()->getMainPlane();
    // Taken once for all cases, so the expected angles hold only while the player stays where it
    // is.
    const Vec2 target = player ? player->convertToWorldSpaceAR(Vec2()) : Vec2(360, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fan of one bullet has no spread, so its flight shows the group's direction directly.
        WeaponInfoObj* made =
            entry(std::string(R"({"barrageType":1,"fireCount":1,"barrageFireGap":5,
            "fireSpeed":100,"bulletNumber":1,"fireAngle":)") +
                  std::to_string(c.fireAngle) + (c.follow ? R"(,"followWeaponFlag":true})" : "}"));
        engine::Node* owner = carrier(target + c.fromTarget, c.ownerRotation);
        EditorWeaponFactory::getWeaponHolder(owner)->setRotation(c.holderRotation);
        arm(owner, made, false, c.aim);
        // With no wait the first shot goes in the first frame, and the 5 s group gap keeps a
        // second one out.
        step(1);
        const std::vector<Launch> fired = launches->of(made);
        ASSERT_EQ(fired.size(), 1u);
        // Compared on the circle, because a flight at 270 is recorded as -90.
        EXPECT_LT(angleGap(fired[0].angle, c.angle), 0.05f) << fired[0].angle;
        owner->removeFromParent();
    }
}

TEST_F(BarrageWeaponTest, AFanSpreadsAroundTheDirection) {
    struct Case {
        int count;
        float spread;
        std::vector<float> angles;
    };
    // The fan is centred on the direction, with neighbours one bulletAngle apart. Four bullets at
    // 10 degrees span 30, from -15 to 15, so an even count has none on the line itself. Zero and
    // negative counts fire nothing.
    const Case cases[] = {
        {1, 10, {0}},
        {4, 10, {-15, -5, 5, 15}},
        {5, 10, {-20, -10, 0, 10, 20}},
        {2, 90, {-45, 45}},
        {0, 10, {}},
        {-3, 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        WeaponInfoObj* made =
            entry(R"({"barrageType":1,"fireCount":1,"barrageFireGap":5,"fireAngle":180,
            "fireSpeed":200,"bulletNumber":)" +
                  std::to_string(c.count) + R"(,"bulletAngle":)" + std::to_string(c.spread) + "}");
        engine::Node* owner = carrier(Vec2(300, 1000));
        // The weapon's offset of (10, -20) on an unturned owner at (300, 1000) puts the fire
        // position at (310, 980).
        arm(owner, made, false, 0, Vec2(10, -20));
        step(1);
        const std::vector<Launch> fired = launches->of(made);
        const std::vector<float> angles = sortedAngles(fired, 180);
        ASSERT_EQ(angles.size(), c.angles.size());
        for (std::size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], c.angles[i], 0.01f);
        for (const Launch& launch : fired) {
            // From the weapon on its owner, half a bullet lower; at the weapon's speed.
            const float half = launch.bullet->getContentSize().height * 0.5f;
            EXPECT_NEAR(launch.at.x, 310.f, 0.01f);
            EXPECT_NEAR(launch.at.y, 980.f - half, 0.01f);
            EXPECT_NEAR(launch.bullet->getLaunchVelocity().length(), 200.f, 0.01f);
        }
        owner->removeFromParent();
    }
}

TEST_F(BarrageWeaponTest, ARowStandsAcrossItsFlight) {
    struct Case {
        const char* what;
        int count;
        int aim;
        Vec2 fromTarget;
        // Offsets from the fire position, in steps of the spacing s (x) and of the y gap (y).
        std::vector<Vec2> steps;
        float angle;
    };
    // An odd row has one bullet at the fire position and pairs to either side; an even row starts
    // with a pair half a step out, already one y gap along. As these rows fly down, a negative y
    // step is forward, so the outer bullets start ahead of the inner ones.
    const Case cases[] = {
        {"odd", 3, 0, {0, 900}, {{0, 0}, {1, -1}, {-1, -1}}, 180},
        {"even", 4, 0, {0, 900}, {{0.5f, -1}, {-0.5f, -1}, {1.5f, -2}, {-1.5f, -2}}, 180},
        {"one", 1, 0, {0, 900}, {{0, 0}}, 180},
        {"none", 0, 0, {0, 900}, {}, 180},
        // Aimed to the right, the row turns a quarter counter-clockwise with its flight.
        {"aimed sideways", 3, 1, {-300, 0}, {{0, 0}, {1, -1}, {-1, -1}}, 90},
    };
    const MainPlane* player = GameData::getInstance()->getMainPlane();
    const Vec2 target = player ? player->convertToWorldSpaceAR(Vec2()) : Vec2(360, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WeaponInfoObj* made = entry(R"({"barrageType":0,"fireCount":1,"barrageFireGap":5,"fireAngle":180,
            "fireSpeed":100,"bulletGap":12,"bulletYGap":7,"bulletRule":{"resIndex":"3"},"bulletNumber":)" +
                                    std::to_string(c.count) + "}");
        engine::Node* owner = carrier(target + c.fromTarget);
        arm(owner, made, false, c.aim);
        step(1);
        const std::vector<Launch> fired = launches->of(made);
        ASSERT_EQ(fired.size(), c.steps.size());
        // An empty row has no bullet whose picture could be measured below.
        if (fired.empty()) continue;
        const engine::Size picture = fired[0].bullet->getContentSize();
        // The spacing is the gap between pictures plus one picture width, so bullets stand further
        // apart than bulletGap alone.
        const float s = 12.f + picture.width;
        const float half = picture.height * 0.5f;
        const Vec2 from = owner->getPosition();
        for (std::size_t i = 0; i < fired.size(); ++i) {
            // A quarter turn counter-clockwise takes (x, y) to (-y, x). The step (1, -1) is (s,
            // -7) when flying down and (7, s) when flying right, so the outer bullets are still
            // ahead.
            const Vec2 expected = c.aim ? from + Vec2(c.steps[i].y * -7.f, c.steps[i].x * s)
                                        : from + Vec2(c.steps[i].x * s, c.steps[i].y * 7.f);
            EXPECT_NEAR(fired[i].at.x, expected.x, 0.05f) << i;
            // The drop by half a picture stays on the y axis even when the row is turned.
            EXPECT_NEAR(fired[i].at.y, expected.y - half, 0.05f) << i;
            EXPECT_LT(angleGap(fired[i].angle, c.angle), 0.05f);
        }
        owner->removeFromParent();
    }
}

// The gap shrinks from "bulletGap" to "bulletMinGap" and grows back, a step a shot.
TEST_F(BarrageWeaponTest, TheRowBreathes) {
    WeaponInfoObj* made = entry(R"({"barrageType":0,"fireCount":6,"fireGap":0.1,"barrageFireGap":5,
        "fireAngle":180,"bulletNumber":2,"bulletGap":20,"bulletMinGap":10,"bulletGapAmplitude":5,
        "bulletRule":{"resIndex":"3"}})");
    arm(carrier(Vec2(360, 1000)), made);
    stepSeconds(0.8f);
    const std::vector<std::vector<Launch>> shots = byShot(launches->of(made));
    ASSERT_EQ(shots.size(), 6u);
    const float width = shots[0][0].bullet->getContentSize().width;
    // Each shot changes the gap by the amplitude of 5 and turns round at 10 and at 20. The sixth
    // shot is there to show the second turn.
    const float gaps[] = {20, 15, 10, 15, 20, 15};
    for (std::size_t i = 0; i < shots.size(); ++i) {
        ASSERT_EQ(shots[i].size(), 2u);
        // Two bullets stand half a step to either side, so their distance is one full step: the
        // gap plus a picture width. The absolute value leaves open which of them launches first.
        EXPECT_NEAR(std::fabs(shots[i][0].at.x - shots[i][1].at.x), gaps[i] + width, 0.05f) << i;
    }
}

TEST_F(BarrageWeaponTest, AStreamSweepsToItsLimitAndBack) {
    struct Case {
        const char* what;
        const char* json;
        std::vector<float> angles;  // relative to 180
    };
    // A sweep turns at its limit and again at its start: steps of 5 reach 30 on the seventh shot
    // and are back at 0 on the thirteenth. In the last case the first group ends on 0, so the next
    // one starts at 10, and its limit of 20 counted from there lets it reach 30.
    const Case cases[] = {
        {"there and back within one group",
         R"({"barrageType":2,"fireCount":16,"fireGap":0,"barrageFireGap":9,"fireAngle":180,
             "fireChangedAngle":5,"fireMaxAngle":30,"bulletNumber":1,"fireSpeed":100})",
         {0, 5, 10, 15, 20, 25, 30, 25, 20, 15, 10, 5, 0, 5, 10, 15}},
        {"no limit: each group starts over",
         R"({"barrageType":2,"fireCount":3,"fireGap":0.1,"barrageFireGap":0.5,"fireAngle":180,
             "fireChangedAngle":-10,"bulletNumber":1,"fireSpeed":100})",
         {0, -10, -20, 0, -10, -20}},
        // The sweep of a group is measured from where the group starts.
        {"a limit: the next group goes on from there",
         R"({"barrageType":2,"fireCount":5,"fireGap":0.1,"barrageFireGap":0.5,"fireAngle":180,
             "fireChangedAngle":10,"fireMaxAngle":20,"bulletNumber":1,"fireSpeed":100})",
         {0, 10, 20, 10, 0, 10, 20, 30, 20, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WeaponInfoObj* made = entry(c.json);
        engine::Node* owner = carrier(Vec2(360, 1000));
        arm(owner, made);
        stepSeconds(1.1f);
        const std::vector<Launch> fired = launches->of(made);
        // More launches than listed are allowed, since the third group of the case without a limit
        // is due to fire at 1.1 s, just as the span ends.
        ASSERT_GE(fired.size(), c.angles.size());
        for (std::size_t i = 0; i < c.angles.size(); ++i)
            EXPECT_LT(angleGap(fired[i].angle, 180.f + c.angles[i]), 0.05f) << i << ": " << fired[i].angle;
        owner->removeFromParent();
    }
}

TEST_F(BarrageWeaponTest, ChangingFansCycleThroughTheirCounts) {
    WeaponInfoObj* made = entry(R"({"barrageType":3,"fireCount":5,"fireGap":0.1,"barrageFireGap":9,
        "fireAngle":180,"fireSpeed":100,"bulletAngle":20,"bulletNumberList":"3,0,1,2","bulletNumber":7})");
    engine::RefPtr<EditorWeapon> weapon(arm(carrier(Vec2(360, 1000)), made));
    stepSeconds(0.6f);
    const std::vector<std::vector<Launch>> shots = byShot(launches->of(made));
    // The zero in the list is skipped, so the counts run 3, 1, 2 and start again with 3, 1. The
    // bulletNumber of 7 plays no part.
    const std::vector<std::vector<float>> fans = {{-20, 0, 20}, {0}, {-10, 10}, {-20, 0, 20}, {0}};
    ASSERT_EQ(shots.size(), fans.size());
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const std::vector<float> angles = sortedAngles(shots[i], 180);
        ASSERT_EQ(angles.size(), fans[i].size()) << i;
        for (std::size_t k = 0; k < angles.size(); ++k) EXPECT_NEAR(angles[k], fans[i][k], 0.01f);
    }
    // Releasing the weapon clears its counts. The reference held above keeps the object valid for
    // the check after it.
    weapon->releaseSelf();
    EXPECT_TRUE(static_cast<CrossEditorWeapon*>(weapon.get())->getBulletCounts().empty());

    // A list with no count fires nothing and says so.
    WeaponInfoObj* empty = entry(R"({"barrageType":3,"fireCount":2,"barrageFireGap":9,"bulletAngle":20,
        "bulletNumberList":"0,0","bulletNumber":3})");
    // The bulletNumber of 3 does not stand in for the missing counts. entry() has already checked
    // that parsing logs no warning, so the one expected below comes from the weapon's side.
    arm(carrier(Vec2(360, 1000)), empty);
    stepSeconds(0.5f);
    EXPECT_TRUE(launches->of(empty).empty());
    EXPECT_TRUE(warned("0,0"));
}
