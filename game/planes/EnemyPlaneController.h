#pragma once

// The level runner: it reads the level files and sends the waves. The waves come with the
// enemies; until then it only knows which level it runs, and a level never ends by itself.
class EnemyPlaneController {
public:
    static EnemyPlaneController* getInstance();

    void startLevelWithConfigFile(int level, bool firstPlay);
    // The level has never been won before this play.
    bool isFirstPlay() const { return firstPlay_; }
    void exitGame() {}
    void mainPlaneDeathPause() {}
    void mainPlaneDeathResume() {}
    // Level 0 is the tutorial.
    bool isGuideLevel() const { return level_ == 0; }
    // The tutorial's steps still run; they come with the waves, and so does their ending.
    bool isGuideEnabled() const { return true; }
    void startGuide() {}

private:
    EnemyPlaneController() = default;

    int level_ = -1;
    bool firstPlay_ = false;
};
