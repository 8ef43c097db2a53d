#pragma once

#include "game/weapons/EditorWeapon.h"

// A sweeping stream: one bullet a shot, each turned a step further, swinging back whenever the
// sweep reaches "fireMaxAngle" from where it last turned.
class StrafeEditorWeapon : public EditorWeapon {
public:
    static StrafeEditorWeapon* create() { return engine::createAndInit<StrafeEditorWeapon>(); }

    void fireOnce() override;
    void initWeapon() override;
    void initFireAngle() override;
    void groupFireEnd() override;

    float getStrafeAngle() const { return strafeAngle_; }

private:
    float step_ = 0.f;
    float strafeAngle_ = 0.f;
    float maxAngle_ = 0.f;
    float pivotAngle_ = 0.f;
};
