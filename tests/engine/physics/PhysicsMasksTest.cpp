// Who reports a contact with whom and who bounces off whom, for the unit kinds of the battle.
#include <cstdint>

#include "PhysicsFixture.h"

namespace engine::test {
namespace {

// A pair is allowed only when both sides agree: the mask of each must share a bit with the
// category of the other. This holds for contactTest, which decides reporting, and separately for
// collision, which decides pushing.
struct UnitMasks {
    const char* name;
    std::uint32_t category, collision, contactTest;
};

const UnitMasks kWall{"Wall", 0x1000000, 0x10100020, 0x10100020};
// The category has the lowest bit of every hex digit set, so it meets most kinds, but not 0x20.
// That is why kBouncingEnemyBullet goes unreported here although its own contactTest shares
// 0x1000100 with the edge.
const UnitMasks kScreenEdge{"ScreenEdge", 0x11111111, 0, 0x11111111};
const UnitMasks kPlayerPlane{"PlayerPlane", 0x100, 0, 0x111021};
const UnitMasks kEnemyPlane{"EnemyPlane", 0x10000, 0, 0x10000110};
// Same category as the other enemy planes, but with an empty contactTest it reports nothing, even
// against a bullet that asks for 0x10000.
const UnitMasks kIdleBoss{"IdleBoss", 0x10000, 0, 0};
const UnitMasks kFightingBoss{"FightingBoss", 0x10000, 0x10000010, 0x10000110};
const UnitMasks kPlayerBullet{"PlayerBullet", 0x10, 0, 0x10001};
const UnitMasks kEnemyBullet{"EnemyBullet", 0x1000, 0, 0x10000101};
const UnitMasks kPushingEnemyBullet{"PushingEnemyBullet", 0x1000, 0x10000101, 0x10000101};
const UnitMasks kBouncingEnemyBullet{"BouncingEnemyBullet", 0x20, 0x1000000, 0x1000100};
const UnitMasks kDart{"Dart", 0x10000000, 0x11000002, 0x11011002};
const UnitMasks kDrop{"Drop", 0x100000, 0x100, 0x100};
const UnitMasks kScatteredPickup{"ScatteredPickup", 0x100000, 0x1000000, 0x1000000};
const UnitMasks kScreenClear{"ScreenClear", 0x110, 0, 0x11021};
const UnitMasks kDashShield{"DashShield", 0x110, 0x11021, 0x11021};
const UnitMasks kSkillArea{"SkillArea", 0x10, 0, 0x10001};
// Not a unit of the battle: pushing without reporting is allowed too.
const UnitMasks kSilentA{"SilentA", 0x1, 0x2, 0};
// Each one's collision mask names the other's category while both contactTest masks are 0, so the
// pair bounces and no contact is heard.
const UnitMasks kSilentB{"SilentB", 0x2, 0x1, 0};

// The expected results hold for the pair in either order, since the test swaps mover and still
// body.
struct PairCase {
    UnitMasks a, b;
    bool reports;
    bool bounces;
};

class PhysicsMasksTest : public PhysicsFixture, public ::testing::WithParamInterface<PairCase> {
protected:
    // `still` waits at (0, y); `mover` flies through it from the left unless pushed back.
    Node* fly(const UnitMasks& mover, const UnitMasks& still, float y) {
        // The height becomes part of both node names, such as "still500" and "mover500", so a
        // recorded contact tells which lane it came from.
        std::string lane = std::to_string(static_cast<int>(y));
        PhysicsBody* wall = PhysicsBody::createBox(Size(40, 40));
        wall->setDynamic(false);
        apply(wall, still);
        addBody("still" + lane, wall, Vec2(0, y));
        PhysicsBody* body = PhysicsBody::createCircle(10);
        apply(body, mover);
        // At 600 units per second the mover covers 10 per step. Its rim meets the box when its
        // centre is at x -30, after about 7 of the 30 steps; unhindered it ends at x 200.
        body->setVelocity(Vec2(600, 0));
        return addBody("mover" + lane, body, Vec2(-100, y));
    }
    static void apply(PhysicsBody* body, const UnitMasks& m) {
        body->setCategoryBitmask(m.category);
        body->setCollisionBitmask(m.collision);
        body->setContactTestBitmask(m.contactTest);
    }
};

TEST_P(PhysicsMasksTest, ReportsAndBouncesAsTheMasksSayWhicheverMoves) {
    const PairCase& c = GetParam();
    listen();
    // Two lanes far apart: in one the first kind moves, in the other the second.
    Node* aMoving = fly(c.a, c.b, 0);
    Node* bMoving = fly(c.b, c.a, 500);
    steps(30);
    int laneA = 0, laneB = 0;
    // A contact without "500" in its names belongs to the lane at height 0. Counting the lanes
    // apart catches a pair that is reported twice in one and not at all in the other.
    for (const std::string& contact : contacts) (contact.find("500") == std::string::npos ? laneA : laneB)++;
    EXPECT_EQ(laneA, c.reports ? 1 : 0);
    EXPECT_EQ(laneB, c.reports ? 1 : 0);
    // Passing through ends far right of the still body; bouncing ends left of it.
    EXPECT_EQ(aMoving->getPositionX() < 0.f, c.bounces) << aMoving->getPositionX();
    EXPECT_EQ(bMoving->getPositionX() < 0.f, c.bounces) << bMoving->getPositionX();
}

// Several pairs agree on one side only and must count as refused. For kPushingEnemyBullet against
// kDart, 0x10000101 & 0x10000000 is set but 0x11000002 & 0x1000 is 0, so they pass through each
// other; both contactTest masks do match, so the contact is still reported.
INSTANTIATE_TEST_SUITE_P(
    BattleUnits, PhysicsMasksTest,
    ::testing::Values(
        PairCase{kPlayerBullet, kEnemyPlane, true, false},
        PairCase{kPlayerBullet, kFightingBoss, true, false}, PairCase{kPlayerBullet, kIdleBoss, false, false},
        PairCase{kPlayerBullet, kEnemyBullet, false, false}, PairCase{kSkillArea, kEnemyPlane, true, false},
        PairCase{kEnemyBullet, kPlayerPlane, true, false}, PairCase{kEnemyBullet, kDart, true, false},
        PairCase{kEnemyBullet, kEnemyPlane, false, false}, PairCase{kEnemyBullet, kDashShield, true, false},
        PairCase{kPushingEnemyBullet, kDashShield, true, true},
        PairCase{kPushingEnemyBullet, kPlayerPlane, true, false},
        PairCase{kPushingEnemyBullet, kDart, true, false}, PairCase{kScreenClear, kEnemyPlane, true, false},
        PairCase{kScreenClear, kEnemyBullet, true, false}, PairCase{kPlayerPlane, kEnemyPlane, true, false},
        PairCase{kPlayerPlane, kWall, false, false}, PairCase{kDrop, kPlayerPlane, true, false},
        PairCase{kDrop, kWall, false, false}, PairCase{kDrop, kDrop, false, false},
        PairCase{kScatteredPickup, kWall, true, true}, PairCase{kBouncingEnemyBullet, kWall, true, true},
        PairCase{kBouncingEnemyBullet, kPlayerPlane, true, false},
        PairCase{kBouncingEnemyBullet, kScreenEdge, false, false}, PairCase{kDart, kWall, true, true},
        PairCase{kDart, kDart, true, true}, PairCase{kDart, kFightingBoss, true, false},
        PairCase{kEnemyPlane, kScreenEdge, true, false}, PairCase{kIdleBoss, kScreenEdge, false, false},
        PairCase{kWall, kScreenEdge, true, false}, PairCase{kSilentA, kSilentB, false, true}),
    [](const ::testing::TestParamInfo<PairCase>& info) {
        // GoogleTest wants unique names of letters, digits and underscores, so a new pair must not
        // repeat the two names of an existing one in the same order.
        return std::string(info.param.a.name) + "_" + info.param.b.name;
    });

}  // namespace
}  // namespace engine::test
