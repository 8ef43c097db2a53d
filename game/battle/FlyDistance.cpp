/*
 * Turns the ground's scroll into whole distance units on a repeating timer, keeps the result and
 * hands it to the play counter and the HUD. Entering the scene sets the count back to zero and
 * starts the timer.
 */
#include "game/battle/FlyDistance.h"

#include "game/battle/GameMainLayer.h"
#include "game/battle/RollingBg.h"
#include "game/battle/UIController.h"
#include "game/persistence/GameTaskSystem.h"
#include "game/persistence/NewDataMgr.h"

void FlyDistance::onEnter() {
    Node::onEnter();
    distance_ = 0;
    schedule([this](float dt) { refreshDis(dt); }, kRefreshInterval, "refreshDis");
}

void FlyDistance::refreshDis(float) {
    UIController* layers = UIController::getInstance();
    const RollingBg* ground = layers->getGameBgMgr();
    // The fraction is cut off: 57 points scrolled give 5. With no ground the last distance stands.
    const int distance = ground ? static_cast<int>(ground->getScrolled() / kPointsPerUnit) : distance_;
    // The counter is written when the distance changes, not ten times a second regardless.
    const bool changed = distance != distance_;
    distance_ = distance;
    if (changed)
        if (GameTaskSystem* counters = NewDataMgr::getInstance()->getGameTaskSystem())
            counters->setTaskPropertyWithKey(GameProperty_FlyDistance, distance_);
    if (GameMainLayer* hud = layers->getMainUILayer()) hud->updataGamedistance(distance_);
}
