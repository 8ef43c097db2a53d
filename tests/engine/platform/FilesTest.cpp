/*
 * Checks file lookup and reading, plist and JSON values, whole-file writes and the settings store
 * against real files in a temporary folder. The fixture points the FileUtils singleton at that
 * folder and drops the UserDefault singleton, so a test first puts its files in place and then
 * calls UserDefault::getInstance(), which loads the settings from the writable path. Destroying
 * that instance and fetching it again stands for a restart of the program. The tests of bad
 * settings look at the value handed out, the warnings logged and what is left on disk. The
 * warnings are shared by the whole process, so they are cleared before the step whose lines are
 * counted.
 */
#include <gtest/gtest.h>

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Json.h"
#include "engine/platform/UserDefault.h"

using namespace engine;

namespace {

// A temporary folder as the Resources root and the writable path, restored afterwards.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // string literal.
        char tmpl[] = "/tmp/zuna-files-XXXXXX";
        dir_ = mkdtemp(tmpl);
        oldRoot_ = files()->getResourceRoot();
        oldWritable_ = files()->getWritablePath();
        files()->setResourceRoot(dir_ + "/res");
        files()->setWritablePath(dir_ + "/data");
        // This makes res and res/sub but not data: a test that writes a settings file by hand
        // creates data first, while the engine's own writes make it themselves.
        FileUtils::createDirectories(dir_ + "/res/sub");
        // An instance left by an earlier test would still hold settings loaded from another
        // folder.
        UserDefault::destroyInstance();
    }
    void TearDown() override {
        // The hook goes first: the one set in the read hook test refers to a local variable that
        // is gone by now.
        files()->setReadHook(nullptr);
        files()->setResourceRoot(oldRoot_);
        files()->setWritablePath(oldWritable_);
        // With the paths restored, the next getInstance() loads from the old writable path and not
        // from the folder deleted below.
        UserDefault::destroyInstance();
        std::string cmd = "rm -rf '" + dir_ + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    static FileUtils* files() { return FileUtils::getInstance(); }
    void write(const std::string& rel, const std::string& content) {
        // The temporary stream closes at the end of the statement, so the content is on disk when
        // write returns. It creates the file but no folders.
        std::ofstream(dir_ + "/" + rel, std::ios::binary) << content;
    }
    std::string read(const std::string& rel) {
        // A file that cannot be opened reads as an empty string here.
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
        // Reversing the bytes proves that callers get what the hook returns and not the raw
        // content: "secret" comes back as "terces". The name recorded is the one asked for, not
        // the full path.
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
    // The same name was found in the root a moment ago, so a place remembered from that read must
    // not outlive the change of search paths.
    EXPECT_EQ(files()->getStringFromFile("x.txt"), "sub");
    // TearDown does not reset the search paths, and the singleton lives on into the next test.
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
    // The text breaks off inside a key. The result is an empty map, not the part read so far.
    write("res/bad.plist", "<plist><dict><key>x");
    EXPECT_TRUE(files()->getValueMapFromFile("bad.plist").empty());
}

// Numbers from a file that an int cannot hold read as the nearest end of the int range (NaN as 0)
// wherever the engine reads an int: plists, our JSON formats and the settings store.
TEST_F(FilesTest, NumbersBeyondTheIntRangeReadAsItsEnds) {
    // "low" is a string on purpose: text turned into an int has to stop at the range's end just as
    // a number does.
    write("res/n.plist",
          "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>big</key><integer>99999999999</integer>"
          "<key>low</key><string>-99999999999</string><key>real</key><real>1e300</real></dict></plist>");
    ValueMap m = files()->getValueMapFromFile("n.plist");
    EXPECT_EQ(valueForKey(m, "big").asInt(), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would give a wider type.
    EXPECT_EQ(valueForKey(m, "low").asInt(), -2147483647 - 1);
    EXPECT_EQ(valueForKey(m, "real").asInt(), 2147483647);

    rapidjson::Document json;
    ASSERT_TRUE(parseJson(R"({"big": 1.5e43, "low": -3e9, "fine": 12.9})", json, "n.json"));
    EXPECT_EQ(jsonInt(json, "big"), 2147483647);
    EXPECT_EQ(jsonInt(json, "low"), -2147483647 - 1);
    // Within the range the fraction is cut off, not rounded: 12.9 gives 12.
    EXPECT_EQ(jsonInt(json, "fine"), 12);

    FileUtils::createDirectories(dir_ + "/data");
    write("data/UserDefault.json", R"({"big": 1e300, "nan": "nan", "level_1": 3})");
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getIntegerForKey("big"), 2147483647);
    EXPECT_EQ(ud->getIntegerForKey("nan", 5), 5);  // not a number at all: the default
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
    // Dropping the instance discards what it holds in memory, so the values below can only come
    // from the file.
    UserDefault::destroyInstance();
    ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getIntegerForKey("level_3"), 2);
    // The default is the opposite of the stored value, so a lost setting cannot pass for a kept
    // one.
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
    // The set makes the store save, which is the moment a damaged file would be lost if it still
    // had its old name.
    ud->setIntegerForKey("level_1", 1);
    // The unreadable file was moved aside, not overwritten.
    std::string cmd = "ls '" + dir_ + "/data' | grep -c corrupt > '" + dir_ + "/count'";
    // grep -c prints the number of matching names and exits with 1 when there are none, so this
    // already fails if nothing was set aside. The check below asks for exactly one.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(read("count"), "1\n");
}

