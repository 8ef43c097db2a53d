#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"

namespace {

// A folder of its own for each run's saved game, report and screenshot.
class ScriptedRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zuna-run-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // The program's exit status.
    int zuna(const std::string& arguments) const {
        const std::string command = std::string(ZUNA_PROGRAM) + " --headless --resources " +
                                    ZUNA_TEST_RESOURCES + " --data-dir " + dir_ + "/data " + arguments +
                                    " > " + dir_ + "/log.txt 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    rapidjson::Document report(const std::string& name) const {
        std::ifstream in(dir_ + "/" + name);
        std::stringstream text;
        text << in.rdbuf();
        rapidjson::Document json;
        json.Parse(text.str().c_str());
        return json;
    }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    std::string dir_;
};

}  // namespace

TEST_F(ScriptedRunTest, TheGameStartsOnTheSplash) {
    ASSERT_EQ(zuna("--frames 200 --screenshot " + path("s.png") + " --report " + path("r.json")), 0);
    engine::Bytes png;
    engine::Image shot;
    ASSERT_TRUE(engine::FileUtils::readRawFile(path("s.png"), png));
    ASSERT_TRUE(engine::decodeImage(png.data(), png.size(), shot));
    EXPECT_EQ(shot.width, 720);
    EXPECT_EQ(shot.height, 1280);
    // The pictures are drawn: the frame is far from one flat colour.
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < shot.pixels.size(); i += 4 * 97) {
        colours.insert(shot.pixels[i] << 16 | shot.pixels[i + 1] << 8 | shot.pixels[i + 2]);
    }
    EXPECT_GT(colours.size(), 1000u);
    const rapidjson::Document r = report("r.json");
    ASSERT_TRUE(r.IsObject());
    EXPECT_EQ(r["frames"].GetUint64(), 200u);
    EXPECT_EQ(r["scene"].GetInt(), 0);
    EXPECT_TRUE(r["battle"]["result"].IsNull());
    EXPECT_TRUE(r["store"].IsNull());
}

// Ten seconds of a battle entered straight from the command line, reported at the end; the
// level and role were stored on the way in.
TEST_F(ScriptedRunTest, ABattleStartedFromTheCommandLineRunsAndIsReported) {
    ASSERT_EQ(zuna("--start battle --level 3 --role 2 --frames 600 --report " + path("r.json")), 0);
    const rapidjson::Document r = report("r.json");
    ASSERT_TRUE(r.IsObject());
    EXPECT_EQ(r["frames"].GetUint64(), 600u);
    EXPECT_EQ(r["scene"].GetInt(), 3);
    EXPECT_TRUE(r["battle"]["result"].IsNull());
    EXPECT_EQ(r["battle"]["level"].GetInt(), 3);
    // In 10 s the first waves have come and the guns have shot some of them down.
    EXPECT_GT(r["battle"]["score"].GetInt(), 0);
    EXPECT_TRUE(r["battle"]["bossRecords"].IsArray());
    ASSERT_TRUE(r["store"].IsObject());
    for (const char* counter : {"lives", "gold", "skills", "shields"})
        EXPECT_TRUE(r["store"][counter].IsInt()) << counter;
    EXPECT_TRUE(r["warnings"].IsArray());
}

TEST_F(ScriptedRunTest, BadOptionsAreRefused) {
    for (const char* options : {"--start menu", "--level 2", "--start battle --level 17",
                                "--start battle --role 4", "--start battle --demo core"}) {
        EXPECT_EQ(zuna(options), 2) << options;
    }
}
