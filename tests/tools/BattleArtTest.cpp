/*
 * Checks generated battle art by loading it and comparing the result with tables written into the
 * tests. The two fixture tests point the engine's file root at the generator's output, then walk a
 * table: one looks frames up by name in the shared sprite frame cache, the other builds an
 * armature per entry, plays the listed animations and collects the events they send. The last test
 * needs no engine: it decodes the ground pictures with stb_image and compares pixel rows.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <stb_image.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "EngineFrames.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"

// The battle's generated art as the game loads it: every atlas through the frame cache with the
// frames the game names, every armature through the engine's loader with the animations, bones
// and frame events the planes and bosses wait for, and ground pictures that tile.

namespace {

// Gives the full path for code that opens files itself; the fixture tests pass relative paths
// after useRoot instead.
std::string generated(const std::string& runtimePath) {
    return std::string(ARTGEN_OUTPUT_DIR) + "/" + runtimePath;
}

// Both ends are included and numbers are not padded: ("bullet_", 1, 12) gives bullet_1.png to
// bullet_12.png, twelve names. If first is greater than last the list is empty.
std::vector<std::string> numbered(const std::string& prefix, int first, int last) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) names.push_back(prefix + std::to_string(i) + ".png");
    return names;
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

}  // namespace

TEST_F(EngineFrames, BattleAtlasesLoadWithEveryFrameTheGameNames) {
    useRoot(ARTGEN_OUTPUT_DIR);
    const struct {
        const char* plist;
        std::vector<std::string> frames;
    } atlases[] = {
        {"ammo/EnemyNorBullet.plist", numbered("bullet_", 1, 12)},
        {"ammo/SelfBullet.plist", numbered("bullet_", 13, 20)},
        {"ammo/BossBullet.plist",
         joined({numbered("bullet_", 31, 34),
                 {"boss1_dart.png", "boss4_shuipaoBig.png", "boss4_shuipaoSmall.png", "boss2_kulou.png",
                  "boss3_bigDart.png", "boss3_smallDart.png", "new_bullet_eye.png", "jiqiangBoss_ammo_4.png",
                  "yizhiBoss_ammo.png", "renzhe17.png"}})},
        {"ammo/CardBullet.plist", {"card_smallDart.png", "carr_bigDart.png"}},
        {"animation/MainPl1N/MainPl1.plist", numbered("Lead_wind_", 0, 7)},
        {"animation/MainPl2N/MainPl2.plist", numbered("MainPl2_", 0, 7)},
        {"animation/MainPl3N/MainPl3.plist", numbered("MainPl3_", 0, 7)},
        {"animation/PlaneProtect/PlaneProtect.plist", numbered("ani_protect_", 1, 12)},
        {"animation/SpeedUpProtect/ProtectTailFirst.plist", numbered("ProtectTailFirst_", 0, 15)},
        {"animation/SpeedUpProtect/ProtectTailSec.plist", numbered("ProtectTailSec_", 0, 7)},
        {"plane/enemy/enemyPlane.plist",
         {"plane_1.png", "plane_6.png", "plane_7.png", "plane_11.png", "plane_12.png", "plane_13.png",
          "plane_16.png"}},
        {"Drops/DropResList.plist",
         joined({numbered("gold_1_", 1, 8),
                 numbered("gold_2_", 1, 8),
                 numbered("gold_3_", 1, 8),
                 numbered("DropGold", 1, 3),
                 {"drop_item_shield.png", "drop_item_skill.png", "drop_item_super.png", "redWp.png",
                  "blueWp.png", "yellowWp.png", "WpBuff1.png", "DropMagnet.png", "DropHp100.png",
                  "DropHp500.png"}})},
        {"animation/PlaneDeadExpl/PlaneDeadExpl.plist", numbered("PlaneDeadExpl_", 0, 17)},
        {"animation/LightingEff/LightingEff.plist", numbered("lightingEff_", 0, 2)},
        {"animation/BossAngry/BossAngry.plist", numbered("BossAngry_", 0, 11)},
        {"animation/ExplosionBullet/ExplBult_1.plist", numbered("ExplBult_1_", 0, 10)},
        {"animation/ExplosionBullet/ExplBult_2.plist", numbered("ExplBult_2_", 0, 5)},
    };
    auto* cache = engine::SpriteFrameCache::getInstance();
    // An atlas must load before its frames are looked up. The lookup takes only a frame name, not
    // the atlas, so names have to differ between sheets for a missing one to show; the bullet
    // ranges 1-12, 13-20 and 31-34 do not overlap.
    for (const auto& atlas : atlases) {
        ASSERT_TRUE(cache->addSpriteFramesWithFile(atlas.plist)) << atlas.plist;
        for (const auto& name : atlas.frames) {
            engine::SpriteFrame* f = cache->getSpriteFrameByName(name);
            ASSERT_NE(f, nullptr) << name << " in " << atlas.plist;
            // This measures the area of the frame's rectangle, not its pixels: 5 by 8 gives 40 and
            // fails, 6 by 7 gives 42 and passes.
            EXPECT_GT(f->getRect().size.width * f->getRect().size.height, 40.f) << name << " is nearly empty";
        }
    }
    // Counting animations stop at the first missing frame: none may run on past the last.
    EXPECT_EQ(cache->getSpriteFrameByName("PlaneDeadExpl_18.png"), nullptr);
    // Like the 18 above, this is one past the table's last index, here 7.
    EXPECT_EQ(cache->getSpriteFrameByName("Lead_wind_8.png"), nullptr);
}

TEST_F(EngineFrames, ArmaturesLoadAndPlayEveryAnimationWithItsEvents) {
    useRoot(ARTGEN_OUTPUT_DIR);
    // The stem is the path shared by an armature's three files, and the name is what
    // Armature::create looks up; in every entry it equals the last part of the stem.
    struct Rig {
        std::string stem, name;
        // Events each animation must send, by index; every listed index must exist.
        std::map<int, std::set<std::string>> events;
        std::vector<std::string> bones;
    };
    const std::set<std::string> shot = {"shoot", "end"};
    std::vector<Rig> rigs;
    for (int n : {2, 4, 5, 8, 9, 10, 15, 20, 21, 22, 23, 24, 25, 26})
        rigs.push_back({"plane/armat/plane_" + std::to_string(n) + "/plane_" + std::to_string(n),
                        "plane_" + std::to_string(n),
                        {{0, {}}, {1, shot}},
                        {}});
    // Kept out of the loop above because it has a third animation, which must send "end" and
    // nothing else.
    rigs.push_back({"plane/armat/plane_3/plane_3", "plane_3", {{0, {}}, {1, shot}, {2, {"end"}}}, {}});
    rigs.push_back({"animation/boss1/kaijia",
                    "kaijia",
                    {{0, {}}, {1, shot}, {2, {}}, {3, {"attack", "end"}}},
                    {"Layer4"}});
    rigs.push_back({"animation/boss2/boss-siling", "boss-siling", {{0, {}}}, {}});
    rigs.push_back({"animation/boss3/renzheboss-2",
                    "renzheboss-2",
                    {{0, {}}, {1, {"pause", "shoot", "end"}}, {2, shot}, {3, {"end"}}, {4, {"end"}}},
                    {}});
    rigs.push_back({"animation/boss4/boss-meinv", "boss-meinv", {{0, {}}, {1, shot}, {2, shot}}, {}});
    rigs.push_back({"animation/boss-nvpaoshou/boss-nvpaoshou",
                    "boss-nvpaoshou",
                    {{0, {}}, {1, {}}, {2, {"start", "stop"}}},
                    {"Layer2", "Layer2_Copy28_Copy31", "Layer2_Copy30", "Layer2_Copy28_Copy29_Copy32",
                     "Layer2_Copy28_Copy29", "Layer2_Copy28", "Layer17"}});
    rigs.push_back({"animation/boss-siyan/boss-siyan",
                    "boss-siyan",
                    {{0, {}}},
                    {"Eye_1", "Eye_2", "Eye_3", "Eye_4", "EyeClose_0"}});
    // Index 1 is left out of this map, so that animation is neither played nor checked.
    rigs.push_back({"animation/boss-yizhi/boss-yizhi",
                    "boss-yizhi",
                    {{0, {}}, {2, shot}, {3, shot}, {4, shot}, {5, shot}, {6, shot}},
                    {"Layer13", "Gun", "Eye_1", "Eye_2", "Eye_3", "Eye_4"}});
    rigs.push_back({"animation/boss-haidao/boss-haidao",
                    "boss-haidao",
                    {{0, {}},
                     {1, {"end"}},
                     {2, {"shoot"}},
                     {3, {"end"}},
                     {4, {"end"}},
                     {5, {"shootL", "shootR", "end"}},
                     {6, shot}},
                    {}});

    auto* manager = engine::ArmatureDataManager::getInstance();
    for (const Rig& rig : rigs) {
        SCOPED_TRACE(rig.name);
        // The 0 is added to the stem, so plane_2 reads plane_20.png from its own folder, while
        // plane_20 reads plane_200.png. The data must be registered before create can find the
        // armature by name.
        ASSERT_TRUE(
            manager->addArmatureFileInfo(rig.stem + "0.png", rig.stem + "0.plist", rig.stem + ".ExportJson"));
        engine::RefPtr<engine::Armature> armature(engine::Armature::create(rig.name));
        ASSERT_NE(armature.get(), nullptr);
        EXPECT_GT(armature->getContentSize().width, 40.f);
        for (const auto& bone : rig.bones) EXPECT_NE(armature->getBone(bone), nullptr) << bone;
        for (const auto& [index, expected] : rig.events) {
            std::set<std::string> heard;
            // The callback holds this pass's set by reference, so it has to be replaced before the
            // next animation plays. It is set before playWithIndex so that an event on the first
            // frame is not missed.
            armature->getAnimation()->setFrameEventCallback(
                [&heard](engine::Armature*, const std::string& e, int) { heard.insert(e); });
            ASSERT_TRUE(armature->getAnimation()->playWithIndex(index)) << "animation " << index;
            // Steps 240 frames of 1/60 second, four seconds in all, without waiting in real time.
            // An event that comes later than that counts as missing.
            for (int frame = 0; frame < 240; ++frame) armature->getAnimation()->update(1.f / 60.f);
            // The sets must match exactly: an unlisted event fails too, and an empty set means the
            // animation must stay silent. Repeats from a looping animation collapse into one
            // entry.
            EXPECT_EQ(heard, expected) << "animation " << index;
        }
        manager->removeArmatureFileInfo(rig.stem + ".ExportJson");
    }
}

TEST(BattleGround, EveryGroundPictureTilesFromBottomToTop) {
    for (int i = 1; i <= 4; ++i) {
        std::string path = generated("Bg/bg" + std::to_string(i) + ".jpg");
        int w = 0, h = 0, n = 0;
        // The final 3 makes stb_image return three bytes per pixel whatever the file holds, which
        // the row arithmetic below relies on; n receives the file's own channel count.
        unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &n, 3);
        ASSERT_NE(pixels, nullptr) << path;
        EXPECT_EQ(w, 920);  // wider than the screen: room for the shake
        EXPECT_EQ(h, 1280);
        // Stacked, the last row runs on into the first: they differ no more than neighbouring rows.
        auto rowGap = [&](int a, int b) {
            // Gives the mean difference per colour byte, from 0 to 255. Row a starts at byte a * w
            // * 3, so both rows must lie between 0 and h - 1.
            double sum = 0;
            for (int x = 0; x < w * 3; ++x) sum += std::abs(pixels[a * w * 3 + x] - pixels[b * w * 3 + x]);
            return sum / (w * 3);
        };
        double seam = rowGap(h - 1, 0);
        // The largest step between neighbouring rows elsewhere (the middle row falls on the
        // fortress's plate grid, as the seam does).
        double neighbours = std::max(
            {rowGap(0, 1), rowGap(h - 2, h - 1), rowGap(h / 2 - 1, h / 2), rowGap(h / 2, h / 2 + 1)});
        // The added 4 leaves room where neighbouring rows are almost equal: a largest step of 2
        // allows a seam below 9, a step of 0 one below 4.
        EXPECT_LT(seam, neighbours * 2.5 + 4.0) << path;
        // For height 1280 this compares rows 0 and 426. A single-colour picture gives 0 on both
        // sides and fails here, though it would pass the seam check.
        EXPECT_GT(rowGap(0, h / 3), seam) << path << " is too flat to show the seam test anything";
        // The checks after the null test are EXPECTs, so a failure still reaches this release;
        // rowGap reads the buffer and must not be called after it.
        stbi_image_free(pixels);
    }
}
