/*
 * Fires a stream whose angle walks by step_ and turns back at a limit measured from the last
 * turning point, so initWeapon must load the entry's values before the first shot.
 */
#include "game/weapons/StrafeEditorWeapon.h"

#include <cmath>

void StrafeEditorWeapon::initWeapon() {
    step_ = entry_->fireChangedAngle;
    strafeAngle_ = entry_->fireAngle;
    maxAngle_ = entry_->fireMaxAngle;
}

void StrafeEditorWeapon::initFireAngle() {
    EditorWeapon::initFireAngle();
    if (aimFlag_ != 0) strafeAngle_ = currentAngle_;
    pivotAngle_ = strafeAngle_;
}

void StrafeEditorWeapon::groupFireEnd() {
    EditorWeapon::groupFireEnd();
    // Without a limit there is no swing back, so the angle returns to its configured start after
    // each group.
    if (maxAngle_ == 0.f) strafeAngle_ = entry_->fireAngle;
}

void StrafeEditorWeapon::fireOnce() {
    const float angle = getHolderRotation() + strafeAngle_;
    addBullet(getFirePosition(), angle, getVelocityFromAngle(angle));
    strafeAngle_ += step_;
    // Step 10, limit 30, from 0: shots go at 0, 10, 20, then 30, 20, 10, then 0 again.
    if (maxAngle_ != 0.f && std::fabs(strafeAngle_ - pivotAngle_) >= maxAngle_) {
        pivotAngle_ = strafeAngle_;
        step_ = -step_;
    }
}
