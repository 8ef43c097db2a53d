#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/events/EventListener.h"

namespace engine {

class Node;

// One input from the platform, as it reached the dispatcher.
struct InputEvent {
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, TouchCancelled, KeyPressed, KeyReleased };
    Kind kind = Kind::TouchBegan;
    int touchId = 0;
    Vec2 location;
    KeyCode key = KeyCode::None;
};

// Delivers touches and keys to listeners. Scene-graph listeners are ordered by where their node
// is drawn (the topmost first); fixed-priority listeners with a negative priority come before
// them and positive ones after, lowest first.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Input from the platform, in design coordinates.
    void touchBegan(int id, const Vec2& location);
    void touchMoved(int id, const Vec2& location);
    void touchEnded(int id, const Vec2& location);
    void touchCancelled(int id, const Vec2& location);
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);
    // Ends every touch in progress as cancelled (a scene was replaced). The engine's own doing,
    // so the input observer does not hear it.
    void cancelAllTouches();
    // Hears every platform input above before it is delivered (recording a run); null: nobody.
    void setInputObserver(std::function<void(const InputEvent&)> observer) {
        inputObserver_ = std::move(observer);
    }
    bool hasActiveTouch() const { return !activeTouches_.empty(); }

    // Hands the listeners of one type, in delivery order, to `deliver`, which calls them itself
    // (touches, keys, physics contacts). They stay retained meanwhile, and listeners added or
    // removed meanwhile take effect afterwards; since one call may remove or pause another
    // listener, `deliver` asks canHear() before each call.
    void dispatchToListeners(EventListener::Type type,
                             const std::function<void(const std::vector<EventListener*>&)>& deliver);
    // Registered, enabled, not paused, and (for a scene-graph listener) its node on the stage.
    static bool canHear(const EventListener* listener);

private:
    std::vector<EventListener*> sortedListeners(EventListener::Type type);
    void dispatchTouch(EventTouch::Code code, Touch* touch);
    void finishTouch(int id, const Vec2& location, EventTouch::Code code);
    void dispatchKey(KeyCode key, bool pressed);
    void addListener(EventListener* listener);
    void compact();
    void observe(InputEvent::Kind kind, int id, const Vec2& location, KeyCode key = KeyCode::None);

    std::function<void(const InputEvent&)> inputObserver_;
    std::vector<RefPtr<EventListener>> listeners_;
    std::vector<RefPtr<EventListener>> pendingAdds_;
    std::map<int, RefPtr<Touch>> activeTouches_;
    unsigned nextOrder_ = 1;
    int dispatching_ = 0;
    bool enabled_ = true;
    bool needsCompact_ = false;
};

}  // namespace engine
