#include "engine/physics/ContactRecorder.h"

#include <chipmunk/chipmunk.h>

namespace engine {
namespace {

// Marks an arbiter whose contact was counted in touchingParts_.
void* const kCountedPart = reinterpret_cast<void*>(1);

std::pair<std::uint64_t, std::uint64_t> pairKey(std::uint64_t a, std::uint64_t b) {
    return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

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

std::vector<ContactRecorder::Contact> ContactRecorder::take() {
    std::vector<Contact> out;
    out.swap(contacts_);
    return out;
}

unsigned char ContactRecorder::onBegin(cpArbiter* arbiter, cpSpace*, void* data) {
    auto* self = static_cast<ContactRecorder*>(data);
    CP_ARBITER_GET_SHAPES(arbiter, cpA, cpB);
    auto* a = static_cast<PhysicsShape*>(cpShapeGetUserData(cpA));
    auto* b = static_cast<PhysicsShape*>(cpShapeGetUserData(cpB));
    if (a->masks_.reportsContactWith(b->masks_)) {
        bool multiPart = a->parts_.size() > 1 || b->parts_.size() > 1;
        if (multiPart) cpArbiterSetUserData(arbiter, kCountedPart);
        if (!multiPart || self->firstTouch(a, b)) self->contacts_.push_back({a, b});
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

bool ContactRecorder::firstTouch(const PhysicsShape* a, const PhysicsShape* b) {
    return touchingParts_[pairKey(a->serial_, b->serial_)]++ == 0;
}

void ContactRecorder::lastTouch(const PhysicsShape* a, const PhysicsShape* b) {
    auto it = touchingParts_.find(pairKey(a->serial_, b->serial_));
    if (it != touchingParts_.end() && --it->second == 0) touchingParts_.erase(it);
}

}  // namespace engine
