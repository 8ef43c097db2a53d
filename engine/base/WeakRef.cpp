#include "engine/base/WeakRef.h"

#include <vector>

namespace engine {

namespace {

struct SlotTable {
    // Slot 0 stands for "no slot" and is never handed out.
    std::vector<std::uint32_t> generations{0};
    std::vector<std::uint32_t> freeSlots;
};

SlotTable& table() {
    // Never destroyed: objects may still die while statics are torn down.
    static SlotTable* t = new SlotTable;
    return *t;
}

}  // namespace

WeakSlots::Stamp WeakSlots::track(const Ref* object) {
    SlotTable& t = table();
    if (object->weakSlot_ == 0) {
        if (t.freeSlots.empty()) {
            object->weakSlot_ = static_cast<std::uint32_t>(t.generations.size());
            t.generations.push_back(1);
        } else {
            object->weakSlot_ = t.freeSlots.back();
            t.freeSlots.pop_back();
        }
    }
    return Stamp{object->weakSlot_, t.generations[object->weakSlot_]};
}

bool WeakSlots::isCurrent(const Stamp& stamp) {
    return stamp.slot != 0 && table().generations[stamp.slot] == stamp.generation;
}

void WeakSlots::retire(const Ref* object) {
    if (object->weakSlot_ == 0) return;
    SlotTable& t = table();
    ++t.generations[object->weakSlot_];
    t.freeSlots.push_back(object->weakSlot_);
    object->weakSlot_ = 0;
}

}  // namespace engine
