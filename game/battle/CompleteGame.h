#pragma once

#include "engine/scene/Layer.h"

// The level-passed screen: the HUD's animation over a darkened battle, then, 3 s after it
// appeared, the level is won.
class CompleteGame : public engine::Layer {
public:
    static constexpr float kShowSeconds = 3.f;

    static CompleteGame* create(int role) { return engine::createAndInit<CompleteGame>(role); }
    using Layer::init;
    bool init(int role);
    void onEnter() override;
    void TurnToResultLayer();

    int getRole() const { return role_; }

private:
    int role_ = 0;
};
