// A child process makes write-through changes and is killed with SIGKILL at random moments; after
// every kill the file must be sound and hold every change whose call had returned.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "StoreFixture.h"
#include "game/persistence/GameGradeMsg.h"

namespace {

// What the child reports after each call returns: the value it has just saved.
struct Report {
    enum Kind : int { Started, Gold, Grade, Counter } kind;
    int value;
};

constexpr int kRounds = 60;
constexpr int kLongestLifeUs = 40000;  // long enough to reach the changes, short enough to kill start-ups too
constexpr int kSkillLine = 2;

[[noreturn]] void runChild(int reportFd) {
    auto report = [reportFd](Report::Kind kind, int value) {
        Report r{kind, value};
        if (write(reportFd, &r, sizeof r) != sizeof r) _exit(1);
    };
    NewDataMgr* store = NewDataMgr::getInstance();
    store->initGameData();
    report(Report::Started, store->getGoodsNumWithID(GoodsID_Gold));
    // Bounded, so that a child whose parent has gone cannot run on.
    for (int i = 0; i < 100000; ++i) {
        store->addGoodsNumWithID(GoodsID_Gold, 1, true);
        report(Report::Gold, store->getGoodsNumWithID(GoodsID_Gold));
        int grade = store->getGameGradeMsg()->getGradeWithType(kSkillLine) + 1;
        store->getGameGradeMsg()->setObjectGradeWithType(kSkillLine, grade);
        report(Report::Grade, grade);
        // The task saves each delete their rows and write them anew.
        GameTaskSystem* tasks = store->getGameTaskSystem();
        tasks->addTaskPropertyWithKey(GameProperty_PlanesShotDown, 1);
        report(Report::Counter, tasks->getTaskPropertyWithKey(GameProperty_PlanesShotDown));
        tasks->saveDayTaskData();
    }
    _exit(0);
}

std::vector<Report> readReports(int fd) {
    std::vector<Report> reports;
    Report r;
    while (read(fd, &r, sizeof r) == sizeof r) reports.push_back(r);
    return reports;
}

class CrashSafetyTest : public StoreTest {
protected:
    // A kill in the middle of a rollback-journal write (a new file turning to WAL) leaves a hot
    // journal, which only a writer may roll back: the game's next start does, and so does this
    // before the file is read.
    void recoverAsTheNextStartWould() const {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(databasePath().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
            sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }

    std::string integrity() const {
        sqlite3* db = nullptr;
        std::string verdict = "cannot open";
        if (sqlite3_open_v2(databasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW) {
                verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return verdict;
    }
};

TEST_F(CrashSafetyTest, AKillAtAnyMomentLosesNothingThatHadReturned) {
    std::mt19937 random(20240517);
    int savedGold = -1;  // unknown until a child has started
    int savedGrade = 0;
    int savedCounter = 0;
    bool listWritten = false;  // a child has started, so the first daily list was written
    int changesSeen = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The parent holds nothing open while a child writes.
        NewDataMgr::destroyInstance();
        engine::UserDefault::destroyInstance();
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            runChild(fds[1]);
        }
        close(fds[1]);
        usleep(std::uniform_int_distribution<int>(0, kLongestLifeUs)(random));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own";
        for (const Report& r : readReports(fds[0])) {
            if (r.kind == Report::Grade)
                savedGrade = r.value;
            else if (r.kind == Report::Counter)
                savedCounter = r.value;
            else
                savedGold = r.value;
            changesSeen += r.kind != Report::Started;
            listWritten = listWritten || r.kind == Report::Started;
        }
        close(fds[0]);

        recoverAsTheNextStartWould();
        if (savedGold < 0 && queryFile("SELECT count(*) FROM sqlite_master") <= 0)
            continue;  // killed before any table
        ASSERT_EQ(integrity(), "ok");
        int gold = queryFile("SELECT gold FROM userData_Table");
        int grade = queryFile("SELECT grade FROM gradeInfo_Table WHERE type = 2");
        // A change may have reached the disk just before the kill took its report.
        if (savedGold < 0) {
            EXPECT_EQ(gold, 20000);
        } else {
            EXPECT_TRUE(gold == savedGold || gold == savedGold + 1)
                << gold << " on disk, " << savedGold << " returned";
        }
        EXPECT_TRUE(grade == savedGrade || grade == savedGrade + 1)
            << grade << " on disk, " << savedGrade << " returned";
        // The old rows or the new ones, never none.
        EXPECT_EQ(queryFile("SELECT count(*) FROM gamePro_Table"), 1);
        int counter = queryFile("SELECT data0 FROM gamePro_Table");
        EXPECT_TRUE(counter == savedCounter || counter == savedCounter + 1)
            << counter << " on disk, " << savedCounter << " returned";
        const int dailyRows = queryFile("SELECT count(*) FROM dayTask_Table");
        // Only a kill before the first list was written leaves none.
        if (listWritten) {
            EXPECT_EQ(dailyRows, 5);
        } else {
            EXPECT_TRUE(dailyRows == 0 || dailyRows == 5) << dailyRows;
        }
        // The next child goes on from what is on disk, the unreported change included.
        savedGold = gold;
        savedGrade = grade;
        savedCounter = counter;
    }
    EXPECT_GT(changesSeen, kRounds) << "the kills should mostly land among the changes";

    engine::clearLoggedWarnings();
    NewDataMgr* store = restart();
    EXPECT_TRUE(engine::loggedWarnings().empty()) << engine::loggedWarnings().front();
    EXPECT_GE(store->getGoodsNumWithID(GoodsID_Gold), savedGold);
}

}  // namespace
