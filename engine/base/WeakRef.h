#pragma once

#include <cstdint>

#include "engine/base/Ref.h"

namespace engine {

// The slots through which weak handles see their objects. An object gets a slot when the first
// handle to it is made; its destruction moves the slot to a new generation, which every handle
// made before reads as gone. Main thread only, like the reference counts.
class WeakSlots {
public:
    struct Stamp {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
    };

    static Stamp track(const Ref* object);
    static bool isCurrent(const Stamp& stamp);
    // The object is being destroyed: every handle to it reads as gone from now on.
    static void retire(const Ref* object);
};

// A pointer that does not keep its object alive and reads as null once the object is destroyed,
// also when a new object has taken the old one's address (the small-object pool hands a freed
// block out again at once). For pointers that may outlive what they point at: registries,
// lists of units, a screen queue's parent.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) { reset(object); }
    WeakRef& operator=(T* object) {
        reset(object);
        return *this;
    }
    void reset(T* object = nullptr) {
        object_ = object;
        stamp_ = object ? WeakSlots::track(object) : WeakSlots::Stamp();
    }

    // The object, or null once it is gone.
    T* get() const { return object_ && WeakSlots::isCurrent(stamp_) ? object_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Made from this very object, and the object still lives.
    bool refersTo(const T* object) const { return object && get() == object; }

private:
    T* object_ = nullptr;
    WeakSlots::Stamp stamp_;
};

}  // namespace engine
