#pragma once

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/NullAudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "game/app/GameSceneMgr.h"
#include "game/app/NewAudio.h"
#include "game/battle/GameData.h"
#include "game/config/DecryptUtil.h"
#include "game/menus/GameInterfaceMgr.h"
#include "game/persistence/GameTaskSystem.h"
#include "game/persistence/NewDataMgr.h"
#include "game/planes/EnemyPlaneController.h"
#include "tests/game/app/ShellFixture.h"
#include "tests/game/support/ShippedRecords.h"

// The game as a fresh installation finds it, for each test: a writable folder of its own, the
// built Resources tree behind the decrypting reader, the recording audio player and shell, a
// clean engine stepped in fixed 1/60 s frames.
class GameFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        char pattern[] = "/tmp/zuna-game-XXXXXX";
        dir_ = mkdtemp(pattern);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        previousWritable_ = files->getWritablePath();
        files->setWritablePath(dir_);
        files->setResourceRoot(ZUNA_TEST_RESOURCES);
        files->purgeCachedEntries();
        DecryptUtil::installFileReadHook();
        engine::UserDefault::destroyInstance();
        NewDataMgr::destroyInstance();
        NewAudio::destroyInstance();
        shipped_ = std::make_unique<ShippedRecords>();
        audio_ = engine::NullAudioPlayer::install();
        PlatformShell::install(std::make_unique<RecordingShell>(shellCalls_));
        engine::setLogQuiet(true);
        engine::clearLoggedWarnings();
        director()->reset();
        director()->setFixedStep(true);
        director()->setAnimationInterval(1.0 / 60.0);
        GameInterfaceMgr::getInstance()->closeAllInterface();
        // What outlives a battle on purpose, set back as a new process has it.
        GameData* data = GameData::getInstance();
        data->setGameResult(false);
        data->setIsHurtByBoss(false);
        data->setSurvivlaTime(0.f);
    }

    void TearDown() override {
        GameData::getInstance()->GameResume();
        director()->reset();
        scheduler()->setTimeScale(1.f);
        GameInterfaceMgr::getInstance()->closeAllInterface();
        NewDataMgr::destroyInstance();
        engine::UserDefault::destroyInstance();
        NewAudio::destroyInstance();
        shipped_.reset();
        PlatformShell::install(nullptr);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setReadHook({});
        files->setWritablePath(previousWritable_);
        engine::setLogQuiet(false);
        engine::clearLoggedWarnings();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static engine::Scheduler* scheduler() { return director()->getScheduler(); }
    static engine::EventDispatcher* input() { return director()->getEventDispatcher(); }
    static void step(int frames) {
        for (int i = 0; i < frames; ++i) director()->mainLoop(kFrame);
    }
    static void stepSeconds(float seconds) { step(static_cast<int>(seconds * 60.f + 0.5f)); }
    static void tap(const engine::Vec2& at, int id = 0) {
        input()->touchBegan(id, at);
        input()->touchEnded(id, at);
    }

    // The store as the main menu loads it.
    NewDataMgr* store() {
        NewDataMgr* store = NewDataMgr::getInstance();
        if (!store->getDatabase()) store->initGameData();
        return store;
    }
    GameTaskSystem* tasks() { return store()->getGameTaskSystem(); }
    int counter(int index) { return tasks()->getTaskPropertyWithKey(index); }
    // A play counter as the database file holds it, -1 when it cannot be read.
    int savedCounter(int index) const {
        sqlite3* db = nullptr;
        int value = -1;
        const std::string path = dir_ + "/" + NewDataMgr::kDatabaseName;
        const std::string sql = "SELECT data" + std::to_string(index) + " FROM gamePro_Table";
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW)
                value = sqlite3_column_int(statement, 0);
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return value;
    }

    // The level's waves stay away, for tests of anything but the enemies.
    static void holdTheWaves() { EnemyPlaneController::getInstance()->endLoop(); }

    // The battle of a level, entered through the scene switcher and running.
    engine::Scene* enterBattle(int level = 1) {
        store()->setCurLevel(level);
        GameSceneMgr::getInstance()->changeScene(GameSceneType_Battle);
        step(1);
        return director()->getRunningScene();
    }

    std::string dir_;
    engine::NullAudioPlayer* audio_ = nullptr;
    std::vector<std::string> shellCalls_;

private:
    std::string previousWritable_;
    std::unique_ptr<ShippedRecords> shipped_;
};
