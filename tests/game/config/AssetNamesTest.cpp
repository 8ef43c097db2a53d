/*
 * Pins the lookups from a level to its boss and armature, from a boss to its death sound, and from
 * an enemy type to its skin. The sound is asked for with the boss type written in the table, not
 * with the result of the level lookup, so a wrong level mapping does not blur the sound check.
 */
#include <gtest/gtest.h>

#include "game/config/AssetNames.h"

// Each level ends with the boss whose armature the loading of that level registers.
TEST(AssetNames, LevelsMeetTheBossTheirArmatureBelongsTo) {
    // Two boss types can share an armature and a sound, as 1009 and 1010 do on levels 1 and 9.
    // Levels 0 and 17 have no boss: they must give type 0 and empty names.
    struct Case {
        int level;
        int boss;
        const char* armature;
        const char* deathSound;
    } cases[] = {
        {1, 1009, "animation/boss-nvpaoshou/boss-nvpaoshou", "Music/Music_BossNvQiangDead.ogg"},
        {9, 1010, "animation/boss-nvpaoshou/boss-nvpaoshou", "Music/Music_BossNvQiangDead.ogg"},
        {2, 1001, "animation/boss1/kaijia", "Music/Music_BossKuiJiaDead.ogg"},
        {10, 1002, "animation/boss1/kaijia", "Music/Music_BossKuiJiaDead.ogg"},
        {3, 1011, "animation/boss-siyan/boss-siyan", "Music/Music_BossYanJingDead.ogg"},
        {4, 1003, "animation/boss2/boss-siling", "Music/Music_BossKuLouDead.ogg"},
        {5, 1013, "animation/boss-yizhi/boss-yizhi", "Music/Music_BossYiZhiDead.ogg"},
        {6, 1005, "animation/boss3/renzheboss-2", "Music/Music_BossRenZheDead.ogg"},
        {7, 1015, "animation/boss-haidao/boss-haidao", "Music/Music_BossShuangQiangDead.ogg"},
        {16, 1008, "animation/boss4/boss-meinv", "Music/Music_BossHaiShenDead.ogg"},
        {0, 0, "", ""},
        {17, 0, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(assetnames::bossTypeOfLevel(c.level), c.boss) << c.level;
        EXPECT_EQ(assetnames::bossArmaturePathOfLevel(c.level), c.armature) << c.level;
        EXPECT_EQ(assetnames::bossDeathSound(c.boss), c.deathSound) << c.level;
    }
}

TEST(AssetNames, EnemySkinsAreArmaturesOrFrames) {
    for (int type : {2, 3, 4, 5, 8, 9, 10, 15, 20, 21, 22, 23, 24, 25, 26}) {
        EXPECT_TRUE(assetnames::isArmatureEnemyType(type)) << type;
    }
    for (int type : {1, 6, 7, 11, 12, 13, 14, 16, 19, 27, 1001})
        EXPECT_FALSE(assetnames::isArmatureEnemyType(type)) << type;
    // The path ends in the type number, so type 2 with "0.png" added reads plane_20.png; that is
    // not the skin of type 20.
    EXPECT_EQ(assetnames::enemyArmaturePath(2) + "0.png", "plane/armat/plane_2/plane_20.png");
    EXPECT_EQ(assetnames::enemyFrameName(16), "plane_16.png");
}
