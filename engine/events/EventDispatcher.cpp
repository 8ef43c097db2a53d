/*
 * Input enters through the touch and key methods, which show it to the observer and then deliver
 * it to the matching listeners in sorted order. A touch is tracked by id from its beginning to its
 * end, and a listener hears the later phases only if it claimed the touch at the beginning.
 * Handlers may add or remove listeners while they run: dispatching_ counts the nested deliveries,
 * and while it is above zero additions wait in pendingAdds_ and removals only clear registered_.
 * The outermost delivery applies both through compact() once it ends.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

// The new listener is handed to the autorelease pool, so it lasts only if something retains it, as
// the dispatcher's list does on registration.
EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* l = new EventListenerTouchOneByOne();
    l->autorelease();
    return l;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* l = new EventListenerKeyboard();
    l->autorelease();
    return l;
}

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addListener(EventListener* listener) {
    if (dispatching_ > 0 && std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) {
        // Removed earlier in this dispatch and still listed (with the list's reference): only
        // marked again, or it would be listed, and heard, twice.
        listener->registered_ = true;
        listener->order_ = nextOrder_++;
        return;
    }
    listener->registered_ = true;
    listener->order_ = nextOrder_++;
    // Growing listeners_ here would disturb loops over it further up the call stack, so the
    // newcomer waits and first hears the next dispatch after compact().
    if (dispatching_ > 0) {
        pendingAdds_.emplace_back(listener);
    } else {
        listeners_.emplace_back(listener);
    }
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // A listener holds one registration at a time, so it has to be removed before it can move to
    // another node or priority.
    if (!listener || !node || listener->registered_) return;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    // On a node that is not running yet the listener starts silent, until
    // resumeEventListenersForTarget() clears the flag.
    listener->paused_ = !node->isRunning();
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    // Priority 0 is refused because sortedListeners() takes it to mean a scene-graph listener and
    // would read the null node_.
    if (!listener || listener->registered_ || priority == 0) return;
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    listener->paused_ = false;
    addListener(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    listener->registered_ = false;
    needsCompact_ = true;
    compact();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    // Both lists are searched, since a listener added during the current dispatch is so far only
    // in pendingAdds_.
    for (EventListener* l : listeners_)
        if (l->node_ == node) l->registered_ = false;
    for (EventListener* l : pendingAdds_)
        if (l->node_ == node) l->registered_ = false;
    needsCompact_ = true;
    if (recursive)
        for (Node* c : node->getChildren()) removeEventListenersForTarget(c, true);
    compact();
}

void EventDispatcher::removeAllEventListeners() {
    for (EventListener* l : listeners_) l->registered_ = false;
    for (EventListener* l : pendingAdds_) l->registered_ = false;
    needsCompact_ = true;
    compact();
}

// Pausing has its own flag apart from enabled_, so a later resume does not switch on a listener
// that was disabled by setEnabled(false).
void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    for (EventListener* l : listeners_)
        if (l->node_ == node) l->paused_ = true;
    for (EventListener* l : pendingAdds_)
        if (l->node_ == node) l->paused_ = true;
    if (recursive)
        for (Node* c : node->getChildren()) pauseEventListenersForTarget(c, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    for (EventListener* l : listeners_)
        if (l->node_ == node) l->paused_ = false;
    for (EventListener* l : pendingAdds_)
        if (l->node_ == node) l->paused_ = false;
    if (recursive)
        for (Node* c : node->getChildren()) resumeEventListenersForTarget(c, true);
}

void EventDispatcher::compact() {
    if (dispatching_ > 0) return;
    // Pending listeners join before the filtering below, so one that was added and removed within
    // the same dispatch is dropped too.
    for (RefPtr<EventListener>& l : pendingAdds_) listeners_.push_back(std::move(l));
    pendingAdds_.clear();
    if (!needsCompact_) return;
    needsCompact_ = false;
    std::vector<RefPtr<EventListener>> keep;
    keep.reserve(listeners_.size());
    std::vector<RefPtr<EventListener>> drop;
    for (RefPtr<EventListener>& l : listeners_) (l->registered_ ? keep : drop).push_back(std::move(l));
    // The list is whole again before any reference is let go, because freeing a listener destroys
    // its handlers and what they captured, which may call back into the dispatcher.
    listeners_.swap(keep);
    for (RefPtr<EventListener>& l : drop) {
        l->node_ = nullptr;
        l.reset();
    }
}

std::vector<EventListener*> EventDispatcher::sortedListeners(EventListener::Type type) {
    std::vector<EventListener*> out;
    int sceneGraphListeners = 0;
    for (EventListener* l : listeners_) {
        if (l->type_ != type || !l->registered_) continue;
        out.push_back(l);
        if (l->fixedPriority_ == 0) ++sceneGraphListeners;
    }
    // Walking the whole scene is only worth it when there is an order to find.
    if (sceneGraphListeners > 1) {
        // Draw indices are refreshed for each dispatch, so a node moved or reordered since the
        // last input is ranked by its present place.
        if (Scene* scene = Director::getInstance()->getRunningScene()) {
            unsigned counter = 1;
            scene->assignDrawOrder(counter);
        }
    }
    // Priorities 3, 0, -1 and -5 get ranks 2, 1, 0 and 0, which gives the delivery order -5, -1,
    // scene graph, 3. Equal fixed priorities keep their order in listeners_, as the sort is
    // stable.
    auto rank = [](const EventListener* l) {
        return l->fixedPriority_ < 0 ? 0 : (l->fixedPriority_ == 0 ? 1 : 2);
    };
    std::stable_sort(out.begin(), out.end(), [&](const EventListener* a, const EventListener* b) {
        int ra = rank(a), rb = rank(b);
        if (ra != rb) return ra < rb;
        if (ra == 1) {
            unsigned da = a->node_->getDrawOrderIndex(), db = b->node_->getDrawOrderIndex();
            if (da != db) return da > db;
            return a->order_ > b->order_;  // on one node, the newest listener first
        }
        return a->fixedPriority_ < b->fixedPriority_;
    });
    return out;
}

// A scene-graph listener only hears while its node is on the running stage.
bool EventDispatcher::canHear(const EventListener* l) {
    if (!l->isRegistered() || !l->isEnabled() || l->isPaused()) return false;
    Node* n = l->getSceneGraphNode();
    return !n || n->isRunning();
}

void EventDispatcher::dispatchToListeners(
    EventListener::Type type, const std::function<void(const std::vector<EventListener*>&)>& deliver) {
    if (!enabled_) return;
    // A count rather than a flag, because a handler may start another dispatch, whose end must not
    // compact the list while the outer one is still delivering.
    ++dispatching_;
    const std::vector<EventListener*> sorted = sortedListeners(type);
    // Kept alive while any of them may remove another.
    const std::vector<RefPtr<EventListener>> held(sorted.begin(), sorted.end());
    deliver(sorted);
    --dispatching_;
    compact();
}

// Suppose A lies above B and B above C, all accept the touch, and only B swallows. On Began, A and
// B claim it and C is not asked; later moves reach A and then B, and C stays out because it has no
// claim.
void EventDispatcher::dispatchTouch(EventTouch::Code code, Touch* touch) {
    dispatchToListeners(EventListener::Type::TouchOneByOne, [&](const std::vector<EventListener*>& sorted) {
        EventTouch event(code);
        for (EventListener* base : sorted) {
            auto* l = static_cast<EventListenerTouchOneByOne*>(base);
            if (!l->isRegistered()) continue;
            auto claimedIt = std::find(l->claimed_.begin(), l->claimed_.end(), touch);
            bool claimed = claimedIt != l->claimed_.end();
            if (code == EventTouch::Code::Began) {
                if (!canHear(l) || !l->onTouchBegan) continue;
                event.setCurrentTarget(l->getSceneGraphNode());
                if (l->onTouchBegan(touch, &event)) {
                    // The handler may have removed its own listener, which then must not keep a
                    // claim.
                    if (l->isRegistered()) l->claimed_.push_back(touch);
                    if (l->swallow_) break;
                }
            } else {
                if (!claimed) continue;
                // The claim goes before canHear() is asked, so a listener paused in mid-touch
                // still gives it up, though it hears no end.
                if (code == EventTouch::Code::Ended || code == EventTouch::Code::Cancelled)
                    l->claimed_.erase(claimedIt);
                if (!canHear(l)) continue;
                event.setCurrentTarget(l->getSceneGraphNode());
                if (code == EventTouch::Code::Moved && l->onTouchMoved) l->onTouchMoved(touch, &event);
                if (code == EventTouch::Code::Ended && l->onTouchEnded) l->onTouchEnded(touch, &event);
                if (code == EventTouch::Code::Cancelled && l->onTouchCancelled)
                    l->onTouchCancelled(touch, &event);
                if (l->swallow_) break;
            }
            if (event.isStopped()) break;
        }
    });
}

// This runs before the active-touch and enabled checks, so the observer also sees input that is
// then ignored.
void EventDispatcher::observe(InputEvent::Kind kind, int id, const Vec2& location, KeyCode key) {
    if (!inputObserver_) return;
    InputEvent event;
    event.kind = kind;
    event.touchId = id;
    event.location = location;
    event.key = key;
    inputObserver_(event);
}

void EventDispatcher::touchBegan(int id, const Vec2& location) {
    observe(InputEvent::Kind::TouchBegan, id, location);
    // A second beginning for an id still in progress first cancels the old touch, so its claimants
    // are not left waiting for an end. The observer hears just the new beginning.
    if (activeTouches_.count(id)) finishTouch(id, location, EventTouch::Code::Cancelled);
    Touch* t = Touch::create(id, location);
    activeTouches_[id] = t;
    dispatchTouch(EventTouch::Code::Began, t);
}

void EventDispatcher::touchMoved(int id, const Vec2& location) {
    observe(InputEvent::Kind::TouchMoved, id, location);
    auto it = activeTouches_.find(id);
    if (it == activeTouches_.end()) return;
    // The touch moves before delivery, so handlers read the new location and a matching delta.
    it->second->moveTo(location);
    dispatchTouch(EventTouch::Code::Moved, it->second.get());
}

void EventDispatcher::touchEnded(int id, const Vec2& location) {
    observe(InputEvent::Kind::TouchEnded, id, location);
    finishTouch(id, location, EventTouch::Code::Ended);
}

void EventDispatcher::touchCancelled(int id, const Vec2& location) {
    observe(InputEvent::Kind::TouchCancelled, id, location);
    finishTouch(id, location, EventTouch::Code::Cancelled);
}

// The touch leaves activeTouches_ before its handlers run, so a handler that calls
// cancelAllTouches() cannot finish it twice; the local reference keeps it alive meanwhile. Claims
// are raw pointers and can outlast the dispatch, for instance behind a swallowing listener or when
// dispatching is disabled, so the closing loop clears them before the touch can be freed.
void EventDispatcher::finishTouch(int id, const Vec2& location, EventTouch::Code code) {
    auto it = activeTouches_.find(id);
    if (it == activeTouches_.end()) return;
    const RefPtr<Touch> touch = std::move(it->second);
    Touch* t = touch.get();
    activeTouches_.erase(it);
    t->moveTo(location);
    dispatchTouch(code, t);
    // Listeners added during the dispatch may still name the touch.
    for (EventListener* l : listeners_) {
        if (l->type_ != EventListener::Type::TouchOneByOne) continue;
        auto& c = static_cast<EventListenerTouchOneByOne*>(l)->claimed_;
        c.erase(std::remove(c.begin(), c.end(), t), c.end());
    }
}

void EventDispatcher::cancelAllTouches() {
    // Ids and locations are copied first, since finishTouch() erases from the map and handlers may
    // change it. An id already finished by then is skipped there.
    std::vector<std::pair<int, Vec2>> touches;
    for (auto& kv : activeTouches_) touches.emplace_back(kv.first, kv.second->getLocation());
    for (auto& t : touches) finishTouch(t.first, t.second, EventTouch::Code::Cancelled);
}

void EventDispatcher::keyPressed(KeyCode key) {
    observe(InputEvent::Kind::KeyPressed, 0, Vec2(), key);
    dispatchKey(key, true);
}

void EventDispatcher::keyReleased(KeyCode key) {
    observe(InputEvent::Kind::KeyReleased, 0, Vec2(), key);
    dispatchKey(key, false);
}

// Keys have no claims or swallowing: each listener that can hear gets the key until one stops the
// event, and a release may reach listeners that did not hear the press.
void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    dispatchToListeners(EventListener::Type::Keyboard, [&](const std::vector<EventListener*>& sorted) {
        EventKeyboard event(key, pressed);
        for (EventListener* base : sorted) {
            auto* l = static_cast<EventListenerKeyboard*>(base);
            auto& handler = pressed ? l->onKeyPressed : l->onKeyReleased;
            if (!canHear(l) || !handler) continue;
            event.setCurrentTarget(l->getSceneGraphNode());
            handler(key, &event);
            if (event.isStopped()) break;
        }
    });
}

}  // namespace engine
