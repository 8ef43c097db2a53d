/*
 * Checks the lightning buff from pickup to end, and the list in which a plane's BuffManager keeps
 * its buffs. A yellow power-up carries the buff in its reward; when the plane touches it, the buff
 * starts, joins the manager and shows a NewLightingLayer on the battle layer. The tests step the
 * battle forward and then read the layer and the manager, which must agree on whether a buff is
 * running. The card has to be stored before a power-up is made, since it decides the buff put in
 * the reward.
 */
#include <gtest/gtest.h>

#include "game/drops/BaseBuff.h"
#include "game/drops/BuffManager.h"
#include "game/drops/DropYellowWp.h"
#include "game/effects/NewLightingLayer.h"
#include "game/persistence/NewDataMgr.h"
#include "tests/game/drops/DropsFixture.h"

using engine::Vec2;

class BuffTest : public DropsFixture {
protected:
    static NewLightingLayer* lightingLayer() {
        return dynamic_cast<NewLightingLayer*>(battle()->getChildByTag(BaseBuff::kLightingLayerTag));
    }
    // Counts by type, since a lookup by tag returns a single child and would hide a second layer.
    static std::size_t lightingLayers() {
        std::size_t n = 0;
        for (engine::Node* child : battle()->getChildren())
            n += dynamic_cast<NewLightingLayer*>(child) != nullptr;
        return n;
    }

    // A yellow power-up carrying a buff, collected by the plane at once.
    void collectBuff(MainPlane* plane, const BuffStruct& buff) {
        // The factory sets a buff from the stored card, so the wanted one is written over it
        // before any frame runs.
        WpDrops* drop = factory()->DropWithYellowWp(plane->getPosition());
        drop->getReward().setBuff(buff);
        still(drop)->setPosition(plane->getPosition());
    }
};

TEST_F(BuffTest, ALightningBuffLastsItsTimeAfterAOneSecondStart) {
    const struct {
        BuffId id;
        float duration;
        int links;
    } cases[] = {{BuffId_Lighting1, 5.f, 1}, {BuffId_Lighting2, 8.f, 2}, {BuffId_Lighting3, 10.f, 3}};
    store()->setOptionRoleId(1);
    store()->setOptionCardInfo(3, 4, 1);
    for (const auto& c : cases) {
        MainPlane* plane = placePlane(Vec2(360, 300));
        collectBuff(plane, {c.id, c.duration});
        step(3);
        EXPECT_TRUE(plane->getBuffManager().isBuffActive(c.id));
        ASSERT_EQ(lightingLayers(), 1u);
        ASSERT_NE(lightingLayer(), nullptr);
        EXPECT_EQ(lightingLayer()->getLinks(), c.links);
        // 2.16 x -500 shared over 24 strikes.
        EXPECT_EQ(lightingLayer()->getHurts(), -45);
        // For 5 seconds this stands at about 5.75, before the end at 1 + 5 = 6; the next 0.3
        // passes it.
        stepSeconds(c.duration + 0.75f);
        EXPECT_NE(lightingLayer(), nullptr) << c.id;
        stepSeconds(0.3f);
        EXPECT_EQ(lightingLayer(), nullptr) << c.id;
        EXPECT_FALSE(plane->getBuffManager().isBuffActive(c.id));
        removePlane();
    }
}

TEST_F(BuffTest, ASecondPickupRestartsTheRunningBuff) {
    MainPlane* plane = placePlane(Vec2(360, 300));
    collectBuff(plane, {BuffId_Lighting2, 8.f});
    stepSeconds(3.f);
    collectBuff(plane, {BuffId_Lighting2, 8.f});
    step(1);
    EXPECT_EQ(lightingLayers(), 1u);
    EXPECT_EQ(plane->getBuffManager().getBuffs().size(), 1u);
    // Eight seconds from the second pickup, not eight more than the first had left.
    stepSeconds(7.8f);
    // This is 10.8 seconds after the first pickup, which alone would have ended at 1 + 8 = 9.
    EXPECT_NE(lightingLayer(), nullptr);
    stepSeconds(0.4f);
    EXPECT_EQ(lightingLayer(), nullptr);
    EXPECT_TRUE(plane->getBuffManager().getBuffs().empty());
}

