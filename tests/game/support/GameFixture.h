#pragma once

#include <gtest/gtest.h>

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
#include "game/persistence/NewDataMgr.h"
#include "game/persistence/TaskCounters.h"
#include "game/planes/EnemyPlaneController.h"
#include "tests/game/app/ShellFixture.h"

// Play counters kept in a map, with the number of saves.
class CountingTasks : public TaskCounters {
public:
    CountingTasks(std::map<int, int>& counters, int& saves) : counters_(counters), saves_(saves) {}
    void addTaskPropertyWithKey(int counter, int delta) override { counters_[counter] += delta; }
    int getTaskPropertyWithKey(int counter) const override {
        auto it = counters_.find(counter);
        return it == counters_.end() ? 0 : it->second;
    }
    void setTaskPropertyWithKey(int counter, int value) override { counters_[counter] = value; }
    void saveGamePropertyData() override { ++saves_; }

private:
    std::map<int, int>& counters_;
    int& saves_;
};

// The game as a fresh installation finds it, for each test: a writable folder of its own, the
// built Resources tree behind the decrypting reader, the recording audio player and shell, a
// clean engine stepped in fixed 1/60 s frames, and play counters that are kept in memory.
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

    // The store as the main menu loads it, with play counters that are kept in memory.
    NewDataMgr* store() {
        NewDataMgr* store = NewDataMgr::getInstance();
        if (!store->getDatabase()) {
            store->setGameTaskSystem(std::make_unique<CountingTasks>(counters_, counterSaves_));
            store->initGameData();
        }
        return store;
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
    std::map<int, int> counters_;
    int counterSaves_ = 0;

private:
    std::string previousWritable_;
};
