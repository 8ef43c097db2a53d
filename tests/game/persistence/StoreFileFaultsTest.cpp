// The main database file alone must be the saved game, a lost write-ahead log must be noticed,
// and a file that is sound but out of reach must never be taken for a damaged one.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <iterator>

#include "StoreFixture.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The default file system of SQLite with the opening of main database files refused, as a
// phone refuses a file the app may not read. Tests run as root, where no permission refuses
// anything, so the refusal is put in at SQLite's own file layer. Installed as the default for
// its lifetime.
class RefusingFileSystem {
public:
    RefusingFileSystem(int result, int error) {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "refusing";
        vfs_.pAppData = this;
        vfs_.xOpen = [](sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out) {
            auto* self = static_cast<RefusingFileSystem*>(vfs->pAppData);
            if (flags & SQLITE_OPEN_MAIN_DB) return self->result_;
            return self->real_->xOpen(self->real_, name, file, flags, out);
        };
        vfs_.xGetLastError = [](sqlite3_vfs* vfs, int, char*) {
            return static_cast<RefusingFileSystem*>(vfs->pAppData)->error_;
        };
        result_ = result;
        error_ = error;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~RefusingFileSystem() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }

private:
    sqlite3_vfs* real_;
    sqlite3_vfs vfs_;
    int result_;
    int error_;
};

class StoreFileFaultsTest : public StoreTest {
protected:
    // A saved game as the game before this one left it: the main file a bare header page and
    // every table and change only in the write-ahead log.
    void writeFileWhoseTablesAreOnlyInTheLog(int gold) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(databasePath().c_str(), &db), SQLITE_OK);
        std::string sql =
            "PRAGMA journal_mode = WAL; CREATE TABLE userData_Table(newUser INTEGER, life INTEGER, "
            "gold INTEGER, gem INTEGER, dazhao INTEGER, hudun INTEGER, optionRoleId INTEGER); "
            "INSERT INTO userData_Table VALUES (0, 3, " +
            std::to_string(gold) + ", 0, 5, 5, 1); PRAGMA user_version = 1";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        int persist = 1;
        sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
        sqlite3_close(db);
        ASSERT_EQ(fs::file_size(databasePath()), 4096u);
        ASSERT_GT(fs::file_size(databasePath() + "-wal"), 4096u);
    }

    // The gold that the main file holds by itself, read from a copy without its log.
    int goldInTheMainFileAlone() {
        const std::string copy = dir_ + "/alone/" + NewDataMgr::kDatabaseName;
        fs::create_directories(dir_ + "/alone");
        fs::copy_file(databasePath(), copy, fs::copy_options::overwrite_existing);
        sqlite3* db = nullptr;
        int gold = -1;
        if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT gold FROM userData_Table", -1, &statement, nullptr) ==
                    SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW)
                gold = sqlite3_column_int(statement, 0);
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        fs::remove_all(dir_ + "/alone");
        return gold;
    }

    std::vector<std::string> keptAside() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            std::string name = entry.path().filename().string();
            if (name.find(".damaged-") != std::string::npos) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(StoreFileFaultsTest, OpeningAndTheEndOfABattleCopyTheLogIntoTheMainFile) {
    writeFileWhoseTablesAreOnlyInTheLog(20465);
    EXPECT_EQ(goldInTheMainFileAlone(), -1);

    NewDataMgr* store = start();
    EXPECT_EQ(store->getGoodsNumWithID(GoodsID_Gold), 20465);
    EXPECT_EQ(goldInTheMainFileAlone(), 20465);

    store->addGoodsNumWithID(GoodsID_Gold, 35, true);
    EXPECT_EQ(goldInTheMainFileAlone(), 20465) << "the change is in the log until a checkpoint";
    NewDataMgr::checkpointDatabase();
    EXPECT_EQ(goldInTheMainFileAlone(), 20500);
    EXPECT_EQ(fs::file_size(databasePath() + "-wal"), 0u);
}

