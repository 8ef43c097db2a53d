/*
 * Turns a scene type into a scene handed to the director. The type is recorded after the scene has
 * been created, so code that runs during createScene still reads the previous type from
 * getCurScen.
 */
#include "game/app/GameSceneMgr.h"

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "game/app/GameFristScene.h"
#include "game/app/LoadingLayer.h"
#include "game/battle/PhysicsLayer.h"
#include "game/menus/GameInterfaceMgr.h"
#include "game/menus/GameRoleScene.h"
#include "game/persistence/NewDataMgr.h"

GameSceneMgr* GameSceneMgr::getInstance() {
    static GameSceneMgr* instance = new GameSceneMgr();
    return instance;
}

void GameSceneMgr::changeScene(GameSceneType type) {
    engine::Director* director = engine::Director::getInstance();
    // A battle left in slow motion must not slow down the next scene.
    director->getScheduler()->setTimeScale(1.f);
    switch (type) {
        case GameSceneType_Frist:
            // Starts the director with its first scene; the other types replace one that is
            // already running.
            director->runWithScene(GameFristScene::createScene());
            break;
        case GameSceneType_Role:
            director->replaceScene(GameRoleScene::createScene());
            break;
        case GameSceneType_Battle:
            director->replaceScene(PhysicsLayer::createScene());
            // Cleared after createScene, so the battle is built while the flag still has its old
            // value.
            NewDataMgr::getInstance()->setFirstEntryState(false);
            break;
        case GameSceneType_Loading:
            GameInterfaceMgr::getInstance()->closeAllInterface();
            director->replaceScene(LoadingLayer::createScene());
            break;
        default:
            // Nothing is shown for these.
            setCurScen(type);
            // Leaves before the push, so visited_ holds only types that had a scene.
            return;
    }
    visited_.push_back(type);
    setCurScen(type);
}
