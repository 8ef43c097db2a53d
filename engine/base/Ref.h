#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// Intrusive reference count. A new object starts at 1; autorelease() hands that reference to the
// current pool, which gives it back when the frame ends.
class Ref {
public:
    void retain();
    void release();
    Ref* autorelease();
    unsigned getReferenceCount() const { return refCount_; }

    virtual ~Ref();

    // Reference-counted objects come from the small-object pool (see SmallObjectPool.h).
    static void* operator new(std::size_t bytes);
    static void operator delete(void* block, std::size_t bytes);

protected:
    Ref() = default;

private:
    friend class WeakSlots;

    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    unsigned refCount_ = 1;
    // The object's slot for weak handles (WeakRef.h), 0 while no handle was ever made to it.
    mutable std::uint32_t weakSlot_ = 0;
};

class AutoreleasePool {
public:
    // Inline, like drain(): the director asks for both every frame, mostly to find it empty.
    static AutoreleasePool* getInstance() {
        static AutoreleasePool pool;
        return &pool;
    }
    void addObject(Ref* object);
    // Releases every object added since the last drain. Objects autoreleased while draining
    // wait for the next drain.
    void drain() {
        if (!objects_.empty()) releaseObjects();
    }
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    void releaseObjects();

    std::vector<Ref*> objects_;
    bool draining_ = false;
};

// Owning smart pointer over a Ref: retains on store, releases on drop.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : ptr_(p) {
        if (ptr_) ptr_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.ptr_) {}
    RefPtr(RefPtr&& o) noexcept : ptr_(o.ptr_) { o.ptr_ = nullptr; }
    ~RefPtr() {
        if (ptr_) ptr_->release();
    }
    RefPtr& operator=(const RefPtr& o) {
        reset(o.ptr_);
        return *this;
    }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) {
            if (ptr_) ptr_->release();
            ptr_ = o.ptr_;
            o.ptr_ = nullptr;
        }
        return *this;
    }
    RefPtr& operator=(T* p) {
        reset(p);
        return *this;
    }
    void reset(T* p = nullptr) {
        if (p) p->retain();
        if (ptr_) ptr_->release();
        ptr_ = p;
    }
    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    operator T*() const { return ptr_; }

private:
    T* ptr_ = nullptr;
};

// Allocates, runs init() and returns the object autoreleased, or null when init fails. The
// static create() of every node class goes through this.
template <typename T, typename... Args>
T* createAndInit(Args&&... args) {
    T* obj = new T();
    if (obj->init(std::forward<Args>(args)...)) {
        obj->autorelease();
        return obj;
    }
    delete obj;
    return nullptr;
}

}  // namespace engine
