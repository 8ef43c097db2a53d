// A damaged database file is kept aside, never deleted, and the game
// starts again from fresh data.
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

#include "StoreFixture.h"
#include "game/persistence/GameCardSystem.h"
#include "game/persistence/GameGradeMsg.h"

namespace {

namespace fs = std::filesystem;

// The helpers work on the raw bytes of the file, so a test destroys the store before it reads or
// overwrites a database the store had open.
class DamagedStoreTest : public StoreTest {
protected:
    // A file that cannot be opened reads as an empty string, which is why the test below checks
    // separately that a kept file exists.
    static std::string readAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next step opens it.
    static void writeAll(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Everything kept aside in the writable folder, by name.
    std::vector<std::string> keptAside() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            std::string name = entry.path().filename().string();
            if (name.rfind("zuna.db.damaged-", 0) == 0) names.push_back(name);
        }
        // A directory is listed in no fixed order. Sorted, a name comes before the longer names
        // that begin with it, so the database precedes its own "-wal" and "-shm".
        std::sort(names.begin(), names.end());
        return names;
    }
    // A real store file whose pages after the first are overwritten; returns its bytes.
    std::string damagePagesOfARealStore() {
        // Leaves 20000 - 19223 = 777 gold, so a later reading of 20000 can only come from fresh
        // data.
        start()->addGoodsNumWithID(GoodsID_Gold, -19223, true);
        NewDataMgr::destroyInstance();
        std::string bytes = readAll(databasePath());
        EXPECT_GT(bytes.size(), 8192u);
        // Overwrites bytes 4104 to 8191. The file header at the start stays whole, so the file
        // still passes for a database until its later content is read. The size check above does
        // not stop the test, hence the second bound.
        for (std::size_t i = 4096 + 8; i < 8192 && i < bytes.size(); ++i) bytes[i] = 'Z';
        writeAll(databasePath(), bytes);
        return bytes;
    }
};

TEST_F(DamagedStoreTest, IsKeptAsideWithItsCompanionsAndTheGameStartsFresh) {
    // Each damage returns what must be found aside, by the name's ending; "*" is any content (the
    // shared-memory index is rebuilt by whoever opens the file).
    using Kept = std::map<std::string, std::string>;
    struct Case {
        const char* what;
        std::function<Kept()> damage;
    };
    const Case cases[] = {
        {"not a database",
         [&] {
             writeAll(databasePath(), std::string(9000, '#'));
             writeAll(databasePath() + "-wal", "stale log");
             writeAll(databasePath() + "-shm", "stale index");
             return Kept{{"", std::string(9000, '#')}, {"-wal", "stale log"}, {"-shm", "*"}};
         }},
        {"damaged pages",
         [&] {
             return Kept{{"", damagePagesOfARealStore()}};
         }},
        {"a folder in the way",
         [&] {
             fs::create_directory(databasePath());
             writeAll(databasePath() + "/note", "kept");
             return Kept{{"/note", "kept"}};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The order matters: the last case's store goes before its folder is emptied, and the
        // damage is done in the empty folder. The warnings are cleared last because making the
        // damage may itself start a store.
        NewDataMgr::destroyInstance();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const Kept expected = c.damage();
        engine::clearLoggedWarnings();

        NewDataMgr* store = restart();

        EXPECT_EQ(warningsContaining("kept it as"), 1);
        EXPECT_EQ(engine::loggedWarnings().size(), 1u) << engine::loggedWarnings().back();
        EXPECT_EQ(store->getGoodsNumWithID(GoodsID_Gold), 20000);
        EXPECT_EQ(store->getGameGradeMsg()->getGradeWithType(2), 0);
        std::vector<std::string> aside = keptAside();
        ASSERT_FALSE(aside.empty());
        for (const auto& [ending, content] : expected) {
            // For the folder case the ending is a path inside the kept folder, so "/note" shows
            // that the folder was moved with its content.
            std::string kept = dir_ + "/" + aside.front() + ending;
            EXPECT_TRUE(fs::exists(kept)) << ending;
            if (content != "*") {
                EXPECT_EQ(readAll(kept), content) << ending;
            }
        }
        // The fresh file saves again.
        store->addGoodsNumWithID(GoodsID_Gold, 5, true);
        // Read back by a restarted store, so the 5 added to 20000 must have come from the file.
        EXPECT_EQ(restart()->getGoodsNumWithID(GoodsID_Gold), 20005);
    }
}

TEST_F(DamagedStoreTest, ASecondDamageInTheSameSecondKeepsBothFiles) {
    writeAll(databasePath(), std::string(5000, 'a'));
    restart();
    NewDataMgr::destroyInstance();
    // Replaces the fresh database that the first restart left, so the second restart has a damaged
    // file of its own to set aside.
    writeAll(databasePath(), std::string(5000, 'b'));
    restart();

    std::vector<std::string> aside = keptAside();
    std::vector<std::string> contents;
    for (const auto& name : aside) {
        if (name.find("-wal") == std::string::npos && name.find("-shm") == std::string::npos)
            contents.push_back(readAll(dir_ + "/" + name));
    }
    // Compared by content, since the test does not rely on which name each file was given.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{std::string(5000, 'a'), std::string(5000, 'b')}));
}

// Nowhere to write: the game still starts, on the in-memory defaults, and says so.
TEST_F(DamagedStoreTest, WithoutADatabaseTheStorePlaysOnDefaults) {
    // No folder can be created beneath a regular file, so the writable path set next can never
    // exist.
    writeAll(dir_ + "/file", "a file where a folder should be");
    engine::FileUtils::getInstance()->setWritablePath(dir_ + "/file/data");

    NewDataMgr* store = start();
    EXPECT_EQ(store->getDatabase(), nullptr);
    EXPECT_EQ(warningsContaining("playing without saving"), 1);
    // The in-memory defaults hold no gold, unlike the 20000 of a fresh database.
    EXPECT_EQ(store->getGoodsNumWithID(GoodsID_Gold), 0);
    EXPECT_EQ(store->getOptionRoleId(), 1);
    store->addGoodsNumWithID(GoodsID_Gold, 300, true);
    store->getGameCardSystem()->setOptionCard(1, 2);
    EXPECT_EQ(store->getGoodsNumWithID(GoodsID_Gold), 300);
    EXPECT_EQ(store->getGameGradeMsg()->getObjectGradeWithType(1)->maxGrade, 3);
    // Still one after the two changes above: the warning comes at the start and is not repeated
    // for each change that cannot be saved.
    EXPECT_EQ(warningsContaining("playing without saving"), 1);
    EXPECT_TRUE(keptAside().empty());
}

}  // namespace
