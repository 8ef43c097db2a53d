#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Named messages, delivered synchronously to every observer registered under the name. The
// argument is one object-sized value (a pointer, or a small integer cast to one).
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
    struct Observer {
        const void* target;
        std::string name;
        Handler handler;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Observer>> observers_;
    int posting_ = 0;
    void compact();
};

}  // namespace engine
