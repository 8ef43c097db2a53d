#pragma once

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "game/app/MessageNames.h"
#include "game/config/CsvMgr.h"
#include "game/persistence/GameBuySystem.h"
#include "game/persistence/GameTaskSystem.h"
#include "game/persistence/NewDataMgr.h"
#include "game/persistence/RewardTips.h"
#include "tests/game/app/ShellFixture.h"
#include "tests/game/support/ShippedRecords.h"
#include "tests/tools/TempDir.h"

// Every tip as "kind value".
class RecordingTips : public RewardTips {
public:
    explicit RecordingTips(std::vector<std::string>& tips) : tips_(tips) {}
    void addItemTips(int kind, int value) override {
        tips_.push_back(std::to_string(kind) + " " + std::to_string(value));
    }
    void addItemTips(int kind, const std::string& text) override {
        tips_.push_back(std::to_string(kind) + " " + text);
    }

private:
    std::vector<std::string>& tips_;
};

// The recording shell with a local time that a test can move on.
class ClockShell : public RecordingShell {
public:
    ClockShell(std::vector<std::string>& calls, std::string& time) : RecordingShell(calls), time_(time) {}
    bool currentTimeText(std::string& text) override {
        RecordingShell::currentTimeText(text);
        text = time_;
        return true;
    }

private:
    std::string& time_;
};

// A store of its own for each test: a fresh writable folder (removed afterwards), the built Resources tree,
// the shipped role, card and task records put back afterwards, and recordings of the tips, screen
// messages and log lines the store produces.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = folder_.path();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        previousWritable_ = files->getWritablePath();
        files->setWritablePath(dir_);
        files->setResourceRoot(ZUNA_TEST_RESOURCES);
        files->purgeCachedEntries();
        engine::UserDefault::destroyInstance();
        NewDataMgr::destroyInstance();
        keepShippedRecords();
        RewardTips::install(std::make_unique<RecordingTips>(tips_));
        PlatformShell::install(std::make_unique<ClockShell>(shellCalls_, clock_));
        engine::setLogSink([this](engine::LogLevel, const std::string& line) { logLines_.push_back(line); });
        for (const char* name : {msg::kToTaskbar, msg::kToRole, msg::kToCardInfo, msg::kToUpgrader,
                                 msg::kToTask, msg::kToGoodsInfo, msg::kToMainLayer, msg::kToShop,
                                 msg::kToLevelOption, msg::kToVip, msg::kToVipPresenting, msg::kToFuHuo}) {
            std::string recorded = name;
            engine::NotificationCenter::getInstance()->addObserver(
                this,
                [this, recorded](void* code) {
                    messages_.push_back(recorded + " " +
                                        std::to_string(engine::NotificationCenter::objectToCode(code)));
                },
                name);
        }
    }

    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        NewDataMgr::destroyInstance();
        engine::UserDefault::destroyInstance();
        restoreShippedRecords();
        RewardTips::install(nullptr);
        PlatformShell::install(nullptr);
        engine::setLogSink({});
        engine::clearLoggedWarnings();
        engine::FileUtils::getInstance()->setWritablePath(previousWritable_);
    }

    // The main menu's start-up of the store.
    NewDataMgr* start() {
        NewDataMgr* store = NewDataMgr::getInstance();
        store->initGameData();
        return store;
    }

    // What a new run of the game finds: only the files are kept.
    NewDataMgr* restart() {
        NewDataMgr::destroyInstance();
        engine::UserDefault::destroyInstance();
        restoreShippedRecords();
        return start();
    }

    // The shell's local time from now on: the given day of May 2024.
    void setToday(int day) { clock_ = "2024||5||" + std::to_string(day) + "||10||3||9"; }

    std::string databasePath() const { return dir_ + "/" + NewDataMgr::kDatabaseName; }

    // One integer from the database file through a connection of its own, so that it shows what
    // is on disk rather than what the store holds.
    int queryFile(const std::string& sql) const {
        sqlite3* db = nullptr;
        int value = -1;
        if (sqlite3_open_v2(databasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW) {
                value = sqlite3_column_int(statement, 0);
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return value;
    }

    // Changes the database file behind the store's back, as an older game or a hand edit would.
    void changeFile(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(databasePath().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }

    int warningsContaining(const std::string& text) const {
        int count = 0;
        for (const auto& line : engine::loggedWarnings()) count += line.find(text) != std::string::npos;
        return count;
    }

    TempDir folder_;
    std::string dir_;
    std::vector<std::string> tips_;
    std::vector<std::string> shellCalls_;
    std::string clock_ = "2024||5||17||10||3||9";
    std::vector<std::string> messages_;
    std::vector<std::string> logLines_;

private:
    void keepShippedRecords() { shipped_ = std::make_unique<ShippedRecords>(); }
    void restoreShippedRecords() { shipped_->restore(); }

    std::string previousWritable_;
    std::unique_ptr<ShippedRecords> shipped_;
};
