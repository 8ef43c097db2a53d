#pragma once

#include <cstdint>

namespace engine {

// Two bodies report a contact only when each one's category shares a bit with the other's
// contact-test mask, and push each other apart only when each one's category shares a bit with
// the other's collision mask. Either can hold without the other.
struct PhysicsMasks {
    std::uint32_t category = 0xFFFFFFFF;
    std::uint32_t collision = 0xFFFFFFFF;
    std::uint32_t contactTest = 0;

    bool reportsContactWith(const PhysicsMasks& o) const {
        return (category & o.contactTest) && (o.category & contactTest);
    }
    bool collidesWith(const PhysicsMasks& o) const {
        return (category & o.collision) && (o.category & collision);
    }
};

}  // namespace engine
