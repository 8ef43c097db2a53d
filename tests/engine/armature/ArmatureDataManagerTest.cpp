/*
 * Loads armature descriptions and their sprite sheets from files into the shared manager, both
 * directly and asynchronously. The fixture writes a sheet, its frame list and three descriptions
 * to temporary resources; the tests register some of them and then create armatures by name to see
 * whether their pictures are found. The manager and the sprite frame cache are singletons, so what
 * is registered at one point stays visible later until it is removed.
 */
#include <gtest/gtest.h>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/render/Image.h"
#include "tests/engine/armature/ArmatureTestData.h"
#include "tests/engine/support/MediaTestSupport.h"

namespace {

// A frame list of the three pictures of the test plane on one 64 x 64 sheet.
const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
<key>body.png</key><dict><key>frame</key><string>{{0,0},{40,20}}</string></dict>
<key>gun.png</key><dict><key>frame</key><string>{{0,20},{10,10}}</string></dict>
<key>wing.png</key><dict><key>frame</key><string>{{10,20},{20,6}}</string></dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>2</integer></dict>
</dict></plist>)";

class ArmatureDataManagerTest : public mediatest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Emptied before the test as well as after it, so a name registered elsewhere in the
        // process cannot satisfy a lookup here.
        manager()->removeAll();
        engine::Image sheet;
        sheet.width = sheet.height = 64;
        // Four bytes a pixel, 64 * 64 * 4 = 16384 in total; the buffer has to agree with the width
        // and height set above.
        sheet.pixels.assign(64 * 64 * 4, 200);
        engine::writePng(res.prepare("plane/plane_test0.png"), sheet);
        res.write("plane/plane_test0.plist", kSheet);
        res.write("plane/plane_test.ExportJson", armaturetest::planeJson());
        // The sheet is named without a folder although it lies in plane/, so it has to be found
        // beside the description.
        res.write(
            "plane/listed.ExportJson",
            R"({"spriteSheets": ["plane_test0.plist"], "bones": [{"name": "b", "display": "gun.png"}]})");
        res.write("plane/broken.ExportJson", "{\"bones\": 3}");
    }
    void TearDown() override {
        manager()->removeAll();
        EngineTest::TearDown();
    }
    static engine::ArmatureDataManager* manager() { return engine::ArmatureDataManager::getInstance(); }
    // Runs frames until the asynchronous loads have all completed (or a second has passed).
    void settle(const std::vector<float>& progress, std::size_t expected) {
        // The limit of 60 rounds lets a missing report show up as a failed size check in the
        // caller instead of an endless loop.
        for (int i = 0; i < 60 && progress.size() < expected; ++i) {
            manager()->waitForAsyncLoads();
            engine::TextureCache::getInstance()->waitForAsyncLoads();
            step(1);
        }
    }
    mediatest::TempResources res;
};

TEST_F(ArmatureDataManagerTest, RegistersAFileWithItsSheetSoArmaturesShowTheirPictures) {
    // Nothing is registered yet, which shows that the later success comes from the registration.
    EXPECT_EQ(engine::Armature::create("plane_test"), nullptr);
    ASSERT_TRUE(manager()->addArmatureFileInfo("plane/plane_test0.png", "plane/plane_test0.plist",
                                               "plane/plane_test.ExportJson"));
    engine::Armature* a = engine::Armature::create("plane_test");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getBone("body")->getDisplay()->getContentSize(), engine::Size(40, 20));

    // A description that lists its own sheets needs nothing else; its name is its stem.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    // The frame cache has just been emptied, so gun.png has to come from the sheet this
    // description lists; with the old frames in place the size check would prove nothing.
    ASSERT_TRUE(manager()->addArmatureFileInfo("plane/listed.ExportJson"));
    engine::Armature* listed = engine::Armature::create("listed");
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->getBone("b")->getDisplay()->getContentSize(), engine::Size(10, 10));

    // Removal goes by file path, and the other description stays registered.
    manager()->removeArmatureFileInfo("plane/listed.ExportJson");
    EXPECT_EQ(manager()->getArmatureData("listed"), nullptr);
    EXPECT_NE(manager()->getArmatureData("plane_test"), nullptr);

    // The first file does not exist; the second is valid JSON with a number where the bone list
    // belongs.
    EXPECT_FALSE(manager()->addArmatureFileInfo("plane/none.ExportJson"));
    EXPECT_FALSE(manager()->addArmatureFileInfo("plane/broken.ExportJson"));
}

TEST_F(ArmatureDataManagerTest, AsynchronousLoadsCompleteInOrderWithProgressEvenWhenOneFails) {
    std::vector<float> progress;
    std::vector<std::string> order;
    // The inner lambda copies what, a parameter that is gone by the time a load reports, but
    // refers to the two vectors, which outlive the loads settled below.
    auto record = [&](const char* what) {
        return [&, what](float p) {
            progress.push_back(p);
            order.push_back(what);
        };
    };
    manager()->addArmatureFileInfoAsync("plane/plane_test0.png", "plane/plane_test0.plist",
                                        "plane/plane_test.ExportJson", record("plane"));
    // The missing file sits between two good ones, so the test sees that a failure still reports,
    // keeps its place and does not stop the next load.
    manager()->addArmatureFileInfoAsync("plane/none.ExportJson", record("none"));
    manager()->addArmatureFileInfoAsync("plane/listed.ExportJson", record("listed"));
    EXPECT_TRUE(progress.empty());  // never completes inside the call
    settle(progress, 3);

    ASSERT_EQ(progress.size(), 3u);
    EXPECT_EQ(order, (std::vector<std::string>{"plane", "none", "listed"}));
    // Progress is finished loads over queued ones: three are queued before the first finishes, and
    // the failed one counts as finished, giving 2/3.
    EXPECT_FLOAT_EQ(progress[0], 1.f / 3.f);
    EXPECT_FLOAT_EQ(progress[1], 2.f / 3.f);
    EXPECT_FLOAT_EQ(progress[2], 1.f);
    EXPECT_NE(engine::Armature::create("plane_test"), nullptr);
    EXPECT_NE(engine::Armature::create("listed"), nullptr);
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("wing.png"), nullptr);

    // A new batch counts from zero again.
    progress.clear();
    manager()->addArmatureFileInfoAsync("plane/listed.ExportJson", record("again"));
    settle(progress, 1);
    EXPECT_EQ(progress, (std::vector<float>{1.f}));
}

}  // namespace
