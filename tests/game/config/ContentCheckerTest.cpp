/*
 * Spoils a copy of the shipped resource tree in known ways and checks that the content checker
 * reports that damage. The fixture refills the copy under root_ before each test; a test then
 * overwrites, edits or deletes files there and calls run(). Data tests build the checker with
 * false and look at the report's problems, while asset tests build it with true and look at
 * missingAssets. Expected texts are matched as parts of report lines, so a change of the checker's
 * wording shows up here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ConfigTestSupport.h"
#include "game/config/AssetManifest.h"
#include "game/config/ContentChecker.h"

namespace {

// A hit anywhere inside a line is enough, so a test can quote just the telling part of a message.
// An empty list gives false, which also makes the negative checks pass on an empty report.
bool mentions(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& line : lines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

// Each case spoils one file of a copy of the shipped tree and expects the checker to say so.
class ContentCheckerTest : public ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        copyShippedTree();
    }

    // Brings root_ back to exactly the shipped files. The removal has to come first: a plain
    // recursive copy throws on a file that already exists, and files that a test added would stay
    // behind.
    void copyShippedTree() {
        std::filesystem::remove_all(root_);
        std::filesystem::copy(ZUNA_TEST_RESOURCES, root_, std::filesystem::copy_options::recursive);
        // The files were exchanged behind the file utility's back, so what it cached about the old
        // ones is dropped before a checker reads the tree.
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }
};

TEST_F(ContentCheckerTest, ShippedDataHasNoProblem) {
    ContentChecker::Report report = ContentChecker(false).run();
    // The streamed front() is evaluated only when the expectation fails, which means the list has
    // an entry, so the passing case never touches an empty vector.
    EXPECT_TRUE(report.problems.empty()) << report.problems.front();
    EXPECT_TRUE(report.missingAssets.empty());
}

TEST_F(ContentCheckerTest, FindsWhatTheGameWouldMiss) {
    struct Case {
        const char* file;
        std::string content;
        std::vector<std::string> expected;
    } cases[] = {
        {"level_config/level_2.json.enemy",
         R"({"list": [{"plane_list": [{"name": 1, "health": 5, "trajectoryID": "nowhere",
             "barrageArr": "0,999,0,0,0,0,0#0,10002,0,0,0,0,0", "dropArr": "3,1,100#5,0,100|5,1,150"},
            {"name": 1200, "health": 5}, {"name": 1003, "health": 5}]}]})",
         {"wave 1 plane 1 flies trajectory \"nowhere\"", "fires barrage \"999\", which barrage.json lacks",
          "drop 3 has no drop kind", "drop 5 drops a count of 0", "drop 5 has a chance outside 0 to 100",
          "plane 2 has plane type 1200, which builds no plane",
          "plane 3 is boss 1003, but level 2 ends with boss 1001",
          "the last wave of level 2 lacks its boss 1001"}},
        {"level_config/level_0.json.enemy",
         R"({"list": [{"plane_list": []}]})",
         {"the tutorial needs waves 5 and 7"}},
        {"level_config/level_5.json.track",
         R"({"dive": [{"pointList": [{"x": 0, "y": 0}]}]})",
         {"level_5.json.track: the trajectories of level 5 do not load", "a leg needs 3 points"}},
        {"level_config/barrage.json",
         R"({"101": [{"barrageType": 5, "fireCount": 1, "bulletRule": {"resIndex": "1"}},
                     {"barrageType": 3, "fireCount": 1, "bulletNumberList": "0,0", "bulletRule": {"resIndex": "1"}}]})",
         {"the boss barrage 10089 is missing", "barrage 101 has barrageType 5, which makes no weapon",
          "barrage 101 is a cross barrage without a bullet count"}},
        {"csv/BulletConfig.csv",
         "id,img,sx,sy,hurt\nh\n1,13,1,1,0.4\n3,13,1\n",
         {"csv/BulletConfig.csv: row 2 is missing",
          "csv/BulletConfig.csv line 4: 3 fields where 5 are needed"}},
        {"csv/BuyList.csv", "h\nh\n101,role,1,1,0,1,1,x\n", {"csv/BuyList.csv: row 410 is missing"}},
    };
    for (const auto& c : cases) {
        // Each case starts from an unspoiled tree, since the damage of the case before would add
        // its own problems to this report.
        copyShippedTree();
        writeFile(c.file, c.content, true);
        ContentChecker::Report report = ContentChecker(false).run();
        for (const auto& text : c.expected)
            EXPECT_TRUE(mentions(report.problems, text)) << c.file << ": " << text;
    }
}

// What the code names: a HUD node renamed in its layout, a frame event gone from an enemy's
// armature, a cloud picture and a coin frame gone; and what those name: a picture of the
// settings layout and a bone picture of the enemy's armature.
TEST_F(ContentCheckerTest, FindsWhatTheCodeNamesButTheTreeLacks) {
    // Swaps every occurrence of a text in one file of the copy. The assertion catches a shipped
    // file that no longer holds the text, where the edit would change nothing; it leaves just this
    // lambda, and the test body carries on.
    auto replaceIn = [this](const std::string& file, const std::string& from, const std::string& to) {
        const std::string path = root_ + "/" + file;
        std::ifstream in(path);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_NE(text.find(from), std::string::npos) << file << " has no " << from;
        // Each search starts again at the front of the text, so the replacement must not contain
        // the searched text, or the loop would never end.
        for (std::size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, from.size(), to);
        std::ofstream(path, std::ios::trunc) << text;
    };
    // The quotes belong to the searched text, so a longer name that merely contains this one stays
    // untouched.
    replaceIn("ccsRes/GameMainLayer.csb", "\"ButtonPack\"", "\"ButtonPak\"");
    replaceIn("plane/armat/plane_2/plane_2.ExportJson", "\"shoot\"", "\"shot\"");
    replaceIn("plane/armat/plane_2/plane_2.ExportJson", "\"plane_2_body.png\"", "\"plane_2_hull.png\"");
    replaceIn("ccsRes/SettingLayer.csb", "\"ccsRes/resSettingLayer/panel.png\"",
              "\"ccsRes/resSettingLayer/pane.png\"");
    std::filesystem::remove(root_ + "/Bg/cloud/cloud_3.png");
    replaceIn("Drops/DropResList.plist", "<key>gold_2_5.png</key>", "<key>gold_2_5_old.png</key>");
    engine::FileUtils::getInstance()->purgeCachedEntries();

    ContentChecker::Report report = ContentChecker(true).run();
    EXPECT_TRUE(
        mentions(report.missingAssets, "ccsRes/GameMainLayer.csb node ButtonPack (needed by the code"));
    EXPECT_TRUE(mentions(report.missingAssets, "plane/armat/plane_2/plane_2.ExportJson frame event shoot"));
    EXPECT_TRUE(mentions(report.missingAssets, "Bg/cloud/cloud_3.png (needed by the code"));
    EXPECT_TRUE(mentions(report.missingAssets, "Drops/DropResList.plist frame gold_2_5.png"));
    // Here the new name is the missing one, because the armature itself now asks for a picture
    // that does not exist. A name held by the code, such as ButtonPack above, is reported in its
    // old form.
    EXPECT_TRUE(mentions(report.missingAssets,
                         "plane_2_hull.png (needed by the armature plane/armat/plane_2/plane_2.ExportJson)"));
    EXPECT_TRUE(mentions(report.missingAssets,
                         "ccsRes/resSettingLayer/pane.png (needed by the layout ccsRes/SettingLayer.csb)"));
    // Six edits give six entries, so no edit may be reported twice or drag in a second complaint.
    EXPECT_EQ(report.missingAssets.size(), 6u) << report.missingAssets.front();
    EXPECT_TRUE(report.problems.empty());
}

TEST_F(ContentCheckerTest, PicturesMayBeFilesOrAtlasFrames) {
    // Whatever art the build has drawn so far: the frames and files below must be missing here.
    namespace fs = std::filesystem;
    // The paths are collected first and deleted afterwards, because deleting while the recursive
    // iterator is still walking leaves it unspecified which entries it visits.
    std::vector<fs::path> doomed;
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".plist" || name == "plane_6.png" || name == "gold_1_8.png")
            doomed.push_back(entry.path());
    }
    for (const auto& p : doomed) fs::remove(p);
    for (const char* gone : {"Music/Music_BossKuiJiaDead.ogg", "plane/armat/plane_2", "animation/boss1"})
        fs::remove_all(root_ + "/" + gone);
    engine::FileUtils::getInstance()->purgeCachedEntries();
    // With every other .plist deleted, this atlas is the sole source of frames. It lists
    // plane_1.png and bullet_1.png with empty frame entries, so the key alone must count as having
    // the picture.
    writeFile("plane/enemy/enemyPlane.plist",
              R"(<?xml version="1.0"?><plist><dict><key>frames</key><dict>
                 <key>plane_1.png</key><dict/><key>bullet_1.png</key><dict/></dict></dict></plist>)",
              false);
    // The content is no image on purpose: the check below expects the file's presence to be
    // enough.
    writeFile("ammo/single/bullet_2.png", "not really a picture", true);
    ContentChecker::Report report = ContentChecker(true).run();
    // The blank after the name stands for the end of the name in a report line, as in "plane_6.png
    // (needed by" below.
    EXPECT_FALSE(mentions(report.missingAssets, "plane_1.png "));
    EXPECT_FALSE(mentions(report.missingAssets, "bullet_1.png "));
    EXPECT_FALSE(mentions(report.missingAssets, "bullet_2.png "));
    EXPECT_TRUE(mentions(report.missingAssets, "plane_6.png (needed by level_config/level_0.json.enemy"));
    EXPECT_TRUE(mentions(report.missingAssets, "plane/armat/plane_2/plane_20.png"));
    EXPECT_TRUE(
        mentions(report.missingAssets, "animation/boss1/kaijia.ExportJson (needed by the boss of level 2)"));
    EXPECT_TRUE(mentions(report.missingAssets, "Music/Music_BossKuiJiaDead.ogg"));
    EXPECT_TRUE(mentions(report.missingAssets, "gold_1_8.png"));
    EXPECT_TRUE(report.problems.empty());
}

// Bones and animation indices are looked for in every armature of a family.
TEST_F(ContentCheckerTest, ArmaturePartsAreCheckedInEachArmatureOfAFamily) {
    // The pattern is filled with each listed number, giving plane_2/plane_2 and plane_3/plane_3.
    // None of these locals is handed to the checker: declaring them is what makes it look for
    // them.
    const assets::Armature family{"plane/armat/plane_%d/plane_%d", {2, 3}};
    const assets::Bone body{family, "body"};
    const assets::Bone turret{family, "turretX"};
    const assets::Animation animations{family, {0, 2, 7}};
    ContentChecker::Report report = ContentChecker(true).run();
    for (const char* armature : {"plane_2/plane_2", "plane_3/plane_3"}) {
        const std::string file = std::string("plane/armat/") + armature + ".ExportJson";
        EXPECT_TRUE(mentions(report.missingAssets, file + " bone turretX (needed by the code, as a bone)"));
        EXPECT_TRUE(mentions(report.missingAssets, file + " animation 7 (needed by the code"));
        EXPECT_FALSE(mentions(report.missingAssets, file + " bone body"));
        EXPECT_FALSE(mentions(report.missingAssets, file + " animation 2"));
    }
    // Two armatures, each lacking turretX and animation 7, make four entries; body and animations
    // 0 and 2 add none.
    EXPECT_EQ(report.missingAssets.size(), 4u) << report.missingAssets.front();
}
