/*
 * Copies the fan's angle and bullet count from its entry and fires them.
 */
#include "game/weapons/ScatterEditorWeapon.h"

void ScatterEditorWeapon::initWeapon() {
    bulletAngle_ = entry_->bulletAngle;
    bulletNumber_ = static_cast<float>(entry_->bulletNumber);
}

void ScatterEditorWeapon::fireOnce() {
    fireFan(static_cast<int>(bulletNumber_), bulletAngle_);
}
