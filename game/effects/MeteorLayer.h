#pragma once

#include "engine/scene/Layer.h"

// The meteor shower of the debug menu: the screen shakes while burning rocks rain down across
// the whole field at a common slant for a few seconds, bursting on the enemies they hit.
class MeteorLayer : public engine::Layer {
public:
    static constexpr float kShowerTime = 4.f;
    static constexpr float kDropInterval = 0.12f;
    static constexpr float kShakeInterval = 1.f;
    // The layer stays until the last meteors have fallen through.
    static constexpr float kLingerTime = 2.f;

    static MeteorLayer* create() { return engine::createAndInit<MeteorLayer>(); }
    void onEnter() override;

    // One meteor at a random place above the top of the screen.
    void dropMeteor();

private:
    float slant_ = 0.f;
};
