/*
 * Carries out actions whose whole effect happens in one call to execute(). The create() functions
 * store their argument in a new object and hand it back autoreleased; execute() later applies it
 * to target_ or calls the stored function. Those that change a node do nothing when there is no
 * target.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {
// Keeps the concrete type, so each create() can return its own class without a cast.
template <typename T>
T* autoreleased(T* a) {
    a->autorelease();
    return a;
}
}  // namespace

CallFunc* CallFunc::create(std::function<void()> fn) {
    auto* a = new CallFunc();
    a->fn_ = std::move(fn);
    return autoreleased(a);
}

void CallFunc::execute() {
    // Calling an empty std::function throws, so an action made without a callback does nothing
    // instead.
    if (fn_) fn_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    auto* a = new CallFuncN();
    a->fn_ = std::move(fn);
    return autoreleased(a);
}

void CallFuncN::execute() {
    if (fn_) fn_(target_);
}

Show* Show::create() {
    return autoreleased(new Show());
}
// Defined here because Hide is declared after Show in the header.
ActionInstant* Show::reverse() const {
    return Hide::create();
}
void Show::execute() {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() {
    return autoreleased(new Hide());
}
void Hide::execute() {
    if (target_) target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() {
    return autoreleased(new ToggleVisibility());
}
void ToggleVisibility::execute() {
    // Reads the visibility at the moment of running, so the result depends on what happened to the
    // node before.
    if (target_) target_->setVisible(!target_->isVisible());
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* a = new RemoveSelf();
    a->cleanup_ = cleanup;
    return autoreleased(a);
}

void RemoveSelf::execute() {
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

Place* Place::create(const Vec2& position) {
    auto* a = new Place();
    a->position_ = position;
    return autoreleased(a);
}

void Place::execute() {
    if (target_) target_->setPosition(position_);
}

FlipX* FlipX::create(bool flip) {
    auto* a = new FlipX();
    a->flip_ = flip;
    return autoreleased(a);
}

void FlipX::execute() {
    // dynamic_cast gives null both for a missing target and for a node that is not a sprite, so
    // this one test covers both.
    if (auto* s = dynamic_cast<Sprite*>(target_)) s->setFlippedX(flip_);
}

FlipY* FlipY::create(bool flip) {
    auto* a = new FlipY();
    a->flip_ = flip;
    return autoreleased(a);
}

void FlipY::execute() {
    if (auto* s = dynamic_cast<Sprite*>(target_)) s->setFlippedY(flip_);
}

}  // namespace engine
