#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/physics/PhysicsShape.h"

struct cpArbiter;
struct cpSpace;

namespace engine {

// Writes down, during a step, the contacts that begin between shapes whose masks ask for a
// report, and answers Chipmunk whether the pair collides. Nothing else runs inside the step:
// the world hands the contacts out after it.
class ContactRecorder {
public:
    // The world keeps both shapes alive until the contact has been handed out.
    struct Contact {
        PhysicsShape* a;
        PhysicsShape* b;
    };

    void install(cpSpace* space);
    // The contacts recorded since the last call, in the order the step found them.
    std::vector<Contact> take();

private:
    static unsigned char onBegin(cpArbiter* arbiter, cpSpace* space, void* data);
    static void onSeparate(cpArbiter* arbiter, cpSpace* space, void* data);
    // Shapes of several parts (edge boxes) touch through each part; only the first part to
    // touch begins a contact and only the last to let go ends it.
    bool firstTouch(const PhysicsShape* a, const PhysicsShape* b);
    void lastTouch(const PhysicsShape* a, const PhysicsShape* b);

    std::vector<Contact> contacts_;
    std::map<std::pair<std::uint64_t, std::uint64_t>, int> touchingParts_;
};

}  // namespace engine
