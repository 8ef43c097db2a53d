#pragma once

#include <map>

#include "engine/base/Ref.h"

class PhysicsUnit;

// A registry of units under running numbers, which holds a reference to each. The battle clears
// it when it ends.
class PhysicsUnitManager {
public:
    static constexpr int kNumberWrap = 1000000000;

    static PhysicsUnitManager* getInstance();

    // The unit's number.
    int AddUnit(PhysicsUnit* unit);
    // Releases every registered unit.
    void ClearUnits();
    std::size_t getUnitCount() const { return units_.size(); }

private:
    PhysicsUnitManager() = default;

    std::map<int, engine::RefPtr<PhysicsUnit>> units_;
    int nextNumber_ = 0;
};
