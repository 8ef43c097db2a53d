#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Named messages, delivered synchronously to every observer registered under the name, in the
// order they registered. The argument is one object-sized value (a pointer, or a small integer
// cast to one). Registrations are indexed by name and by target, so that a screen full of
// bullets, each registering and leaving as it comes and goes, costs the same per bullet however
// many others are registered.
class NotificationCenter {
public:
    using Handler = std::function<void(void* object)>;

    static NotificationCenter* getInstance();

    void addObserver(const void* target, Handler handler, const std::string& name);
    void removeObserver(const void* target, const std::string& name);
    // Every registration of the target; returns how many were removed.
    int removeAllObservers(const void* target);
    void postNotification(const std::string& name, void* object = nullptr);
    int observerCount(const std::string& name) const;

    static void* codeToObject(long code) { return reinterpret_cast<void*>(code); }
    static long objectToCode(void* object) { return reinterpret_cast<long>(object); }

private:
    struct Observer;
    using Channel = std::list<std::shared_ptr<Observer>>;
    struct Observer {
        const void* target;
        std::string name;
        Handler handler;
        Channel::iterator inChannel;
        bool removed = false;
    };

    // Unlinks the observer from its name's channel; a post under way still holds it, and skips it.
    void unlink(Observer& observer);

    std::unordered_map<std::string, Channel> channels_;
    // A target has few registrations: a short list is quicker than a second index.
    std::unordered_map<const void*, std::vector<Observer*>> byTarget_;
};

}  // namespace engine
