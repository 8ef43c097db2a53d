/*
 * Gives each added unit the next running number as its map key; the number wraps to 0 after
 * 999999999, and ClearUnits does not reset it.
 */
#include "game/battle/PhysicsUnitManager.h"

#include "game/battle/PhysicsUnit.h"

PhysicsUnitManager* PhysicsUnitManager::getInstance() {
    static PhysicsUnitManager* instance = new PhysicsUnitManager();
    return instance;
}

int PhysicsUnitManager::AddUnit(PhysicsUnit* unit) {
    const int number = nextNumber_;
    nextNumber_ = (nextNumber_ + 1) % kNumberWrap;
    units_[number] = unit;
    return number;
}

void PhysicsUnitManager::ClearUnits() {
    units_.clear();
}
