#include "DesktopGame.h"

#include "game/app/GameSceneMgr.h"
#include "game/app/NewAudio.h"
#include "game/persistence/NewDataMgr.h"

bool DesktopGame::applicationDidFinishLaunching() {
    if (!AppDelegate::applicationDidFinishLaunching()) return false;
    if (!start_.enabled) return true;
    // What the splash and the menu would have done on the way: music and sound on, the store
    // loaded, the level and the role chosen.
    NewAudio::getInstance()->setMusicState(true);
    NewAudio::getInstance()->setSoundEffState(true);
    NewDataMgr* store = NewDataMgr::getInstance();
    store->initGameData();
    store->setCurLevel(start_.level);
    store->setOptionRoleId(start_.role);
    // Straight in: the battle loads its sheets on first use, and a scripted run's frames count
    // from the battle's start.
    GameSceneMgr::getInstance()->changeScene(GameSceneType_Battle);
    return true;
}
