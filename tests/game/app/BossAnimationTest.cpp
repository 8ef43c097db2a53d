/*
 * Checks which boss armature each level registers with the shared armature manager. The manager is
 * emptied before each level is loaded, so what it then holds comes from that level alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/armature/ArmatureDataManager.h"
#include "game/app/DrawSpriteUtil.h"
#include "tests/game/support/GameFixture.h"

class BossAnimationTest : public GameFixture {};

// Each level registers its boss's armature, the two stages of a boss sharing one; levels
// outside 1 to 16 register none.
TEST_F(BossAnimationTest, EachLevelRegistersItsBossArmature) {
    engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
    // The order matters: level n expects entry (n - 1) % 8, so levels 1 and 9 share the first name
    // and 8 and 16 the last.
    const char* const names[] = {"boss-nvpaoshou", "kaijia",       "boss-siyan",  "boss-siling",
                                 "boss-yizhi",     "renzheboss-2", "boss-haidao", "boss-meinv"};
    const auto registered = [&] {
        int n = 0;
        for (const char* name : names) n += armatures->getArmatureData(name) != nullptr;
        return n;
    };
    for (int level : {0, 17, -1}) {
        armatures->removeAll();
        DrawSpriteUtil::addBossAnimationWithLevel(level);
        EXPECT_EQ(registered(), 0) << level;
    }
    for (int level = 1; level <= 16; ++level) {
        SCOPED_TRACE(level);
        armatures->removeAll();
        DrawSpriteUtil::addBossAnimationWithLevel(level);
        // The count rules out extra armatures; the next check rules out the wrong one.
        EXPECT_EQ(registered(), 1);
        EXPECT_TRUE(armatures->getArmatureData(names[(level - 1) % 8]));
    }
    armatures->removeAll();
}
