/*
 * Declares actions that take effect at once: callbacks, visibility, removal, placing and flipping.
 * Each class stores what it needs when created and overrides execute() to apply it. clone() builds
 * a fresh action from the stored values. reverse() gives the opposite action where there is one
 * and an equal action for callbacks and toggling, while RemoveSelf and Place do not override it.
 */
#pragma once

#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace engine {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    // Copies the std::function, so values captured by copy are separate in the clone, while
    // captured pointers and references still lead to the same objects.
    CallFunc* clone() const override { return create(fn_); }
    // A callback has no opposite, so a reversed sequence still makes the same call.
    CallFunc* reverse() const override { return create(fn_); }

protected:
    void execute() override;

private:
    std::function<void()> fn_;
};

// Calls back with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> fn);
    CallFuncN* clone() const override { return create(fn_); }
    CallFuncN* reverse() const override { return create(fn_); }

protected:
    void execute() override;

private:
    std::function<void(Node*)> fn_;
};

class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override { return create(); }
    // Returns the base type because Hide is not yet declared at this point.
    ActionInstant* reverse() const override;

protected:
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override { return Show::create(); }

protected:
    void execute() override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    ToggleVisibility* clone() const override { return create(); }
    // Toggling is its own opposite: two toggles in a row restore the first state.
    ToggleVisibility* reverse() const override { return create(); }

protected:
    void execute() override;
};

// Removes the target from its parent, with cleanup unless asked otherwise.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    RemoveSelf* clone() const override { return create(cleanup_); }

protected:
    void execute() override;

private:
    bool cleanup_ = true;
};

// Sets an absolute position. The one it replaces is not recorded.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    Place* clone() const override { return create(position_); }

protected:
    void execute() override;

private:
    Vec2 position_;
};

// Flips a sprite target; ignored on other nodes.
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flip);
    FlipX* clone() const override { return create(flip_); }
    // Reverses the flag, not the history: the reverse of create(true) sets the flip to false even
    // if the sprite was already flipped before the action ran.
    FlipX* reverse() const override { return create(!flip_); }

protected:
    void execute() override;

private:
    bool flip_ = false;
};

class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flip);
    FlipY* clone() const override { return create(flip_); }
    FlipY* reverse() const override { return create(!flip_); }

protected:
    void execute() override;

private:
    bool flip_ = false;
};

}  // namespace engine
