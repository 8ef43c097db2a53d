#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Image.h"
#include "game/config/DecryptUtil.h"
#include "game/persistence/GameCardSystem.h"
#include "game/persistence/GameGradeMsg.h"
#include "game/persistence/GoodsID.h"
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
    int zuna(const std::string& arguments) const { return zunaIn(dir_ + "/data", arguments); }
    // Headless with the saved game of another folder.
    int zunaIn(const std::string& data, const std::string& arguments) const {
        return run("--headless --data-dir " + data + " " + arguments);
    }
    // A replay brings its own saved game and runs headless by itself.
    int replay(const std::string& file) const { return run("--replay " + file); }
    // Window runs need a virtual display to open on.
    static bool haveVirtualDisplay() { return std::system("command -v xvfb-run > /dev/null 2>&1") == 0; }
    // In a window on a virtual display.
    int inWindow(const std::string& arguments) const {
        return run("--data-dir " + dir_ + "/data " + arguments, "xvfb-run -a ");
    }
    // In a window, with no display to open it on.
    int withoutDisplay(const std::string& arguments) const {
        return run(arguments, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ");
    }
    // The PNG's size, or 0 x 0 when there is none.
    std::pair<int, int> pictureSize(const std::string& name) const {
        engine::Bytes png;
        engine::Image shot;
        if (!engine::FileUtils::readRawFile(path(name), png) ||
            !engine::decodeImage(png.data(), png.size(), shot))
            return {0, 0};
        return {shot.width, shot.height};
    }
    std::size_t timesLogged(const std::string& what) const {
        const std::string log = text("log.txt");
        std::size_t count = 0;
        for (std::size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++count;
        return count;
    }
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

    // The settings of a save whose sign-in was offered on that day of the month, and nothing else.
    static void signedInOn(const std::string& folder, int day) {
        std::filesystem::create_directories(folder);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        const std::string previous = files->getWritablePath();
        files->setWritablePath(folder);
        engine::UserDefault::getInstance()->setIntegerForKey("SignInDate", day);
        engine::UserDefault::destroyInstance();
        files->setWritablePath(previous);
    }

    // What the saved game in the folder holds, read as the game reads it.
    struct Saved {
        int gold, maxLevel, upgrade1, upgrade2, redCard, vipDays;
    };
    static Saved savedIn(const std::string& folder) {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        const std::string previous = files->getWritablePath();
        files->setWritablePath(folder);
        files->setResourceRoot(ZUNA_TEST_RESOURCES);
        DecryptUtil::installFileReadHook();
        NewDataMgr* store = NewDataMgr::getInstance();
        store->initGameData();
        GameGradeMsg* grades = store->getGameGradeMsg();
        const Saved saved{store->getGoodsNumWithID(GoodsID_Gold),
                          store->getCurMaxLevel(),
                          grades->getObjectGradeWithType(1)->curGrade,
                          grades->getObjectGradeWithType(2)->curGrade,
                          store->getOptionCardId(1),
                          store->getVipDay()};
        NewDataMgr::destroyInstance();
        engine::UserDefault::destroyInstance();
        files->setReadHook({});
        files->setWritablePath(previous);
        return saved;
    }
    std::vector<std::string> strings(const rapidjson::Value& list) const {
        std::vector<std::string> out;
        for (const rapidjson::Value& item : list.GetArray()) out.push_back(item.GetString());
        return out;
    }
    std::vector<int> ints(const rapidjson::Value& list) const {
        std::vector<int> out;
        for (const rapidjson::Value& item : list.GetArray()) out.push_back(item.GetInt());
        return out;
    }

    std::string dir_;

private:
    int run(const std::string& arguments, const std::string& launcher = "") const {
        const std::string command = launcher + ZUNA_PROGRAM + " --resources " + ZUNA_TEST_RESOURCES + " " +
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

// The road from the splash: a tap once the logo has faded opens the menu, where a new player's
// play button opens the loading screen of the tutorial, which opens the battle; the report lists
// the scenes in that order. The day's sign-in was offered already, so nothing covers the menu.
TEST_F(ScriptedRunTest, TheRoadFromTheSplashGoesThroughTheLoadingScreen) {
    const std::string taps = "--clock 2026-12-25-10-00 --drag 360,640,360,640,130,131 --tap ButtonPlay,200 ";
    signedInOn(dir_ + "/data", 25);
    ASSERT_EQ(zuna(taps + "--frames 215 --report " + path("loading.json")), 0);
    const rapidjson::Document loading = report("loading.json");
    ASSERT_TRUE(loading.IsObject());
    EXPECT_EQ(loading["scene"].GetInt(), 4);
    std::filesystem::remove_all(dir_ + "/data");
    signedInOn(dir_ + "/data", 25);
    ASSERT_EQ(zuna(taps + "--frames 500 --report " + path("battle.json")), 0);
    const rapidjson::Document battle = report("battle.json");
    ASSERT_TRUE(battle.IsObject());
    EXPECT_EQ(battle["scene"].GetInt(), 3);
    std::vector<int> visited;
    for (const auto& scene : battle["scenesVisited"].GetArray()) visited.push_back(scene.GetInt());
    EXPECT_EQ(visited, (std::vector<int>{0, 2, 4, 3}));
    EXPECT_EQ(battle["warnings"].GetArray().Size(), 0u);
}

// A new player's whole road through the menus, by the layouts' own buttons: the day's sign-in
// collected, play (the tutorial, as for every new player), loading, battle, the win screen,
// continue to the level selection, level 1, its win, level 2 chosen on the map, its win, level 1
// played again, and back to the bare menu.
TEST_F(ScriptedRunTest, ANewPlayerWalksTheMenusFromTheSplashToTheSecondLevelAndBack) {
    const std::string taps =
        "--tap 360,640,130 --tap ButtonGetReward,150 --tap ButtonPlay,200 --tap ButtonContinut,300 "
        "--tap ButtonStart,400 --tap ButtonContinut,500 --tap ButtonLv2,600 --tap ButtonStart,700 "
        "--tap ButtonContinut,800 --tap ButtonLv1,900 --tap ButtonStart,1000 --tap "
        "GameResultSuccess/ButtonBack,1100 ";
    ASSERT_EQ(zuna("--clock 2026-12-25-10-00 --autoplay --god --seed 2 --frames 60000 " + taps + "--report " +
                   path("r.json")),
              0)
        << text("log.txt");
    const rapidjson::Document r = report("r.json");
    ASSERT_TRUE(r.IsObject());
    EXPECT_EQ(ints(r["scenesVisited"]), (std::vector<int>{0, 2, 4, 3, 2, 4, 3, 2, 4, 3, 2, 4, 3, 2}));
    const std::vector<std::string> shown = strings(r["screensShown"]);
    std::vector<std::string> screens;
    for (const std::string& name : shown)
        if (name != "HelpFeqLayer" && name != "GameRoleScene" && name != "MainSceneTaskBar")
            screens.push_back(name);
    EXPECT_EQ(screens, (std::vector<std::string>{"SignInLayer", "GameResultSuccess", "LevelOptionLayer",
                                                 "GameResultSuccess", "LevelOptionLayer", "GameResultSuccess",
                                                 "LevelOptionLayer", "GameResultSuccess"}));
    EXPECT_EQ(r["signInDay"].GetInt(), 1);
    EXPECT_EQ(r["scene"].GetInt(), 2);
    EXPECT_STREQ(r["battle"]["result"].GetString(), "won");
    EXPECT_EQ(r["battle"]["level"].GetInt(), 1);
    EXPECT_EQ(r["store"]["maxLevel"].GetInt(), 3);
    for (const rapidjson::Value& warning : r["warnings"].GetArray()) ADD_FAILURE() << warning.GetString();
}

// From the menu's task bar, each screen where gold is spent or a reward collected, by its own
// buttons: the free first upgrade and a paid one, card 2 bought and selected, a finished task
// collected, gold bought in the shop, the membership bought; and the next day its gift taken.
TEST_F(ScriptedRunTest, TheTaskBarsScreensSpendAndCollect) {
    const std::string data = dir_ + "/data";
    const std::string firstDay =
        "--tap 360,640,130 --tap ButtonGetReward,150 --tap ButtonPlay,200 --tap "
        "GameResultSuccess/ButtonBack,300 "
        "--tap ButtonUpgrade,400 --tap UpgradeLayer/ButtonItem1,420 --tap UpgradeLayer/ButtonUpgrade,440 "
        "--tap 360,900,470 --tap UpgradeLayer/ButtonItem2,520 --tap UpgradeLayer/ButtonUpgrade,540 "
        "--tap ButtonCard,600 --tap 360,640,640 --tap 360,640,660 --tap 360,640,680 --tap ButtonCard2,700 "
        "--tap CardInformatLayer/ButtonConfirm,760 --tap CardInformatLayer/ButtonConfirm,860 "
        "--tap ButtonTask,1000 --tap ButtonTaskGet,1100 --tap ButtonShop,1300 --tap "
        "ShopBuyLayer/ButtonBuyGold,1400 "
        "--tap ShowGoodsLayer/ButtonBuy,1460 --tap ShopBuyLayer/ButtonBack,1500 --tap ButtonVIP,1600 "
        "--tap VipLayer/ButtonBuy,1700 ";
    ASSERT_EQ(zuna("--clock 2026-12-25-10-00 --autoplay --god --seed 2 --frames 9000 " + firstDay +
                   "--report " + path("day1.json")),
              0)
        << text("log.txt");
    const rapidjson::Document day1 = report("day1.json");
    ASSERT_TRUE(day1.IsObject());
    const std::vector<std::string> shown = strings(day1["screensShown"]);
    for (const char* screen : {"UpgradeLayer", "CardOptionLayout", "CardInformatLayer", "GameTaskList",
                               "ShopBuyLayer", "ShowGoodsLayer", "VipLayer"})
        EXPECT_NE(std::find(shown.begin(), shown.end(), screen), shown.end()) << screen;
    // The upgrade task ("strengthen twice", 104) was collected from the list.
    bool collected = false;
    for (const rapidjson::Value& task : day1["tasks"]["daily"].GetArray())
        if (task["id"].GetInt() == 104) collected = task["state"].GetInt() == 1;
    EXPECT_TRUE(collected);
    for (const rapidjson::Value& warning : day1["warnings"].GetArray()) ADD_FAILURE() << warning.GetString();

    const Saved afterDay1 = savedIn(data);
    EXPECT_EQ(afterDay1.upgrade1, 1);
    EXPECT_EQ(afterDay1.upgrade2, 1);
    EXPECT_EQ(afterDay1.redCard, 2);
    EXPECT_EQ(afterDay1.vipDays, 30);

    ASSERT_EQ(
        zuna("--clock 2026-12-26-10-00 --frames 600 --tap 360,640,130 --tap SignInLayer/ButtonGetReward,150 "
             "--tap VipPresentingLayer/ButtonGet,300 --report " +
             path("day2.json")),
        0)
        << text("log.txt");
    const rapidjson::Document day2 = report("day2.json");
    ASSERT_TRUE(day2.IsObject());
    EXPECT_EQ(strings(day2["screensShown"]), (std::vector<std::string>{"GameRoleScene", "MainSceneTaskBar",
                                                                       "SignInLayer", "VipPresentingLayer"}));
    EXPECT_EQ(day2["signInDay"].GetInt(), 2);
    const Saved afterDay2 = savedIn(data);
    EXPECT_EQ(afterDay2.vipDays, 29);
    EXPECT_GT(afterDay2.gold, afterDay1.gold);
}

// Ten seconds of a battle entered straight from the command line, reported at the end; the
// level and role were stored on the way in.
TEST_F(ScriptedRunTest, ABattleStartedFromTheCommandLineRunsAndIsReported) {
    ASSERT_EQ(zuna("--start battle --level 3 --role 2 --frames 600 --report " + path("r.json")), 0);
    const rapidjson::Document r = report("r.json");
    ASSERT_TRUE(r.IsObject());
    EXPECT_EQ(r["frames"].GetUint64(), 600u);
    EXPECT_EQ(r["scene"].GetInt(), 3);
    // Straight in from the launch's splash, with no loading screen on the way.
    ASSERT_TRUE(r["scenesVisited"].IsArray());
    ASSERT_EQ(r["scenesVisited"].Size(), 2u);
    EXPECT_EQ(r["scenesVisited"][0].GetInt(), 0);
    EXPECT_EQ(r["scenesVisited"][1].GetInt(), 3);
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
    for (const char* options :
         {"--start menu", "--level 2", "--start battle --level 17", "--start battle --role 4",
          "--start battle --demo core", "--seed -1", "--seed 1.5", "--seed 4294967296",
          "--record r --demo core", "--clock", "--clock 2026-02-30-10-00", "--clock 2026-12-25"}) {
        EXPECT_EQ(zuna(options), 2) << options;
    }
    // Files for folders that do not exist are refused before the run, and no folder is made.
    for (const char* option : {"--report", "--screenshot", "--record"}) {
        EXPECT_EQ(zuna(std::string(option) + " " + path("no/such/out")), 2) << option;
        EXPECT_NE(text("log.txt").find(path("no/such") + " does not exist"), std::string::npos)
            << text("log.txt");
    }
    EXPECT_FALSE(std::filesystem::exists(path("no")));
    // A replay brings its start, input, length and saved game.
    for (const char* options :
         {"r --autoplay", "r --god", "r --start battle", "r --frames 9", "r --record s", "r --seed 3",
          "r --data-dir d", "r --drag 1,1,2,2,0,5", "r --clock 2026-12-25-10-00"}) {
        EXPECT_EQ(replay(options), 2) << options;
        EXPECT_NE(text("log.txt").find("--replay takes"), std::string::npos) << options;
    }
}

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
    for (const rapidjson::Value& warning : r["warnings"].GetArray()) ADD_FAILURE() << warning.GetString();
    // The saved game is in the main file by itself, not only in its write-ahead log.
    namespace fs = std::filesystem;
    EXPECT_GT(fs::file_size(path("data/zuna.db")), 4096u);
    std::error_code ec;
    EXPECT_EQ(fs::exists(path("data/zuna.db-wal")) ? fs::file_size(path("data/zuna.db-wal"), ec) : 0u, 0u);
}

// Given its frames, a battle run goes on past the battle: the tutorial's result is recorded, the
// main menu comes back, and every frame asked for is run.
TEST_F(ScriptedRunTest, ABattleRunGivenItsFramesGoesOnIntoTheMenu) {
    ASSERT_EQ(
        zuna("--start battle --level 0 --autoplay --god --seed 7 --frames 7200 --report " + path("r.json")),
        0);
    const rapidjson::Document r = report("r.json");
    ASSERT_TRUE(r.IsObject());
    ASSERT_TRUE(r["battle"]["result"].IsString());
    EXPECT_STREQ(r["battle"]["result"].GetString(), "won");
    EXPECT_EQ(r["frames"].GetUint64(), 7200u);
    EXPECT_EQ(r["scene"].GetInt(), 2);
}

// The daily tasks follow the local time given: a second run the same day keeps the five and the
// counters, a run the next day draws anew with the counters cleared.
TEST_F(ScriptedRunTest, TheDailyTasksFollowTheGivenClock) {
    struct Day {
        const char* clock;
        bool sameList;
    };
    std::vector<int> previous;
    int previousShotDown = 0;
    for (const Day& day :
         {Day{"2026-12-25-10-00", false}, Day{"2026-12-25-23-59", true}, Day{"2026-12-26-00-01", false}}) {
        SCOPED_TRACE(day.clock);
        ASSERT_EQ(zuna(std::string("--start battle --level 1 --frames 900 --clock ") + day.clock +
                       " --report " + path("r.json")),
                  0);
        const rapidjson::Document r = report("r.json");
        ASSERT_TRUE(r["tasks"].IsObject());
        const rapidjson::Value& counters = r["tasks"]["counters"];
        ASSERT_EQ(counters.Size(), 23u);
        std::vector<int> daily;
        for (const rapidjson::Value& task : r["tasks"]["daily"].GetArray()) {
            daily.push_back(task["id"].GetInt());
            EXPECT_TRUE(task["state"].GetInt() == 0 || task["state"].GetInt() == 2);
            EXPECT_GE(task["progress"].GetInt(), 0);
            EXPECT_GT(task["target"].GetInt(), 0);
        }
        EXPECT_EQ(daily.size(), 5u);
        EXPECT_EQ(std::set<int>(daily.begin(), daily.end()).size(), 5u);
        if (!previous.empty()) {
            EXPECT_EQ(daily == previous, day.sameList);
        }
        // Fifteen seconds shoot some planes down; the same day adds them to the morning's.
        const int shotDown = counters[0].GetInt();
        EXPECT_GT(shotDown, 0);
        if (day.sameList) {
            EXPECT_GT(shotDown, previousShotDown);
        }
        EXPECT_TRUE(r["signInDay"].IsInt());
        previous = daily;
        previousShotDown = shotDown;
    }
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

// Without its data the game says so once, with where it looked, instead of a run of warnings,
// and the run fails.
TEST_F(ScriptedRunTest, MissingDataIsToldOnceAndFailsTheRun) {
    std::filesystem::create_directories(path("empty"));
    for (const std::string& folder : {path("empty"), path("nowhere")}) {
        EXPECT_EQ(zuna("--resources " + folder + " --report " + path("r.json")), 4) << folder;
        EXPECT_EQ(timesLogged("data is missing"), 1u) << text("log.txt");
        EXPECT_EQ(timesLogged(folder), 1u) << text("log.txt");
        EXPECT_EQ(timesLogged("warning"), 0u) << text("log.txt");
    }
}

// Whatever size the desktop gives the window, its screenshot is the design size times the scale;
// without the game's data the window shows why.
TEST_F(ScriptedRunTest, WindowScreenshotsAreTheDesignSizeTimesTheScale) {
    if (!haveVirtualDisplay()) GTEST_SKIP() << "no xvfb-run";
    ASSERT_EQ(inWindow("--frames 30 --screenshot " + path("a.png")), 0) << text("log.txt");
    EXPECT_EQ(pictureSize("a.png"), std::make_pair(720, 1280));
    ASSERT_EQ(inWindow("--frames 30 --scale 0.5 --screenshot " + path("b.png")), 0) << text("log.txt");
    EXPECT_EQ(pictureSize("b.png"), std::make_pair(360, 640));

    std::filesystem::create_directories(path("empty"));
    EXPECT_EQ(inWindow("--frames 30 --resources " + path("empty") + " --screenshot " + path("m.png")), 4);
    EXPECT_EQ(timesLogged("data is missing"), 1u) << text("log.txt");
    engine::Bytes png;
    engine::Image shot;
    ASSERT_TRUE(engine::FileUtils::readRawFile(path("m.png"), png));
    ASSERT_TRUE(engine::decodeImage(png.data(), png.size(), shot));
    // Light text on a dark screen.
    std::size_t light = 0;
    for (std::size_t i = 0; i + 3 < shot.pixels.size(); i += 4)
        if (shot.pixels[i] > 200 && shot.pixels[i + 1] > 200 && shot.pixels[i + 2] > 200) ++light;
    EXPECT_GT(light, 2000u);
}

// A run recorded in a window replays headless identically: drawing its frames sorts nothing the
// game sees, and its background loads (the loading screen's) complete on the frames they complete
// on headless. A battle steered by a drag and a key, and the road from the splash by taps.
TEST_F(ScriptedRunTest, ARunRecordedInAWindowReplaysIdentically) {
    if (!haveVirtualDisplay()) GTEST_SKIP() << "no xvfb-run";
    const std::string runs[] = {
        "--start battle --level 1 --frames 1200 --drag 360,300,600,500,100,400 --key x,500,504",
        "--clock 2026-12-25-10-00 --autoplay --god --seed 2 --frames 1200 --tap 360,640,130 "
        "--tap ButtonGetReward,150 --tap ButtonPlay,200",
    };
    for (const std::string& run : runs) {
        std::filesystem::remove_all(path("data"));
        ASSERT_EQ(inWindow(run + " --record " + path("w.replay")), 0) << run << "\n" << text("log.txt");
        ASSERT_EQ(replay(path("w.replay")), 0) << run << "\n" << text("log.txt");
        EXPECT_NE(text("log.txt").find("the replay matched: 4 checks over 1200 frames"), std::string::npos)
            << run << "\n"
            << text("log.txt");
    }
}

TEST_F(ScriptedRunTest, AWindowWithoutADisplayIsRefused) {
    EXPECT_EQ(withoutDisplay("--frames 5 --data-dir " + path("data")), 5);
    EXPECT_EQ(timesLogged("there is no display for a window"), 1u) << text("log.txt");
}

namespace {

// The scratch folders of a run, by its id.
std::vector<std::string> scratchOf(pid_t run) {
    std::vector<std::string> found;
    const std::string start = "zuna-replay-" + std::to_string(run) + "-";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), ec))
        if (entry.path().filename().string().rfind(start, 0) == 0) found.push_back(entry.path());
    return found;
}

}  // namespace

