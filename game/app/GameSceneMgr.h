#pragma once

#include <vector>

// The game's scenes. Values outside the table are accepted and recorded, and show nothing.
enum GameSceneType : int {
    GameSceneType_Frist = 0,  // the splash
    GameSceneType_None = 1,
    GameSceneType_Role = 2,  // the main menu and role selection
    GameSceneType_Battle = 3,
    GameSceneType_Loading = 4,
};

// Every change of scene goes through here. Lives until the process ends.
class GameSceneMgr {
public:
    static GameSceneMgr* getInstance();
    virtual ~GameSceneMgr() = default;

    // The type last passed to changeScene.
    virtual GameSceneType getCurScen() const { return curScen_; }
    virtual void setCurScen(GameSceneType type) { curScen_ = type; }

    // Restores normal speed, replaces the running scene at once (the swap happens at the start of
    // the next frame) and records the type.
    void changeScene(GameSceneType type);
    // Every scene shown since the process started, in order (types without a scene are left out).
    const std::vector<GameSceneType>& getVisitedScenes() const { return visited_; }

private:
    GameSceneMgr() = default;

    GameSceneType curScen_ = GameSceneType_None;
    std::vector<GameSceneType> visited_;
};
