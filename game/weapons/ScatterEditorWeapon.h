#pragma once

#include "game/weapons/EditorWeapon.h"

// A fan: "bulletNumber" bullets from one point, "bulletAngle" degrees apart, centred on the
// shot direction.
class ScatterEditorWeapon : public EditorWeapon {
public:
    static ScatterEditorWeapon* create() { return engine::createAndInit<ScatterEditorWeapon>(); }

    void fireOnce() override;
    void initWeapon() override;

private:
    float bulletAngle_ = 0.f;
    float bulletNumber_ = 0.f;
};
