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
#include "engine/platform/UserDefault.h"
#include "engine/render/Image.h"
#include "game/config/DecryptUtil.h"
#include "game/persistence/GameCardSystem.h"
#include "game/persistence/NewDataMgr.h"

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
        return run("--headless --data-dir " + dir_ + "/data " + arguments);
    }
    // A replay brings its own saved game and runs headless by itself.
    int replay(const std::string& file) const { return run("--replay " + file); }
    std::string text(const std::string& name) const {
        std::ifstream in(path(name));
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    void write(const std::string& name, const std::string& content) const {
        std::ofstream(path(name), std::ios::binary) << content;
    }
    rapidjson::Document report(const std::string& name) const {
        rapidjson::Document json;
        json.Parse(text(name).c_str());
        return json;
    }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    // A saved game in the folder with the given cards selected (red, blue, yellow), as the card
    // screen would leave it.
    static void selectCards(const std::string& folder, const int (&cards)[3]) {
        std::filesystem::create_directories(folder);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        const std::string previous = files->getWritablePath();
        files->setWritablePath(folder);
        files->setResourceRoot(ZUNA_TEST_RESOURCES);
        DecryptUtil::installFileReadHook();
        NewDataMgr::getInstance()->initGameData();
        for (int type = 1; type <= 3; ++type)
            NewDataMgr::getInstance()->getGameCardSystem()->setOptionCard(type, cards[type - 1]);
        NewDataMgr::destroyInstance();
        engine::UserDefault::destroyInstance();
        files->setReadHook({});
        files->setWritablePath(previous);
    }

    std::string dir_;

    int run(const std::string& arguments) const {
        const std::string command = std::string(ZUNA_PROGRAM) + " --resources " + ZUNA_TEST_RESOURCES + " " +
                                    arguments + " > " + dir_ + "/log.txt 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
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
                                "--start battle --role 4", "--start battle --demo core", "--seed -1",
                                "--seed 1.5", "--seed 4294967296", "--record r --demo core"}) {
        EXPECT_EQ(zuna(options), 2) << options;
    }
    // A replay brings its start, input, length and saved game.
    for (const char* options : {"r --autoplay", "r --god", "r --start battle", "r --frames 9", "r --record s",
                                "r --seed 3", "r --data-dir d", "r --drag 1,1,2,2,0,5"}) {
        EXPECT_EQ(replay(options), 2) << options;
        EXPECT_NE(text("log.txt").find("--replay takes"), std::string::npos) << options;
    }
}

namespace {

// Warnings that say a piece of the game is still to come, not that something went wrong.
bool isNotBuiltYet(const std::string& warning) {
    return warning.find("yet") != std::string::npos;
}

}  // namespace

// The bot, invincible, flies level 1 from its first wave to its end: the level is won, every
// wave came, enemies were shot down and pickups collected, and nothing went wrong on the way.
TEST_F(ScriptedRunTest, TheBotWinsLevelOneInGodMode) {
    ASSERT_EQ(zuna("--start battle --level 1 --autoplay --god --seed 11 --report " + path("r.json")), 0);
    const rapidjson::Document r = report("r.json");
    ASSERT_TRUE(r.IsObject());
    const rapidjson::Value& battle = r["battle"];
    ASSERT_TRUE(battle["result"].IsString());
    EXPECT_STREQ(battle["result"].GetString(), "won");
    EXPECT_EQ(battle["level"].GetInt(), 1);
    EXPECT_GT(battle["wavesInLevel"].GetInt(), 0);
    EXPECT_EQ(battle["wavesSent"].GetInt(), battle["wavesInLevel"].GetInt());
    EXPECT_GT(battle["enemiesKilled"].GetInt(), 0);
    EXPECT_LE(battle["enemiesKilled"].GetInt(), battle["enemiesSpawned"].GetInt());
    EXPECT_GT(battle["dropsCollected"].GetInt(), 0);
    EXPECT_LE(battle["dropsCollected"].GetInt(), battle["dropsMade"].GetInt());
    EXPECT_GT(battle["score"].GetInt(), 0);
    EXPECT_GT(battle["seconds"].GetDouble(), 20.0);
    // The run stops with the battle: the main menu has just come back.
    EXPECT_EQ(r["scene"].GetInt(), 2);
    EXPECT_LT(r["frames"].GetUint64(), 20u * 60 * 60);
    for (const rapidjson::Value& warning : r["warnings"].GetArray())
        EXPECT_TRUE(isNotBuiltYet(warning.GetString())) << warning.GetString();
    // The saved game is in the main file by itself, not only in its write-ahead log.
    namespace fs = std::filesystem;
    EXPECT_GT(fs::file_size(path("data/zuna.db")), 4096u);
    std::error_code ec;
    EXPECT_EQ(fs::exists(path("data/zuna.db-wal")) ? fs::file_size(path("data/zuna.db-wal"), ec) : 0u, 0u);
}

