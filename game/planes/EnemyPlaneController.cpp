#include "game/planes/EnemyPlaneController.h"

#include "engine/base/Log.h"

EnemyPlaneController* EnemyPlaneController::getInstance() {
    static EnemyPlaneController* instance = new EnemyPlaneController();
    return instance;
}

void EnemyPlaneController::startLevelWithConfigFile(int level, bool firstPlay) {
    level_ = level;
    firstPlay_ = firstPlay;
    isMainPlaneDead_ = false;
    parserWeaponFile();
    engine::log("level %d%s: the waves are not built yet", level, firstPlay ? " (first play)" : "");
}

void EnemyPlaneController::parserWeaponFile() {
    levelFiles_.loadBarrages();
}

WeaponInfoObjList* EnemyPlaneController::getWeaponConfigDataFromId(const std::string& name) const {
    return levelFiles_.getWeaponConfigDataFromId(name);
}
