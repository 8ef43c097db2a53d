#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Json.h"
#include "engine/platform/UserDefault.h"

using namespace engine;

namespace {

// A temporary folder as the Resources root and the writable path, restored afterwards.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/zuna-files-XXXXXX";
        dir_ = mkdtemp(tmpl);
        oldRoot_ = files()->getResourceRoot();
        oldWritable_ = files()->getWritablePath();
        files()->setResourceRoot(dir_ + "/res");
        files()->setWritablePath(dir_ + "/data");
        FileUtils::createDirectories(dir_ + "/res/sub");
        UserDefault::destroyInstance();
    }
    void TearDown() override {
        files()->setReadHook(nullptr);
        files()->setResourceRoot(oldRoot_);
        files()->setWritablePath(oldWritable_);
        UserDefault::destroyInstance();
        std::string cmd = "rm -rf '" + dir_ + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    static FileUtils* files() { return FileUtils::getInstance(); }
    void write(const std::string& rel, const std::string& content) {
        std::ofstream(dir_ + "/" + rel, std::ios::binary) << content;
    }
    std::string read(const std::string& rel) {
        std::ifstream in(dir_ + "/" + rel, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string dir_, oldRoot_, oldWritable_;
};

}  // namespace

TEST_F(FilesTest, ReadHookSeesTheNameAndKindOfEveryRead) {
    write("res/sub/a.enemy", "secret");
    write("res/b.png", "picture");
    std::vector<std::string> seen;
    files()->setReadHook([&](const std::string& name, Bytes raw, FileUtils::ReadMode mode) {
        seen.push_back(name + (mode == FileUtils::ReadMode::Text ? ":text" : ":binary"));
        std::reverse(raw.begin(), raw.end());
        return raw;
    });
    EXPECT_EQ(files()->getStringFromFile("sub/a.enemy"), "terces");
    Bytes b = files()->getDataFromFile("b.png");
    EXPECT_EQ(std::string(b.begin(), b.end()), "erutcip");
    EXPECT_EQ(seen, std::vector<std::string>({"sub/a.enemy:text", "b.png:binary"}));
    EXPECT_TRUE(files()->getStringFromFile("missing.txt").empty());
    EXPECT_EQ(seen.size(), 2u);  // a missing file never reaches the hook
}

TEST_F(FilesTest, SearchPathsComeBeforeTheRoot) {
    write("res/x.txt", "root");
    write("res/sub/x.txt", "sub");
    EXPECT_EQ(files()->getStringFromFile("x.txt"), "root");
    files()->addSearchPath("sub", true);
    EXPECT_EQ(files()->getStringFromFile("x.txt"), "sub");
    files()->setSearchPaths({});
}

TEST_F(FilesTest, PlistDictionariesParse) {
    write("res/p.plist",
          "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>n</key><integer>5</integer>"
          "<key>r</key><real>2.5</real><key>s</key><string>hi</string><key>t</key><true/>"
          "<key>d</key><dict><key>k</key><string>v</string></dict><key>a</key><array><integer>1</integer>"
          "<integer>2</integer></array></dict></plist>");
    ValueMap m = files()->getValueMapFromFile("p.plist");
    EXPECT_EQ(valueForKey(m, "n").asInt(), 5);
    EXPECT_FLOAT_EQ(valueForKey(m, "r").asFloat(), 2.5f);
    EXPECT_EQ(valueForKey(m, "s").asString(), "hi");
    EXPECT_TRUE(valueForKey(m, "t").asBool());
    EXPECT_EQ(valueForKey(valueForKey(m, "d").asValueMap(), "k").asString(), "v");
    EXPECT_EQ(valueForKey(m, "a").asValueVector().size(), 2u);
    write("res/bad.plist", "<plist><dict><key>x");
    EXPECT_TRUE(files()->getValueMapFromFile("bad.plist").empty());
}

// Numbers from a file that an int cannot hold read as the nearest end of the int range (NaN as 0)
// wherever the engine reads an int: plists, our JSON formats and the settings store.
TEST_F(FilesTest, NumbersBeyondTheIntRangeReadAsItsEnds) {
    write("res/n.plist",
          "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>big</key><integer>99999999999</integer>"
          "<key>low</key><string>-99999999999</string><key>real</key><real>1e300</real></dict></plist>");
    ValueMap m = files()->getValueMapFromFile("n.plist");
    EXPECT_EQ(valueForKey(m, "big").asInt(), 2147483647);
    EXPECT_EQ(valueForKey(m, "low").asInt(), -2147483647 - 1);
    EXPECT_EQ(valueForKey(m, "real").asInt(), 2147483647);

    rapidjson::Document json;
    ASSERT_TRUE(parseJson(R"({"big": 1.5e43, "low": -3e9, "fine": 12.9})", json, "n.json"));
    EXPECT_EQ(jsonInt(json, "big"), 2147483647);
    EXPECT_EQ(jsonInt(json, "low"), -2147483647 - 1);
    EXPECT_EQ(jsonInt(json, "fine"), 12);

    FileUtils::createDirectories(dir_ + "/data");
    write("data/UserDefault.json", R"({"big": 1e300, "nan": "nan", "level_1": 3})");
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getIntegerForKey("big"), 2147483647);
    EXPECT_EQ(ud->getIntegerForKey("nan", 5), 0);
    EXPECT_EQ(ud->getIntegerForKey("level_1"), 3);
}

TEST_F(FilesTest, SettingsSurviveARestartAndEveryWriteIsComplete) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setIntegerForKey("level_3", 2);
    ud->setBoolForKey("MusicState", false);
    ud->setStringForKey("name", "战机");
    ud->setFloatForKey("f", 0.25f);
    // The file on disk is a whole document after every set, with no temporary left behind.
    EXPECT_EQ(access((dir_ + "/data/UserDefault.json.tmp").c_str(), F_OK), -1);
    UserDefault::destroyInstance();
    ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getIntegerForKey("level_3"), 2);
    EXPECT_FALSE(ud->getBoolForKey("MusicState", true));
    EXPECT_EQ(ud->getStringForKey("name"), "战机");
    EXPECT_FLOAT_EQ(ud->getFloatForKey("f"), 0.25f);
    EXPECT_EQ(ud->getIntegerForKey("absent", 9), 9);
}

TEST_F(FilesTest, CorruptSettingsGiveDefaultsAndAreKeptAside) {
    FileUtils::createDirectories(dir_ + "/data");
    write("data/UserDefault.json", "{\"level_1\": 3, broken");
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getIntegerForKey("level_1", -1), -1);
    ud->setIntegerForKey("level_1", 1);
    // The unreadable file was moved aside, not overwritten.
    std::string cmd = "ls '" + dir_ + "/data' | grep -c corrupt > '" + dir_ + "/count'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(read("count"), "1\n");
}

TEST_F(FilesTest, AtomicWriteReplacesWholeFiles) {
    std::string path = dir_ + "/data/f.bin";
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, "first", 5));
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, "second!", 7));
    EXPECT_EQ(read("data/f.bin"), "second!");
    EXPECT_FALSE(FileUtils::writeFileAtomically("/proc/zuna/nope", "x", 1));
}
