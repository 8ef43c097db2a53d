#pragma once

namespace engine {

// Surface and mass properties of a shape. Density is mass per square point.
struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;

    constexpr PhysicsMaterial() = default;
    constexpr PhysicsMaterial(float density_, float restitution_, float friction_)
        : density(density_), restitution(restitution_), friction(friction_) {}
};

inline constexpr PhysicsMaterial kDefaultPhysicsMaterial{0.1f, 0.5f, 0.5f};

}  // namespace engine
