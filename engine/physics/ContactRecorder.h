#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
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
    // Whether anything was recorded or restarted since the last take.
    bool hasPending() const { return !contacts_.empty() || !restarted_.empty(); }
    // Puts the contacts recorded since the last call, in the order they were found, in `into`
    // (dropping what it held), whose storage then takes the next ones: the two buffers take
    // turns, so a caller that keeps its own allocates nothing once both have grown.
    void take(std::vector<Contact>& into);
    // Records a new contact for everything the shape touches now, as if each pair had just
    // begun to touch (in the order the partners were made), and returns how many. A shape
    // restarted again before the contacts are taken records nothing more.
    int restart(PhysicsShape* shape);
    // The contacts recorded and not taken yet.
    const std::vector<Contact>& pending() const { return contacts_; }

private:
    static unsigned char onBegin(cpArbiter* arbiter, cpSpace* space, void* data);
    static void onSeparate(cpArbiter* arbiter, cpSpace* space, void* data);
    // Shapes of several parts (edge boxes) touch through each part; only the first part to
    // touch begins a contact and only the last to let go ends it.
    bool firstTouch(PhysicsShape* a, PhysicsShape* b);
    void lastTouch(const PhysicsShape* a, const PhysicsShape* b);
    void untouch(std::uint64_t shape, std::uint64_t partner);

    // A reporting pair that touches, seen from one of its shapes.
    struct Touch {
        PhysicsShape* partner;
        bool shapeIsA;  // the order the contact was reported in
        int parts;
    };
    struct Partners {
        // By serial: ordered, so restarts come out the same every run.
        std::map<std::uint64_t, Touch> bySerial;
        bool restarted = false;  // since the last take
    };
    std::vector<Contact> contacts_;
    std::vector<std::uint64_t> restarted_;
    // By shape serial.
    std::unordered_map<std::uint64_t, Partners> touching_;
};

}  // namespace engine
