/*
 * Checks that shield and skill charges are credited when their pickup leaves the field, whether a
 * plane took it or it fell out. Each case notes the counts, the "+1" pictures and the glows first,
 * lets one pickup go and then compares the differences, because all cases share one HUD.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/drops/PickupEffects.h"
#include "game/effects/EffectsManager.h"
#include "game/planes/PlaneProtect.h"
#include "tests/game/drops/DropsFixture.h"

using engine::Vec2;

class ChargeTest : public DropsFixture {
protected:
    // How many "+1" pictures the HUD button shows.
    static int plusOnes(const char* button) {
        // A missing button gives -1 both times, which fails the later check for one more mark.
        engine::Node* node = hudNode(button);
        return node ? static_cast<int>(node->getChildrenCount()) : -1;
    }
    // How many bursts of light the effects layer shows.
    static int glows() {
        int count = 0;
        for (engine::Node* child : UIController::getInstance()->getEffectsLayer()->getChildren())
            count += child->getName() == pickupeffects::kGlowName;
        return count;
    }
};

TEST_F(ChargeTest, ChargesAreGrantedWhenTheyLeaveCollectedOrNot) {
    const struct {
        int item;
        bool collected;
        int shields, skills;
        const char* button;
    } cases[] = {
        {8, true, 1, 0, "ButtonHuDun"},
        {8, false, 1, 0, "ButtonHuDun"},
        {9, true, 0, 1, "ButtonDaZhao"},
        {9, false, 0, 1, "ButtonDaZhao"},
    };
    for (const auto& c : cases) {
        // Taking the plane away first gives the uncollected cases a field with nobody to pick
        // anything up.
        removePlane();
        // The last case's effects have gone.
        stepSeconds(0.6f);
        if (c.collected) placePlane(Vec2(360, 500));
        const int shields = hud()->getShields();
        const int skills = hud()->getSkills();
        const int marks = plusOnes(c.button);
        const int bursts = glows();
        DropGold* drop =
            factory()->createDropItem(Vec2(360, c.collected ? 500 : 30), c.item, DropMod_Pop, false, true);
        engine::RefPtr<DropGold> kept(still(drop));
        // At 1400 a second it falls 280 in the 0.2 seconds stepped, far past the 30 it starts at,
        // so it leaves uncollected.
        if (!c.collected) drop->getPhysicsBody()->setVelocity(Vec2(0, -1400));
        stepSeconds(0.2f);
        ASSERT_TRUE(kept->isRemoved()) << c.item << " " << c.collected;
        EXPECT_EQ(hud()->getShields(), shields + c.shields) << c.item << " " << c.collected;
        EXPECT_EQ(hud()->getSkills(), skills + c.skills) << c.item << " " << c.collected;
        EXPECT_EQ(hudText("AtlasLabelHudunNum"), std::to_string(shields + c.shields)) << c.item;
        EXPECT_EQ(hudText("AtlasLabelDazhaoNum"), std::to_string(skills + c.skills)) << c.item;
        EXPECT_EQ(plusOnes(c.button), marks + 1) << c.item << " " << c.collected;
        // The burst of light needs a plane to shine on.
        EXPECT_EQ(glows(), bursts + (c.collected ? 1 : 0)) << c.item;
    }
}

TEST_F(ChargeTest, ACollectedShieldRaisesOneOnAPlaneWithout) {
    MainPlane* plane = placePlane(Vec2(360, 500));
    // Starting without a shield is required, or the check at the end would pass without the
    // pickup.
    ASSERT_EQ(plane->getProtect(), nullptr);
    still(factory()->createDropItem(Vec2(360, 500), 8, DropMod_Pop, false, true));
    stepSeconds(0.2f);
    EXPECT_NE(plane->getProtect(), nullptr);
}