TEST_F(FilesTest, AtomicWriteReplacesWholeFiles) {
    std::string path = dir_ + "/data/f.bin";
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, "first", 5));
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, "second!", 7));
    EXPECT_EQ(read("data/f.bin"), "second!");
    // No folder can be made under /proc, even by root, so this write fails wherever the test runs.
    EXPECT_FALSE(FileUtils::writeFileAtomically("/proc/zuna/nope", "x", 1));
}

// Only a regular file is read; a folder opens like a file and would read as a huge one.
TEST_F(FilesTest, OnlyRegularFilesAreRead) {
    write("res/file.txt", "text");
    FileUtils::createDirectories(dir_ + "/res/folder");
    struct Case {
        const char* name;
        FileUtils::ReadResult result;
        const char* content;
    };
    // In the last case the path goes through a regular file, for which the system gives a
    // different error than for an absent name. Both count as Missing.
    const Case cases[] = {
        {"file.txt", FileUtils::ReadResult::Read, "text"},
        {"folder", FileUtils::ReadResult::NotAFile, ""},
        {"missing.txt", FileUtils::ReadResult::Missing, ""},
        {"file.txt/below", FileUtils::ReadResult::Missing, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The buffer starts filled to show that a failed read empties it and leaves no old bytes
        // for the caller.
        Bytes bytes{1, 2, 3};
        EXPECT_EQ(FileUtils::readFile(dir_ + "/res/" + c.name, bytes), c.result);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.content);
        EXPECT_EQ(FileUtils::readRawFile(dir_ + "/res/" + c.name, bytes),
                  c.result == FileUtils::ReadResult::Read);
    }
    EXPECT_TRUE(files()->getStringFromFile("folder").empty());
}

TEST_F(FilesTest, AFolderInPlaceOfTheSettingsIsKeptAside) {
    FileUtils::createDirectories(dir_ + "/data/UserDefault.json");
    write("data/UserDefault.json/inside", "kept");
    clearLoggedWarnings();
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getIntegerForKey("level_1", -1), -1);
    ud->setIntegerForKey("level_1", 2);
    // Loading gives the one warning. The set that follows saves without another, since the folder
    // is out of the way by then.
    ASSERT_EQ(loggedWarnings().size(), 1u);
    EXPECT_NE(loggedWarnings()[0].find("not a file"), std::string::npos) << loggedWarnings()[0];
    // Cuts out the path that follows "kept as ", which is 8 characters long, up to the end of the
    // message.
    std::string aside = loggedWarnings()[0].substr(loggedWarnings()[0].find("kept as ") + 8);
    aside.pop_back();  // the closing bracket
    // read takes a path relative to dir_, so the folder and the slash after it are cut off. The
    // content shows that the folder was moved whole.
    EXPECT_EQ(read(aside.substr(dir_.size() + 1) + "/inside"), "kept");
    UserDefault::destroyInstance();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("level_1"), 2);
}

