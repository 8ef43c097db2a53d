#include "engine/events/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
    // Never destroyed: nodes still die, and leave it, while statics are torn down.
    static NotificationCenter* center = new NotificationCenter;
    return center;
}

void NotificationCenter::addObserver(const void* target, Handler handler, const std::string& name) {
    std::vector<Observer*>& registered = byTarget_[target];
    for (const Observer* o : registered)
        if (o->name == name) return;  // registered once
    Channel& channel = channels_[name];
    auto observer = std::make_shared<Observer>(Observer{target, name, std::move(handler), {}});
    observer->inChannel = channel.insert(channel.end(), observer);
    registered.push_back(observer.get());
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    auto found = byTarget_.find(target);
    if (found == byTarget_.end()) return;
    std::vector<Observer*>& registered = found->second;
    auto it = std::find_if(registered.begin(), registered.end(),
                           [&](const Observer* o) { return o->name == name; });
    if (it == registered.end()) return;
    Observer* observer = *it;
    registered.erase(it);
    if (registered.empty()) byTarget_.erase(found);
    unlink(*observer);
}

int NotificationCenter::removeAllObservers(const void* target) {
    // Every destroyed node asks, and most were never registered: one look-up for those.
    auto found = byTarget_.find(target);
    if (found == byTarget_.end()) return 0;
    // Moved out first: a handler freed by the unlink may destroy a node that asks again.
    std::vector<Observer*> registered = std::move(found->second);
    byTarget_.erase(found);
    for (Observer* o : registered) unlink(*o);
    return static_cast<int>(registered.size());
}

void NotificationCenter::unlink(Observer& observer) {
    observer.removed = true;
    auto channel = channels_.find(observer.name);
    // Erasing the list entry may free the observer, so the channel is checked for emptiness after.
    channel->second.erase(observer.inChannel);
    if (channel->second.empty()) channels_.erase(channel);
}

void NotificationCenter::postNotification(const std::string& name, void* object) {
    auto channel = channels_.find(name);
    if (channel == channels_.end()) return;
    // A snapshot: observers added during the post hear the next one; removed ones are skipped.
    const std::vector<std::shared_ptr<Observer>> snapshot(channel->second.begin(), channel->second.end());
    for (const auto& o : snapshot)
        if (!o->removed) o->handler(object);
}

int NotificationCenter::observerCount(const std::string& name) const {
    auto channel = channels_.find(name);
    return channel == channels_.end() ? 0 : static_cast<int>(channel->second.size());
}

}  // namespace engine
