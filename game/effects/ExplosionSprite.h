#pragma once

#include <string>

#include "engine/scene/Node.h"

// The fireball of a dying boss: fire gathers, swirls and bursts; at the burst the screen shakes
// and a damage area clears the field of the enemies that are left.
class ExplosionSprite : public engine::Node {
public:
    static constexpr float kBurstTime = 1.3f;
    static constexpr float kLifetime = 10.f;
    static constexpr float kClearLifetime = 1.f;
    static constexpr int kClearHurts = -1000;

    static ExplosionSprite* create() { return engine::createAndInit<ExplosionSprite>(); }

    void onEnter() override;

private:
    void addFire(const std::string& file);
    void burst();
};