TEST_F(BuffTest, NoBuffStartsWithoutAPlaneAfterTheBossOrWhileRewardsDoNotCount) {
    const struct {
        bool plane, bossDead, rewardValid;
    } cases[] = {{false, false, true}, {true, true, true}, {true, false, false}};
    for (const auto& c : cases) {
        data()->setIsBossDead(c.bossDead);
        data()->setIsRewardValid(c.rewardValid);
        WpDrops* drop = factory()->DropWithYellowWp(Vec2(600, 1000));
        drop->getReward().setBuff({BuffId_Lighting1, 5.f});
        // The reference keeps the pickup alive once it leaves the layer, so isRemoved can still be
        // read.
        engine::RefPtr<DropGold> kept(still(drop));
        // The plane stands about 1030 away, far beyond the power-up's magnet, so only the touch
        // made by hand can collect it.
        MainPlane* plane = c.plane ? placePlane(Vec2(100, 100)) : nullptr;
        // The touch of a plane, whether or not one is still there.
        BasePro touch;
        touch.setHurts(-1);
        touch.setMyId(UnitId_MainPlane);
        drop->ChangeProperty(touch);
        step(3);
        EXPECT_TRUE(kept->isRemoved());
        EXPECT_EQ(lightingLayers(), 0u);
        if (plane) {
            EXPECT_TRUE(plane->getBuffManager().getBuffs().empty());
            removePlane();
        }
    }
}

TEST_F(BuffTest, TheYellowLightningCardSetsTheBuffOfItsStar) {
    const struct {
        int card, star;
        BuffId id;
        float duration;
    } cases[] = {{4, 1, BuffId_Lighting1, 5.f}, {4, 2, BuffId_Lighting1, 5.f},  {7, 3, BuffId_Lighting2, 8.f},
                 {1, 4, BuffId_Lighting2, 8.f}, {4, 5, BuffId_Lighting3, 10.f}, {3, 5, BuffId_None, 0.f},
                 {5, 5, BuffId_None, 0.f},      {4, 0, BuffId_None, 0.f}};
    // Cards 1, 4 and 7 give the buff, and the star picks its strength: 1 and 2 the first, 3 and 4
    // the second, 5 the third, 0 none.
    for (const auto& c : cases) {
        store()->setOptionCardInfo(3, c.card, c.star);
        WpDrops* drop = factory()->DropWithYellowWp(Vec2(360, 600));
        EXPECT_EQ(drop->getReward().getBuff().id, c.id) << c.card << " star " << c.star;
        EXPECT_FLOAT_EQ(drop->getReward().getBuff().duration, c.duration) << c.card << " star " << c.star;
        drop->removeFromParent();
    }
    data()->setIsBossDead(true);
    store()->setOptionCardInfo(3, 4, 5);
    EXPECT_EQ(factory()->DropWithYellowWp(Vec2(360, 600))->getReward().getBuff().id, BuffId_None);
}

TEST_F(BuffTest, DeletingForgetsTheFirstBuffOfTheIdAndKeepsTheOrder) {
    BuffManager manager;
    std::vector<engine::RefPtr<BaseBuff>> buffs;
    for (BuffId id : {6, 7, 6, 8}) {
        buffs.emplace_back(BaseBuff::create(nullptr));
        buffs.back()->ActiveBuff(id, 1.f);
        manager.addBuff(buffs.back().get());
    }
    // Removal goes by id, not by pointer: the list is 6, 7, 6, 8, and passing the third buff drops
    // the first 6, leaving the third in place.
    manager.DelBuff(buffs[2].get());
    ASSERT_EQ(manager.getBuffs().size(), 3u);
    EXPECT_EQ(manager.getBuffs()[0], buffs[1].get());
    EXPECT_EQ(manager.getBuffs()[1], buffs[2].get());
    EXPECT_EQ(manager.getBuffs()[2], buffs[3].get());
    EXPECT_TRUE(manager.isBuffActive(6));
    // The first buff has already left the list, yet its id still matches the remaining 6, which
    // goes now.
    manager.DelBuff(buffs[0].get());
    EXPECT_FALSE(manager.isBuffActive(6));
    EXPECT_TRUE(manager.isBuffActive(7));
}