// A folder where a saved file or a replay should be: the settings are kept aside and the game
// starts; the replay is refused with a message.
TEST_F(ScriptedRunTest, AFolderInPlaceOfAFileIsNoFile) {
    std::filesystem::create_directories(path("data/UserDefault.json"));
    EXPECT_EQ(zuna("--frames 10"), 0) << text("log.txt");
    EXPECT_NE(text("log.txt").find("it is not a file"), std::string::npos) << text("log.txt");
    EXPECT_FALSE(std::filesystem::is_directory(path("data/UserDefault.json")));

    std::filesystem::create_directories(path("folder.replay"));
    EXPECT_EQ(replay(path("folder.replay")), 2);
    EXPECT_NE(text("log.txt").find("is not a file"), std::string::npos) << text("log.txt");
}

// Thirty seconds of level 3 flown by the bot, recorded and replayed: every check matches. The
// same file with one finger movement changed, or cut short, is caught.
TEST_F(ScriptedRunTest, ARecordedBattleReplaysIdentically) {
    ASSERT_EQ(
        zuna("--start battle --level 3 --autoplay --seed 5 --frames 1800 --record " + path("l3.replay")), 0);
    const std::string recorded = text("l3.replay");
    ASSERT_EQ(recorded.rfind("zuna-replay 1\nstart battle 3 1\n", 0), 0u) << recorded.substr(0, 200);
    EXPECT_NE(recorded.find("\ncheck 1500 "), std::string::npos);
    EXPECT_NE(recorded.find("\nend 1800 "), std::string::npos);
    ASSERT_EQ(replay(path("l3.replay")), 0) << text("log.txt");
    EXPECT_NE(text("log.txt").find("the replay matched: 6 checks over 1800 frames"), std::string::npos);

    // Once the plane has flown in, every touch lands 40 points further right. Drags move the
    // plane by the finger's steps, so only the first shifted step moves it, but for good.
    std::istringstream lines(recorded);
    std::string shifted;
    bool shifting = false;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind;
        std::uint64_t frame = 0;
        int id = 0;
        float x = 0, y = 0;
        words >> kind >> frame >> id >> x >> y;
        if (kind == "touch-moved" && frame >= 90) shifting = true;
        if (shifting && kind.rfind("touch-", 0) == 0)
            line = kind + " " + std::to_string(frame) + " " + std::to_string(id) + " " +
                   std::to_string(x + 40) + " " + std::to_string(y);
        shifted += line + "\n";
    }
    ASSERT_TRUE(shifting) << "the bot never moved the plane";
    write("moved.replay", shifted);
    EXPECT_EQ(replay(path("moved.replay")), 3);
    EXPECT_NE(text("log.txt").find("the replay differs at frame"), std::string::npos) << text("log.txt");

    write("cut.replay", recorded.substr(0, recorded.find("\nend ")));
    EXPECT_EQ(replay(path("cut.replay")), 2);
    EXPECT_NE(text("log.txt").find("no end line"), std::string::npos);
}

// The bot flies the tutorial (the level without a boss) with each card of each colour selected:
// the gift planes' power-ups of all three colours are collected and every one gives its weapon.
TEST_F(ScriptedRunTest, EveryCardOfEveryColourGivesItsWeaponInABattle) {
    // Cards by colour (red, blue, yellow) for k = card id mod 3 of 0, 1 and 2.
    const int cardSets[3][3] = {{3, 6, 9}, {1, 4, 7}, {2, 5, 8}};
    for (const auto& cards : cardSets) {
        const std::string data = dir_ + "/data" + std::to_string(cards[0]);
        selectCards(data, cards);
        ASSERT_EQ(run("--headless --data-dir " + data +
                      " --start battle --level 0 --autoplay --god --seed 7 --report " + path("r.json")),
                  0);
        const std::string log = text("log.txt");
        EXPECT_EQ(log.find("not in the game yet"), std::string::npos) << log;
        const rapidjson::Document r = report("r.json");
        ASSERT_TRUE(r.IsObject());
        EXPECT_GT(r["battle"]["dropsCollected"].GetInt(), 0);
        for (const rapidjson::Value& warning : r["warnings"].GetArray())
            EXPECT_TRUE(isNotBuiltYet(warning.GetString())) << warning.GetString();
    }
}