// Every value the reader cannot take as it stands reads as the default or the nearest bound, and
// says so once.
TEST_F(FilesTest, SettingsOfTheWrongTypeOrOutOfRangeAreReportedOnce) {
    FileUtils::createDirectories(dir_ + "/data");
    write("data/UserDefault.json",
          "{\"MusicState\": \"yes\", \"SoundEffState\": 0, \"huge\": 1e300, \"big\": 2147483647, \"low\": -5,"
          " \"half\": 2.5, \"word\": \"three\", \"list\": [1], \"none\": null, \"fine\": 7}");
    clearLoggedWarnings();
    UserDefault* ud = UserDefault::getInstance();
    // Loading drops what no setting can be.
    EXPECT_EQ(loggedWarnings().size(), 2u);
    EXPECT_FALSE(ud->hasKey("list"));
    EXPECT_FALSE(ud->hasKey("none"));
    struct Case {
        const char* key;
        int lowest, highest, expected;
        bool warns;
    };
    // What comes back depends on the kind of trouble. A number outside the bounds gives the nearer
    // one, so "huge" is INT_MAX or 16 depending on the range asked for. 2.5 lies within the bounds
    // but loses its fraction, which is worth a warning. A word gives the default 9, and so does an
    // absent key, but that is normal and stays silent.
    const Case cases[] = {
        {"huge", INT_MIN, INT_MAX, INT_MAX, true},
        {"huge", 0, 16, 16, true},
        {"big", 0, 16, 16, true},
        {"low", 0, 16, 0, true},
        {"half", 0, 16, 2, true},
        {"word", 0, 16, 9, true},
        {"fine", 0, 16, 7, false},
        {"absent", 0, 16, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A report is made once, so each case starts with a new instance and an empty list.
        // Otherwise the second "huge" case could find its warning already spent.
        UserDefault::destroyInstance();
        ud = UserDefault::getInstance();
        clearLoggedWarnings();
        EXPECT_EQ(ud->getIntegerForKey(c.key, 9, c.lowest, c.highest), c.expected);
        // The repeated read has to give the same value and add no second line.
        EXPECT_EQ(ud->getIntegerForKey(c.key, 9, c.lowest, c.highest), c.expected);
        ASSERT_EQ(loggedWarnings().size(), c.warns ? 1u : 0u);
        if (c.warns) {
            EXPECT_NE(loggedWarnings()[0].find(c.key), std::string::npos) << loggedWarnings()[0];
        }
    }
    clearLoggedWarnings();
    // "yes" is no bool, so the default true comes back with a warning. The number 0 is taken as
    // false without one, although the default is true.
    EXPECT_TRUE(ud->getBoolForKey("MusicState", true));
    EXPECT_FALSE(ud->getBoolForKey("SoundEffState", true));
    ASSERT_EQ(loggedWarnings().size(), 1u);
    EXPECT_NE(loggedWarnings()[0].find("\"MusicState\" holds \"yes\""), std::string::npos)
        << loggedWarnings()[0];
}

// As root no permission stops a rename; a name longer than the system takes does. The settings
// path itself still fits, the name it would be kept under does not.
TEST_F(FilesTest, SettingsThatCannotBeKeptAsideAreNeverWrittenOver) {
    std::string deep = dir_ + "/data";
    // Folder names of at most 200 characters keep within the limit for a single name, and the last
    // one is cut so that the whole ends at PATH_MAX - 40. With a PATH_MAX of 4096 that is 4056;
    // "/UserDefault.json" makes it 4073, and the 4 characters of the temporary's ending still fit,
    // but a much longer ending does not.
    while (deep.size() < PATH_MAX - 40)
        deep += "/" + std::string(std::min<std::size_t>(200, PATH_MAX - 41 - deep.size()), 'd');
    ASSERT_TRUE(FileUtils::createDirectories(deep));
    const std::string path = deep + "/UserDefault.json";
    ASSERT_LT(path.size() + 4, static_cast<std::size_t>(PATH_MAX));  // room for the temporary of a save
    std::ofstream(path) << "{\"level_1\": 3, broken";
    // The path has to be set before the first getInstance() below, which loads from it.
    files()->setWritablePath(deep);
    clearLoggedWarnings();

    UserDefault* ud = UserDefault::getInstance();
    ud->setIntegerForKey("level_1", 1);

    // Only the load warns. The set changes the value in memory and adds no line, because saving is
    // already off.
    ASSERT_EQ(loggedWarnings().size(), 1u);
    EXPECT_NE(loggedWarnings()[0].find("cannot be kept aside"), std::string::npos) << loggedWarnings()[0];
    EXPECT_EQ(loggedWarnings()[0].find("(kept as"), std::string::npos) << loggedWarnings()[0];
    EXPECT_FALSE(ud->isSaving());
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\"level_1\": 3, broken");
}

// A file that is there but gives a read error is not damaged: it is neither moved nor written
// over. Reading the memory of a process at address 0 fails so, also as root.
TEST_F(FilesTest, SettingsThatCannotBeReadAreLeftAsTheyAre) {
    FileUtils::createDirectories(dir_ + "/data");
    const std::string path = dir_ + "/data/UserDefault.json";
    // The link opens as a regular file, so the failure comes from the read itself and not from the
    // checks that report a missing file or a folder.
    ASSERT_EQ(symlink("/proc/self/mem", path.c_str()), 0);
    clearLoggedWarnings();

    UserDefault* ud = UserDefault::getInstance();
    ud->setIntegerForKey("level_1", 1);

    ASSERT_EQ(loggedWarnings().size(), 1u);
    EXPECT_NE(loggedWarnings()[0].find("cannot be read (Input/output error)"), std::string::npos)
        << loggedWarnings()[0];
    EXPECT_FALSE(ud->isSaving());
    // readlink writes no terminating zero, so the array starts zeroed and its last byte is held
    // back.
    char target[64] = {};
    ASSERT_GT(readlink(path.c_str(), target, sizeof target - 1), 0);
    // The name is still the same link: a move would have taken it away, and a save that renames a
    // new file into place would have replaced it.
    EXPECT_STREQ(target, "/proc/self/mem");
}
