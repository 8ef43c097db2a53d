#include "engine/events/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
    // Never destroyed: nodes still die, and leave it, while statics are torn down.
    static NotificationCenter* center = new NotificationCenter;
    return center;
}

void NotificationCenter::addObserver(const void* target, Handler handler, const std::string& name) {
    for (auto& o : observers_)
        if (!o->removed && o->target == target && o->name == name) return;  // registered once
    observers_.push_back(std::make_shared<Observer>(Observer{target, name, std::move(handler)}));
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    for (auto& o : observers_)
        if (o->target == target && o->name == name) o->removed = true;
    compact();
}

int NotificationCenter::removeAllObservers(const void* target) {
    int n = 0;
    for (auto& o : observers_) {
        if (!o->removed && o->target == target) {
            o->removed = true;
            ++n;
        }
    }
    // Every destroyed node asks, and most were never registered.
    if (n > 0) compact();
    return n;
}

void NotificationCenter::postNotification(const std::string& name, void* object) {
    ++posting_;
    // A snapshot: observers added during the post hear the next one; removed ones are skipped.
    std::vector<std::shared_ptr<Observer>> snapshot;
    for (auto& o : observers_)
        if (!o->removed && o->name == name) snapshot.push_back(o);
    for (auto& o : snapshot) {
        if (!o->removed) o->handler(object);
    }
    --posting_;
    compact();
}

int NotificationCenter::observerCount(const std::string& name) const {
    return static_cast<int>(std::count_if(observers_.begin(), observers_.end(),
                                          [&](const std::shared_ptr<Observer>& o) { return !o->removed && o->name == name; }));
}

void NotificationCenter::compact() {
    if (posting_ > 0) return;
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [](const std::shared_ptr<Observer>& o) { return o->removed; }),
                     observers_.end());
}

}  // namespace engine
