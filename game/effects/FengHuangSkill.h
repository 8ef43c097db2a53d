#pragma once

// Names kept from the game's own vocabulary (FengHuang): see docs/glossary.md.

#include "engine/scene/Layer.h"

class MainPlane;

// The screen-clear strike. The phoenix, its fireworks and its burst come with the skills; until
// then the strike is the screen-clearing explosion, and it ends as the phoenix's would: the
// skill button starts its cooldown and the plane comes back.
class FengHuangSkill : public engine::Layer {
public:
    // About as long as the phoenix's flight and burst.
    static constexpr float kSeconds = 2.5f;
    static constexpr float kPlaneFadeAt = 1.5f;

    static FengHuangSkill* create() { return engine::createAndInit<FengHuangSkill>(); }
    void onEnter() override;

    void setMainPlane(MainPlane* plane) { plane_ = plane; }
    void removeMe();

private:
    MainPlane* plane_ = nullptr;  // the battle layer's child, which outlives the strike
};
