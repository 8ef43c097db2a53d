#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "game/config/LevelConfigLoader.h"

namespace engine {
class Node;
}
class BasePlane;
class LevelPlaneConfigData;

// The level runner. After a start delay it sends the waves of the level file one after
// another, the next one as soon as every plane of the last one is gone; alongside it sends
// groups of gift planes that carry power-ups. When the waves are over it ends the level as won,
// or, on the first play of a level, first dashes into a short special stage. One per battle: the
// battle layer makes it when the battle starts and destroys it when the battle leaves; nothing
// else can make one.
class EnemyPlaneController {
public:
    // Runner states.
    static constexpr int kStateRunning = 1;
    static constexpr int kStateIdle = 2;
    static constexpr int kStateEnded = 4;

    static constexpr float kTick = 0.1f;
    static constexpr float kStartDelay = 3.f;
    static constexpr float kEndDelay = 1.1f;
    static constexpr float kSpecialStageDelay = 4.f;
    static constexpr int kWavePlaneZ = -1000;
    static constexpr int kGiftGroupSize = 5;
    static constexpr float kGiftPlaneGap = 0.3f;
    static constexpr float kGiftMoveInTime = 0.5f;
    static constexpr int kGuideShieldWave = 5;
    static constexpr int kGuideSkillWave = 7;
    static constexpr float kGuideShieldDelay = 2.f;
    static constexpr float kGuideSkillDelay = 1.5f;
    // The special stage scrolls its planes in: each comes in just above the screen when the
    // distance flown reaches the y of its start point.
    static constexpr float kSpecialStartDistance = 1280.f;
    static constexpr float kSpecialSpeed = 550.f;
    static constexpr float kSpecialSpawnY = 1368.f;
    // The node of a boss time-out's falling stone, paused with the planes.
    static constexpr int kFallingStoneTag = 20150924;

    // The runner of the battle in progress, or null outside a battle.
    static EnemyPlaneController* getInstance();

    // ---- level files ----
    static std::string getEnemyConfigFileName(int level) {
        return LevelConfigLoader::getEnemyConfigFileName(level);
    }
    static std::string getTrackConfigFileName(int level) {
        return LevelConfigLoader::getTrackConfigFileName(level);
    }
    static std::string getSpecialEnemyConfigFileName() {
        return LevelConfigLoader::getSpecialEnemyConfigFileName();
    }
    static std::string getSpecialTrackConfigFileName() {
        return LevelConfigLoader::getSpecialTrackConfigFileName();
    }
    void parserWeaponFile();
    bool parseTrajectory(const std::string& path);
    void parserTrajectoryFile();
    void parserSpecialTrajectoryFile();
    // Loads the waves and, when they load, starts the wave and gift timers.
    bool startLevel(const std::string& path);
    // A name the level's trajectories lack is warned about, once a name.
    TrajectoryConfigDataList* getTrajectoryConfigDataFromId(const std::string& name) const;
    WeaponInfoObjList* getWeaponConfigDataFromId(const std::string& name) const;

    // ---- the run ----
    // The battle has begun: the level's trajectories and waves are read and the run starts.
    void startLevelWithConfigFile(int level, bool firstPlay);
    void startSpecialLevelWithConfig();
    void pauseSend() { isSendPaused_ = true; }
    void resumeSend() { isSendPaused_ = false; }
    // A boss's angry phase holds the gift planes back.
    void pauseSendGiftPlane() { isGiftPaused_ = true; }
    void resumeSendGiftPlane() { isGiftPaused_ = false; }
    bool isGiftPaused() const { return isGiftPaused_; }
    // Stops every timer of the runner.
    void endAllSend();
    void endLoop();
    void pauseLoop();
    void resumeLoop();
    // The waves are over: the special stage of a first play, or the end of the level.
    void levelPaneEmpty();
    void delayOverTheGame(bool win);
    void overTheGame(bool win);

    // ---- the player's death ----
    // Pauses the node and its descendants, but not the delayed removals of dying units.
    static void pauseSelfAndChild(engine::Node* node);
    static void resumeSelfAndChild(engine::Node* node);
    // The last life is gone: the runner and its planes hold still until a revive.
    void mainPlaneDeathPause();
    void mainPlaneDeathResume();
    // Barrages hold their fire meanwhile.
    bool getIsMainPlaneDead() const { return isMainPlaneDead_; }

    // ---- the tutorial ----
    bool isGuideLevel() const { return level_ == 0; }
    bool isNeedGuide() const;
    bool isGuideEnabled() const { return isGuideEnabled_; }
    // After the fifth wave the shield help, after the seventh the skill help; at any other
    // wave (a power-up dropped) the card help, once.
    void startGuide();
    void startGuideHudun();
    void startGuideDazhao();

    // ---- queries ----
    // The live wave plane nearest to the position, else the nearest gift plane, else null.
    BasePlane* getTheClosePlane(const engine::Vec2& position) const;
    int getLevel() const { return level_; }
    // The level has never been won before this play.
    bool isFirstPlay() const { return isFirstPlay_; }
    bool getIsSpecialStage() const { return isSpecialStage_; }
    int getState() const { return state_; }
    int getWaveCount() const { return waveCount_; }
    int getWaveTotal() const { return static_cast<int>(levelFiles_.getWaves().size()); }
    const std::vector<engine::RefPtr<BasePlane>>& getWavePlanes() const { return wavePlanes_; }
    const std::vector<engine::RefPtr<BasePlane>>& getGiftPlanes() const { return giftPlanes_; }

    // Stops every timer and forgets the battle's barrage bullets.
    ~EnemyPlaneController();

private:
    friend class PhysicsLayer;
    // Reads the barrage file; the runner of the battle from now on.
    EnemyPlaneController();

    void startTimers();
    void waveTick(float dt);
    void giftTick(float dt);
    void specialTick(float dt);
    void sendWave();
    // A plane of an entry on the battle layer, listed as a wave plane; null when none is made.
    BasePlane* spawnPlane(const LevelPlaneConfigData& entry, const engine::Vec2& at);
    void onWavePlaneGone(BasePlane* plane);
    void sendGiftGroup();
    void createGiftPlane(int type, int entryIndex, int drop);
    void onGiftPlaneGone(BasePlane* plane);
    void stopGifts();
    // fn after t seconds, on the runner's own clock (paused and ended with it).
    void after(float t, const std::string& key, std::function<void()> fn);

    int level_ = -1;
    bool isFirstPlay_ = false;
    bool isSpecialStage_ = false;
    int state_ = kStateIdle;
    float startDelay_ = kStartDelay;
    bool isSendPaused_ = false;
    bool isGiftPaused_ = false;
    float giftTimer_ = 0.f;
    bool isGuideEnabled_ = true;
    int guidedWave_ = 0;  // the wave whose help is on its way
    bool isMainPlaneDead_ = false;
    float specialDistance_ = kSpecialStartDistance;
    std::size_t nextWave_ = 0;
    int waveCount_ = 0;
    std::vector<engine::RefPtr<BasePlane>> wavePlanes_;
    std::vector<engine::RefPtr<BasePlane>> giftPlanes_;
    std::vector<engine::RefPtr<LevelPlaneConfigData>> specialPending_;
    LevelConfigLoader levelFiles_;
};
