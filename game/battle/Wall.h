#pragma once

#include "engine/physics/PhysicsMaterial.h"
#include "game/battle/PhysicsUnit.h"

// A solid block around the screen that only bouncing bullets, darts and scattered pickups hit.
class Wall : public PhysicsUnit {
public:
    static constexpr float kMass = 100000.f;

    static Wall* create(const engine::Size& size, const engine::PhysicsMaterial& material);

protected:
    // The body is made with the box.
    void initBody() override {}

private:
    bool initWithBox(const engine::Size& size, const engine::PhysicsMaterial& material);
};
