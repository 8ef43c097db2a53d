#pragma once

#include <vector>

#include "game/weapons/EditorWeapon.h"

// Fans whose size cycles through "bulletNumberList", one list entry a shot.
class CrossEditorWeapon : public EditorWeapon {
public:
    static CrossEditorWeapon* create() { return engine::createAndInit<CrossEditorWeapon>(); }

    void fireOnce() override;
    void initWeapon() override;
    void releaseSelf() override;

    const std::vector<int>& getBulletCounts() const { return bulletCounts_; }

private:
    float bulletAngle_ = 0.f;
    std::vector<int> bulletCounts_;
    std::size_t cursor_ = 0;
};
