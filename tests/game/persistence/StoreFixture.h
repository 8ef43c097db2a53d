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
#include "game/persistence/GoodsPurchase.h"
#include "game/persistence/NewDataMgr.h"
#include "game/persistence/RewardTips.h"
#include "game/persistence/TaskCounters.h"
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

// Every purchase asked for as "goods count free", granting nothing.
class RecordingGoods : public GoodsPurchase {
public:
    explicit RecordingGoods(std::vector<std::string>& purchases) : purchases_(purchases) {}
    bool buyGoodsWithKey(int goodsId, int count, bool free) override {
        purchases_.push_back(std::to_string(goodsId) + " " + std::to_string(count) +
                             (free ? " free" : " paid"));
        return true;
    }

private:
    std::vector<std::string>& purchases_;
};

class RecordingTasks : public TaskCounters {
public:
    explicit RecordingTasks(std::map<int, int>& counters) : counters_(counters) {}
    void addTaskPropertyWithKey(int counter, int delta) override { counters_[counter] += delta; }

private:
    std::map<int, int>& counters_;
};

// A store of its own for each test: a fresh writable folder (removed afterwards), the built Resources tree,
// the shipped role and card records put back afterwards, and recordings of the tips, purchases, task
// counters, screen messages and log lines the store produces.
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
        engine::setLogSink([this](engine::LogLevel, const std::string& line) { logLines_.push_back(line); });
        for (const char* name : {msg::kToTaskbar, msg::kToRole, msg::kToCardInfo, msg::kToUpgrader}) {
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
        engine::setLogSink({});
        engine::clearLoggedWarnings();
        engine::FileUtils::getInstance()->setWritablePath(previousWritable_);
    }

    // The main menu's start-up of the store, with recording task and goods systems.
    NewDataMgr* start() {
        NewDataMgr* store = NewDataMgr::getInstance();
        if (!store->getGameBuySystem()) {
            store->setGameTaskSystem(std::make_unique<RecordingTasks>(taskCounters_));
            store->setGameBuySystem(std::make_unique<RecordingGoods>(purchases_));
        }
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
    std::vector<std::string> purchases_;
    std::vector<std::string> messages_;
    std::vector<std::string> logLines_;
    std::map<int, int> taskCounters_;

private:
    void keepShippedRecords() {
        for (const auto& [id, role] : CsvMgr::GetInst()->GetCsvRoleUpgrade()->GetAll())
            shippedRoles_[id] = *role;
        for (const auto& [id, card] : CsvMgr::GetInst()->GetCsvCardAtkPConfig()->GetAll())
            shippedCards_[id] = *card;
    }
    void restoreShippedRecords() {
        for (const auto& [id, role] : shippedRoles_)
            *CsvMgr::GetInst()->GetCsvRoleUpgrade()->GetByID(id) = role;
        for (const auto& [id, card] : shippedCards_)
            *CsvMgr::GetInst()->GetCsvCardAtkPConfig()->GetByID(id) = card;
    }

    std::string previousWritable_;
    std::map<int, csvRoleUpgrade_s> shippedRoles_;
    std::map<int, csvCardAtkPConfig_s> shippedCards_;
};
