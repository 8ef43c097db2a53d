#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

// Clouds born well above the screen that fall and drift sideways over the ground, a new one
// every so many points flown. All clouds share one speed and one drift, those drawn for the
// newest cloud, so they move as one sky.
class CloudLayer : public engine::Layer {
public:
    static constexpr float kSpawnGap = 1600.f;
    static constexpr float kBaseSpeed = 750.f;  // points per second
    static constexpr float kDrift = 15.f;       // points per second, positive to the left
    static constexpr float kDashFactor = 6.f;
    // A cloud this far below the bottom of the screen is gone for good.
    static constexpr float kLeaveY = -900.f;

    static CloudLayer* create() { return engine::createAndInit<CloudLayer>(); }

    void onEnter() override;
    void update(float dt) override;

    // The dash: every call makes the clouds six times faster than before.
    void setIsSpeedUp();

    const std::vector<engine::Sprite*>& getClouds() const { return clouds_; }
    float getSpeed() const { return speed_; }
    float getBaseSpeed() const { return baseSpeed_; }
    float getDrift() const { return drift_; }
    float getNextGap() const { return nextGap_; }

private:
    void addOneCloud();

    std::vector<engine::Sprite*> clouds_;  // children of the layer, oldest first
    std::vector<std::string> pictures_;    // the cloud pictures' names, the first picture first
    float spawnGap_ = kSpawnGap;
    float nextGap_ = 0.f;
    float travelled_ = 0.f;
    float baseSpeed_ = kBaseSpeed;
    float speed_ = 0.f;
    float drift_ = kDrift;
    engine::Size size_;
};
