#include "engine/base/Ref.h"

#include <algorithm>
#include <cassert>

#include "engine/base/SmallObjectPool.h"
#include "engine/base/WeakRef.h"

namespace engine {

Ref::~Ref() {
    WeakSlots::retire(this);
}

void* Ref::operator new(std::size_t bytes) {
    return SmallObjectPool::allocate(bytes);
}

void Ref::operator delete(void* block, std::size_t bytes) {
    SmallObjectPool::deallocate(block, bytes);
}

void Ref::retain() {
    ++refCount_;
}

void Ref::release() {
    assert(refCount_ > 0);
    if (--refCount_ == 0) {
        // Before any destructor runs, so that nothing torn down meanwhile reaches a half-gone
        // object through a handle.
        WeakSlots::retire(this);
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

void AutoreleasePool::addObject(Ref* object) {
    objects_.push_back(object);
}

void AutoreleasePool::releaseObjects() {
    if (draining_) return;
    draining_ = true;
    // Objects autoreleased while these are released wait for the next drain.
    std::vector<Ref*> batch;
    batch.swap(objects_);
    for (Ref* obj : batch) obj->release();
    if (objects_.empty()) {
        // The buffer is kept for the next frame's objects.
        batch.clear();
        objects_.swap(batch);
    }
    draining_ = false;
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
