/*
 * These are the values passed to input handlers: a touch that lasts from press to release, and a
 * short-lived event describing one delivery of it or of a key. The dispatcher updates the touch,
 * then sets the event's current target before each handler call and checks afterwards whether to
 * go on.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

// One finger (or the mouse) in design coordinates.
class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location);
    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }
    // The old location must be saved first. Moving from (10, 10) to (14, 12) gives a delta of (4,
    // 2), and repeating the same location gives zero.
    void moveTo(const Vec2& location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_ = 0;
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
};

class Node;

class Event {
public:
    enum class Type { Touch, Keyboard, PhysicsContact, Custom };
    explicit Event(Type type) : type_(type) {}
    virtual ~Event() = default;
    Type getType() const { return type_; }
    // This takes effect once the current handler returns; the listeners after it are then skipped.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    // The node of the listener being called (null for fixed-priority listeners).
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* node) { currentTarget_ = node; }

private:
    Type type_;
    bool stopped_ = false;
    // Not owned, and changed from one listener to the next, so it is meaningful only inside the
    // handler.
    Node* currentTarget_ = nullptr;
};

class EventTouch : public Event {
public:
    enum class Code { Began, Moved, Ended, Cancelled };
    explicit EventTouch(Code code) : Event(Type::Touch), code_(code) {}
    Code getEventCode() const { return code_; }

private:
    Code code_;
};

enum class KeyCode {
    None = 0,
    Escape,
    Back = Escape,  // the phone's back key arrives as escape
    Backspace,
    Enter,
    Space,
    Up,
    Down,
    Left,
    Right,
    Menu,
    F1,
    F2,
    Other,
};

class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode key, bool pressed) : Event(Type::Keyboard), key_(key), pressed_(pressed) {}
    KeyCode getKeyCode() const { return key_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode key_;
    bool pressed_;
};

}  // namespace engine
