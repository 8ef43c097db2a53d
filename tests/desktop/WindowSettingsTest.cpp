#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "WindowSettings.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

namespace {

// A settings store of its own, read afresh from its file as a next start would.
class WindowSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zuna-window-test-XXXXXX";
        dir_ = ::mkdtemp(pattern);
        engine::FileUtils::getInstance()->setWritablePath(dir_);
        engine::UserDefault::destroyInstance();
    }
    void TearDown() override {
        engine::UserDefault::destroyInstance();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    static void nextStart() { engine::UserDefault::destroyInstance(); }

    std::string dir_;
};

}  // namespace

// The size and fullscreen state the player left come back at the next start; with nothing kept
// the window fits the desktop.
TEST_F(WindowSettingsTest, TheWindowComesBackAsItWasLeft) {
    engine::SdlWindowRunner::WindowState none = windowsettings::load();
    EXPECT_EQ(none.width, 0);
    EXPECT_EQ(none.height, 0);
    EXPECT_FALSE(none.fullscreen);

    windowsettings::save({1000, 700, false});
    windowsettings::save({1000, 700, true});
    nextStart();
    const engine::SdlWindowRunner::WindowState kept = windowsettings::load();
    EXPECT_EQ(kept.width, 1000);
    EXPECT_EQ(kept.height, 700);
    EXPECT_TRUE(kept.fullscreen);
    EXPECT_TRUE(std::filesystem::exists(dir_ + "/UserDefault.json"));
}

// A kept size no window can have is not used; the fullscreen state still is.
TEST_F(WindowSettingsTest, AnUnusableSizeIsNotUsed) {
    for (const auto& size : {std::make_pair(0, 700), std::make_pair(-5, 700), std::make_pair(1000, 0),
                             std::make_pair(100000, 700), std::make_pair(1000, 20000)}) {
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setIntegerForKey(windowsettings::kWidthKey, size.first);
        store->setIntegerForKey(windowsettings::kHeightKey, size.second);
        store->setBoolForKey(windowsettings::kFullscreenKey, true);
        nextStart();
        const engine::SdlWindowRunner::WindowState kept = windowsettings::load();
        EXPECT_EQ(kept.width, 0) << size.first << " x " << size.second;
        EXPECT_EQ(kept.height, 0) << size.first << " x " << size.second;
        EXPECT_TRUE(kept.fullscreen);
    }
}
