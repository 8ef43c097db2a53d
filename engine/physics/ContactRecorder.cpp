/*
 * Turns Chipmunk's begin and separate callbacks into a list of shape contacts. A reporting pair is
 * kept twice in touching_, under the serial of either shape, with a count of its touching parts; a
 * contact is listed when that count goes from 0 to 1, and the pair is dropped when it is back at
 * 0. restart lists a shape's current partners again from touching_, and take hands the list over
 * and allows further restarts.
 */
#include "engine/physics/ContactRecorder.h"

#include <chipmunk/chipmunk.h>

namespace engine {
namespace {

// Marks an arbiter whose touch was counted in touching_.
void* const kCountedPart = reinterpret_cast<void*>(1);

// The masks are judged once, in onBegin; returning true here lets that answer stand in later
// steps.
cpBool alwaysCollide(cpArbiter*, cpSpace*, cpDataPointer) {
    return cpTrue;
}
void doNothing(cpArbiter*, cpSpace*, cpDataPointer) {}

}  // namespace

void ContactRecorder::install(cpSpace* space) {
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(space);
    handler->beginFunc = onBegin;
    handler->preSolveFunc = alwaysCollide;
    handler->postSolveFunc = doNothing;
    handler->separateFunc = onSeparate;
    handler->userData = this;
}

void ContactRecorder::take(std::vector<Contact>& into) {
    into.clear();
    into.swap(contacts_);
    for (std::uint64_t serial : restarted_) {
        auto partners = touching_.find(serial);
        // A shape that lost its last partner since its restart has no entry left; indexing with []
        // would create an empty one.
        if (partners != touching_.end()) partners->second.restarted = false;
    }
    restarted_.clear();
}

unsigned char ContactRecorder::onBegin(cpArbiter* arbiter, cpSpace*, void* data) {
    auto* self = static_cast<ContactRecorder*>(data);
    CP_ARBITER_GET_SHAPES(arbiter, cpA, cpB);
    auto* a = static_cast<PhysicsShape*>(cpShapeGetUserData(cpA));
    auto* b = static_cast<PhysicsShape*>(cpShapeGetUserData(cpB));
    if (a->masks_.reportsContactWith(b->masks_)) {
        // onSeparate goes by this mark rather than the masks, which may have changed while the
        // shapes touched and would put the counts out of step.
        cpArbiterSetUserData(arbiter, kCountedPart);
        if (self->firstTouch(a, b)) self->contacts_.push_back({a, b});
    }
    // Refusing the pair here makes Chipmunk ignore it until the shapes separate.
    return a->masks_.collidesWith(b->masks_);
}

void ContactRecorder::onSeparate(cpArbiter* arbiter, cpSpace*, void* data) {
    if (cpArbiterGetUserData(arbiter) != kCountedPart) return;
    CP_ARBITER_GET_SHAPES(arbiter, cpA, cpB);
    static_cast<ContactRecorder*>(data)->lastTouch(static_cast<PhysicsShape*>(cpShapeGetUserData(cpA)),
                                                   static_cast<PhysicsShape*>(cpShapeGetUserData(cpB)));
}

bool ContactRecorder::firstTouch(PhysicsShape* a, PhysicsShape* b) {
    // emplace keeps an existing entry, so a second part touching raises parts to 2 and reports
    // nothing. fromA stays valid through the next insertion, as unordered_map does not move its
    // elements.
    Touch& fromA = touching_[a->serial_].bySerial.emplace(b->serial_, Touch{b, true, 0}).first->second;
    Touch& fromB = touching_[b->serial_].bySerial.emplace(a->serial_, Touch{a, false, 0}).first->second;
    ++fromB.parts;
    return ++fromA.parts == 1;
}

void ContactRecorder::lastTouch(const PhysicsShape* a, const PhysicsShape* b) {
    untouch(a->serial_, b->serial_);
    untouch(b->serial_, a->serial_);
}

void ContactRecorder::untouch(std::uint64_t shape, std::uint64_t partner) {
    auto partners = touching_.find(shape);
    if (partners == touching_.end()) return;
    std::map<std::uint64_t, Touch>& bySerial = partners->second.bySerial;
    auto touch = bySerial.find(partner);
    // With two parts touching, the first to let go leaves 1 and the pair stays; the second reaches
    // 0 and erases it.
    if (touch == bySerial.end() || --touch->second.parts > 0) return;
    bySerial.erase(touch);
    if (bySerial.empty()) touching_.erase(partners);
}

int ContactRecorder::restart(PhysicsShape* shape) {
    auto partners = touching_.find(shape->serial_);
    if (partners == touching_.end() || partners->second.restarted) return 0;
    partners->second.restarted = true;
    restarted_.push_back(shape->serial_);
    for (const auto& entry : partners->second.bySerial) {
        const Touch& touch = entry.second;
        contacts_.push_back(touch.shapeIsA ? Contact{shape, touch.partner} : Contact{touch.partner, shape});
    }
    return static_cast<int>(partners->second.bySerial.size());
}

}  // namespace engine