// A replay stopped by a signal ends after its frame and takes its scratch folder with it.
TEST_F(ScriptedRunTest, AStoppedReplayLeavesNoScratchFolder) {
    ASSERT_EQ(zuna("--start battle --level 16 --autoplay --god --seed 3 --record " + path("l2.replay")), 0);
    const std::string program = ZUNA_PROGRAM;
    const std::string resources = ZUNA_TEST_RESOURCES;
    const std::string file = path("l2.replay");
    const pid_t run = ::fork();
    if (run == 0) {
        ::execl(program.c_str(), program.c_str(), "--resources", resources.c_str(), "--replay", file.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ASSERT_GT(run, 0);
    // Stopped as soon as its saved game is in place, long before the last level's battle is over,
    // even on a busy machine.
    std::size_t scratchSeen = 0;
    for (int tries = 0; tries < 20000 && !(scratchSeen = scratchOf(run).size()); ++tries) ::usleep(500);
    ::kill(run, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(run, &status, 0), run);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    EXPECT_GT(scratchSeen, 0u);
    EXPECT_TRUE(scratchOf(run).empty());
}

// The bot flies the tutorial (the level without a boss) with each card of each colour selected:
// the gift planes' power-ups of all three colours are collected and every one gives its weapon.
TEST_F(ScriptedRunTest, EveryCardOfEveryColourGivesItsWeaponInABattle) {
    // Cards by colour (red, blue, yellow) for k = card id mod 3 of 0, 1 and 2.
    const int cardSets[3][3] = {{3, 6, 9}, {1, 4, 7}, {2, 5, 8}};
    for (const auto& cards : cardSets) {
        const std::string data = dir_ + "/data" + std::to_string(cards[0]);
        selectCards(data, cards);
        ASSERT_EQ(
            zunaIn(data, "--start battle --level 0 --autoplay --god --seed 7 --report " + path("r.json")), 0);
        const std::string log = text("log.txt");
        EXPECT_EQ(log.find("not in the game yet"), std::string::npos) << log;
        const rapidjson::Document r = report("r.json");
        ASSERT_TRUE(r.IsObject());
        EXPECT_GT(r["battle"]["dropsCollected"].GetInt(), 0);
        for (const rapidjson::Value& warning : r["warnings"].GetArray()) ADD_FAILURE() << warning.GetString();
    }
}

namespace {

// Where the report puts the player plane at the end of a run.
std::pair<double, double> planeAt(const rapidjson::Document& r) {
    if (!r.IsObject() || !r["battle"]["plane"].IsObject()) return {-1, -1};
    return {r["battle"]["plane"]["x"].GetDouble(), r["battle"]["plane"]["y"].GetDouble()};
}

}  // namespace

// Keys drag a finger at 1200 points a second (20 a frame), half that with shift, diagonals no
// faster; the plane goes 1.1 times the finger, from where it arrives, (360, 384), and no further
// than 30 points from the sides. Ten frames of a key, after the plane has flown in.
TEST_F(ScriptedRunTest, KeysMoveThePlaneAsAQuickFingerWould) {
    struct Case {
        std::string keys;
        double x, y;
    };
    const double diagonal = 220 / std::sqrt(2.0);
    const Case cases[] = {
        {"--key right,90,100", 580, 384},
        {"--key d,90,100", 580, 384},
        {"--key left,90,100", 140, 384},
        {"--key up,90,100", 360, 604},
        {"--key w,90,100 --key s,90,100", 360, 384},
        {"--key down,90,100", 360, 164},
        {"--key up,90,100 --key right,90,100", 360 + diagonal, 384 + diagonal},
        {"--key right,90,100 --key shift,90,100", 470, 384},
        {"--key left,90,100 --key right-shift,95,100", 360 - 110 - 55, 384},
        {"--key right,90,150", 690, 384},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(zuna("--start battle --level 1 --seed 4 --god --frames 120 " + c.keys + " --report " +
                       path("r.json")),
                  0)
            << text("log.txt");
        const auto at = planeAt(report("r.json"));
        EXPECT_NEAR(at.first, c.x, 0.2) << c.keys;
        EXPECT_NEAR(at.second, c.y, 0.2) << c.keys;
    }
}

// A run steered by keys (moves, focus, the shield, pause and resume, the skill) is recorded as
// the touches they gave, and replays identically.
TEST_F(ScriptedRunTest, ARecordedKeyboardRunReplaysIdentically) {
    ASSERT_EQ(zuna("--start battle --level 2 --seed 6 --frames 700 --key left,80,200 --key up,150,260 "
                   "--key shift,180,240 --key right,300,500 --key z,400,404 --key p,450,454 --key p,520,524 "
                   "--key x,600,604 --record " +
                   path("keys.replay") + " --report " + path("r.json")),
              0)
        << text("log.txt");
    const std::string recorded = text("keys.replay");
    EXPECT_NE(recorded.find("\ntouch-began 80 11 "), std::string::npos);
    EXPECT_NE(recorded.find("\ntouch-moved 81 11 "), std::string::npos);
    EXPECT_NE(recorded.find("\ntouch-began 400 12 "), std::string::npos);
    EXPECT_NE(recorded.find("\ntouch-ended 404 12 "), std::string::npos);
    // P pauses, and closes the pause dialog again: its second tap is on the dialog's button.
    const std::size_t pause = recorded.find("\ntouch-began 450 12 ");
    const std::size_t resume = recorded.find("\ntouch-began 520 12 ");
    ASSERT_NE(pause, std::string::npos);
    ASSERT_NE(resume, std::string::npos);
    EXPECT_NE(recorded.substr(pause + 20, 10), recorded.substr(resume + 20, 10));
    ASSERT_EQ(replay(path("keys.replay")), 0) << text("log.txt");
    EXPECT_NE(text("log.txt").find("the replay matched"), std::string::npos);
}

// A plane left standing in a battle full of aimed fire is destroyed once for each of a new
// player's three lives, the revive offer is declined, and the report counts each loss once.
TEST_F(ScriptedRunTest, TheReportCountsThePlanesLost) {
    ASSERT_EQ(zuna("--start battle --level 5 --seed 1 --frames 6000 --tap BuyFuHuo/Buttonclose,0 --report " +
                   path("r.json")),
              0);
    const rapidjson::Document r = report("r.json");
    ASSERT_TRUE(r.IsObject()) << text("r.json");
    EXPECT_STREQ(r["battle"]["result"].GetString(), "lost");
    EXPECT_EQ(r["battle"]["planesLost"].GetInt(), 3);
}

// Taps by name reach the HUD's pack button and the goods screen it opens, in the order given;
// the report lists the screen. A tap whose node never shows fails the run and names the node.
TEST_F(ScriptedRunTest, NamedTapsFindTheirNodesAndAMissingOneFailsTheRun) {
    ASSERT_EQ(
        zuna("--start battle --level 1 --frames 400 --tap ButtonPack,60 --tap ShowGoodsLayer/ButtonClose,0"
             " --report " +
             path("r.json")),
        0);
    const rapidjson::Document r = report("r.json");
    ASSERT_TRUE(r.IsObject());
    ASSERT_TRUE(r["screensShown"].IsArray());
    ASSERT_EQ(r["screensShown"].Size(), 1u);
    EXPECT_STREQ(r["screensShown"][0].GetString(), "ShowGoodsLayer");

    EXPECT_EQ(zuna("--start battle --level 1 --frames 60 --tap ButtonFuHuo,10"), 3);
    EXPECT_NE(text("log.txt").find("ButtonFuHuo"), std::string::npos);
}
