/*
 * Checks how the factory turns barrage entries into weapons, first one entry at a time and then
 * through the description string that arms a plane. The second test is one running scenario on a
 * single plane: arm it, add a weapon, let it fire, then strip it, so each count depends on the
 * steps before it. Weapons are read back from the plane's holder node, and shots from the
 * fixture's launch recorder.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "game/planes/EnemyPlaneController.h"
#include "game/weapons/CrossEditorWeapon.h"
#include "game/weapons/NormalEditorWeapon.h"
#include "game/weapons/ScatterEditorWeapon.h"
#include "game/weapons/StrafeEditorWeapon.h"
#include "tests/game/weapons/BarrageFixture.h"

using engine::Vec2;

class BarrageFactoryTest : public BarrageFixture {
protected:
    // Keeps the order of the holder's children, which the tests index by. A plane without a holder
    // gives an empty list, just as an empty holder does.
    std::vector<EditorWeapon*> weaponsOf(const engine::Node* plane) const {
        std::vector<EditorWeapon*> found;
        if (const engine::Node* holder = EditorWeaponFactory::getWeaponHolder(plane))
            for (engine::Node* child : holder->getChildren())
                if (EditorWeapon* weapon = dynamic_cast<EditorWeapon*>(child)) found.push_back(weapon);
        return found;
    }
};

TEST_F(BarrageFactoryTest, EachBarrageTypeMakesItsWeapon) {
    struct Case {
        int type;
        const std::type_info* kind;  // null: no weapon
    };
    const Case cases[] = {
        {0, &typeid(NormalEditorWeapon)},
        {1, &typeid(ScatterEditorWeapon)},
        {2, &typeid(StrafeEditorWeapon)},
        {3, &typeid(CrossEditorWeapon)},
        {4, nullptr},
        {-1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The fixture's entry() expects parsing to log no warning, so types 4 and -1 must pass as
        // data and be refused only by the factory.
        WeaponInfoObj* made =
            entry(R"({"barrageType":)" + std::to_string(c.type) +
                  R"(,"fireSpeed":250,"fireAngle":30,"bulletNumber":3,"waitDuration":1.5})");
        EditorWeapon* weapon = EditorWeaponFactory::createWeaponWithType(made, true, false, true);
        if (!c.kind) {
            EXPECT_EQ(weapon, nullptr);
            continue;
        }
        ASSERT_NE(weapon, nullptr);
        // typeid on the object compares the exact class, so a subclass of the expected weapon
        // would fail here.
        EXPECT_EQ(typeid(*weapon), *c.kind);
        EXPECT_TRUE(weapon->getIsOneTime());
        EXPECT_FALSE(weapon->getCouldChangeGold());
        EXPECT_TRUE(weapon->getIsDriven());
        EXPECT_EQ(weapon->getEntry(), made);
        // Angles run clockwise from up, so 90 is right and 180 is down. The entry's fireAngle of
        // 30 is not added to the angle passed in.
        EXPECT_NEAR(weapon->getVelocityFromAngle(90).x, 250.f, 0.01f);
        EXPECT_NEAR(weapon->getVelocityFromAngle(180).y, -250.f, 0.01f);
    }
    EXPECT_EQ(EditorWeaponFactory::createWeaponWithType(nullptr, false, false, false), nullptr);
}

// A barrage list arms the plane with one weapon per entry of each barrage it names, in a holder
// node of its own; movement behaviours and unknown barrages give none.
TEST_F(BarrageFactoryTest, ABarrageListArmsThePlane) {
    EnemyPlaneController* runner = EnemyPlaneController::getInstance();
    WeaponInfoObjList* plain = runner->getWeaponConfigDataFromId("101");
    WeaponInfoObjList* twin = runner->getWeaponConfigDataFromId("304");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(twin, nullptr);
    // The two entries account for two of the three weapons counted below and are indexed there.
    ASSERT_EQ(twin->entries.size(), 2u);

    engine::Node* plane = engine::Node::create();
    plane->setPosition(Vec2(360, 1000));
    battle()->addChild(plane);
    // Records are split by # and fields by commas: the second field is the barrage id, the fifth
    // and sixth the weapon's offset, and the seventh the aim flag, which is 0 when left out.
    EditorWeaponFactory::createAndAddWeapon(
        plane, "0,101,0,0,20,-30,1#0,10001,0,0,0,0#0,nosuch,0,0#0,304,0,0,-5,0", false);
    // The unknown id is logged and skipped, and the 304 record after it still arms the plane.
    EXPECT_TRUE(warned("nosuch"));
    engine::Node* holder = plane->getChildByTag(EditorWeaponFactory::kWeaponHolderTag);
    ASSERT_NE(holder, nullptr);
    const std::vector<EditorWeapon*> weapons = weaponsOf(plane);
    ASSERT_EQ(weapons.size(), 3u);
    EXPECT_EQ(weapons[0]->getName(), "101");
    EXPECT_EQ(weapons[0]->getEntry(), plain->entries[0].get());
    EXPECT_EQ(weapons[0]->getPosition(), Vec2(20, -30));
    EXPECT_EQ(weapons[0]->getAimFlag(), 1);
    EXPECT_TRUE(weapons[0]->getCouldChangeGold());
    EXPECT_FALSE(weapons[0]->getIsOneTime());
    EXPECT_FALSE(weapons[0]->getIsDriven());
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(weapons[i]->getName(), "304");
        EXPECT_EQ(weapons[i]->getEntry(), twin->entries[i - 1].get());
        EXPECT_EQ(weapons[i]->getPosition(), Vec2(-5, 0));
        EXPECT_EQ(weapons[i]->getAimFlag(), 0);
    }

    // One more description goes into the same holder; it fires on its own clock.
    EditorWeaponFactory::createWeaponWithString(plane, "0,101,0,0,0,0", true);
    // A second holder would make this 2.
    EXPECT_EQ(plane->getChildrenCount(), 1u);
    ASSERT_EQ(weaponsOf(plane).size(), 4u);
    EXPECT_TRUE(weaponsOf(plane)[3]->getIsOneTime());
    step(2);
    EXPECT_FALSE(launches->of(plain->entries[0].get()).empty());

    // The one-time weapon has fired its group and gone. Weapons stop by barrage id, or all at
    // once.
    EditorWeaponFactory::removeWeaponsOfBarrage(plane, "304");
    // Of four weapons, the spent one-time weapon and the two of 304 are gone, which leaves the
    // first.
    ASSERT_EQ(weaponsOf(plane).size(), 1u);
    EXPECT_EQ(weaponsOf(plane)[0]->getName(), "101");
    EditorWeaponFactory::removeAllWeapons(plane);
    EXPECT_TRUE(weaponsOf(plane).empty());
    // The sweeps were in the middle of a group of 0.06 s shots.
    auto sweepShots = [&] {
        return launches->of(twin->entries[0].get()).size() + launches->of(twin->entries[1].get()).size();
    };
    // Shots must have been fired before the removal, or an unchanged count would prove nothing.
    // The half second that follows has room for about eight more 0.06 s gaps.
    const std::size_t fired = sweepShots();
    EXPECT_GT(fired, 0u);
    stepSeconds(0.5f);
    EXPECT_EQ(sweepShots(), fired);
}