// A game killed with its changes still in the log: the next start finds them and moves them in.
TEST_F(StoreFileFaultsTest, ChangesLeftInTheLogByAKilledGameReachTheMainFileAtTheNextStart) {
    start();
    NewDataMgr::destroyInstance();
    engine::UserDefault::destroyInstance();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        NewDataMgr* store = NewDataMgr::getInstance();
        store->initGameData();
        store->addGoodsNumWithID(GoodsID_Gold, 777, true);
        _exit(0);  // no close, no checkpoint: as a kill leaves it
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(goldInTheMainFileAlone(), 20000);

    EXPECT_EQ(restart()->getGoodsNumWithID(GoodsID_Gold), 20777);
    EXPECT_EQ(goldInTheMainFileAlone(), 20777);
}

// Whatever became of the log, a main file without its tables beside it is a lost saved game:
// both are kept, the player is told, and the game starts afresh.
TEST_F(StoreFileFaultsTest, ALostLogIsNoticedAndKeptWithItsMainFile) {
    struct Case {
        const char* what;
        std::function<std::string(const std::string&)> damage;  // the log's bytes after
    };
    const Case cases[] = {
        {"its header zeroed", [](std::string log) { return log.replace(0, 32, std::string(32, '\0')); }},
        {"truncated", [](const std::string&) { return std::string(); }},
        {"random bytes",
         [](const std::string& log) {
             std::string noise(log.size(), '\0');
             for (std::size_t i = 0; i < noise.size(); ++i)
                 noise[i] = static_cast<char>((i * 2654435761u) >> 13);
             return noise;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewDataMgr::destroyInstance();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        writeFileWhoseTablesAreOnlyInTheLog(20465);
        const std::string mainFile = readAll(databasePath());
        const std::string log = c.damage(readAll(databasePath() + "-wal"));
        std::ofstream(databasePath() + "-wal", std::ios::binary | std::ios::trunc) << log;
        engine::clearLoggedWarnings();

        NewDataMgr* store = restart();
        EXPECT_EQ(warningsContaining("its tables are missing while a write-ahead log lies beside it"), 1);
        EXPECT_EQ(warningsContaining("kept it as"), 1);
        EXPECT_EQ(store->getGoodsNumWithID(GoodsID_Gold), 20000);
        std::vector<std::string> aside = keptAside();
        ASSERT_FALSE(aside.empty());
        // Compared whole, not printed: the bytes say nothing to a reader.
        EXPECT_TRUE(readAll(dir_ + "/" + aside.front()) == mainFile);
        EXPECT_TRUE(readAll(dir_ + "/" + aside.front() + "-wal") == log);
    }
}

// A sound file that cannot be opened or read now stays exactly as it is, and the game plays
// without saving and says why.
TEST_F(StoreFileFaultsTest, AFileOutOfReachIsLeftAloneAndTheGamePlaysWithoutSaving) {
    struct Case {
        const char* what;
        int result;
        int error;
        const char* why;
    };
    const Case cases[] = {
        {"no permission", SQLITE_CANTOPEN, EACCES, "Permission denied"},
        {"a read error", SQLITE_IOERR, EIO, "disk I/O error"},
    };
    start()->addGoodsNumWithID(GoodsID_Gold, 465, true);
    NewDataMgr::destroyInstance();
    const std::string saved = readAll(databasePath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::clearLoggedWarnings();
        {
            RefusingFileSystem refusing(c.result, c.error);
            NewDataMgr* store = restart();
            EXPECT_EQ(store->getDatabase(), nullptr);
            EXPECT_EQ(warningsContaining("playing without saving, and the file is left as it is"), 1);
            EXPECT_EQ(warningsContaining(c.why), 1) << engine::loggedWarnings().front();
            store->addGoodsNumWithID(GoodsID_Gold, 1000, true);
            NewDataMgr::destroyInstance();
        }
        EXPECT_TRUE(keptAside().empty());
        EXPECT_EQ(readAll(databasePath()), saved);
        EXPECT_EQ(restart()->getGoodsNumWithID(GoodsID_Gold), 20465);
        NewDataMgr::destroyInstance();
    }
}

}  // namespace
