#pragma once

#include "game/weapons/EditorWeapon.h"

// A row of bullets side by side, outer ones further back, all flying one way; the gap between
// them breathes between "bulletMinGap" and "bulletGap" from shot to shot.
class NormalEditorWeapon : public EditorWeapon {
public:
    static NormalEditorWeapon* create() { return engine::createAndInit<NormalEditorWeapon>(); }

    void fireOnce() override;
    void initWeapon() override;

    float getCurrentGap() const { return currentGap_; }

private:
    // The width of one bullet of the entry's picture, measured once.
    float bulletWidth();

    float currentGap_ = 0.f;
    float bulletGap_ = 0.f;
    float bulletYGap_ = 0.f;
    float gapAmplitude_ = 0.f;
    float minGap_ = 0.f;
    bool isShrinking_ = false;
    bool isGrowing_ = false;
    float bulletWidth_ = 0.f;
};
