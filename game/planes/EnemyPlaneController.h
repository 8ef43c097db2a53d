#pragma once

#include <string>

#include "game/config/LevelConfigLoader.h"

// The level runner: it reads the level files and sends the waves. The waves come with the
// enemies; until then it only knows which level it runs and the game's barrages, and a level
// never ends by itself.
class EnemyPlaneController {
public:
    static EnemyPlaneController* getInstance();
    // The runner of the battle in progress; it lives for the whole process for now.
    static EnemyPlaneController* getExistingInstance() { return getInstance(); }

    void startLevelWithConfigFile(int level, bool firstPlay);
    // The level has never been won before this play.
    bool isFirstPlay() const { return firstPlay_; }
    void exitGame() {}
    // The last life is gone: barrages hold their fire until a revive.
    void mainPlaneDeathPause() { isMainPlaneDead_ = true; }
    void mainPlaneDeathResume() { isMainPlaneDead_ = false; }
    bool getIsMainPlaneDead() const { return isMainPlaneDead_; }
    // Level 0 is the tutorial.
    bool isGuideLevel() const { return level_ == 0; }
    // The tutorial's steps still run; they come with the waves, and so does their ending.
    bool isGuideEnabled() const { return true; }
    void startGuide() {}

    void parserWeaponFile();
    // The entries of a barrage of "barrage.json", or null.
    WeaponInfoObjList* getWeaponConfigDataFromId(const std::string& name) const;

private:
    EnemyPlaneController() = default;

    int level_ = -1;
    bool firstPlay_ = false;
    bool isMainPlaneDead_ = false;
    LevelConfigLoader levelFiles_;
};
