#pragma once

#include "engine/scene/Node.h"

// The distance flown in this battle, for the HUD and the play counters: one unit for every ten
// points the ground has scrolled, brought up to date ten times a second.
class FlyDistance : public engine::Node {
public:
    static constexpr float kPointsPerUnit = 10.f;
    static constexpr float kRefreshInterval = 0.1f;

    static FlyDistance* create() { return engine::createAndInit<FlyDistance>(); }
    void onEnter() override;

    void refreshDis(float dt);
    int getDistance() const { return distance_; }

private:
    int distance_ = 0;
};
