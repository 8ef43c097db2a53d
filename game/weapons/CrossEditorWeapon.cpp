/*
 * Parses the entry's list of fan sizes once, then steps through it in a loop, one fan for each
 * call of fireOnce().
 */
#include "game/weapons/CrossEditorWeapon.h"

#include "engine/base/Log.h"
#include "game/config/StringUtil.h"

void CrossEditorWeapon::initWeapon() {
    bulletAngle_ = entry_->bulletAngle;
    std::vector<int> listed;
    StringToIntVec(entry_->bulletNumberList, ",", listed);
    bulletCounts_.clear();
    // Zeros are dropped, so "3,0,5" fires fans of 3, 5, 3, 5.
    for (int count : listed)
        if (count != 0) bulletCounts_.push_back(count);
    cursor_ = 0;
    if (bulletCounts_.empty())
        engine::logWarning("a changing fan with no bullet count in \"%s\" fires nothing",
                           entry_->bulletNumberList.c_str());
}

void CrossEditorWeapon::releaseSelf() {
    bulletCounts_.clear();
    cursor_ = 0;
}

void CrossEditorWeapon::fireOnce() {
    // Also keeps the modulo below from dividing by zero.
    if (bulletCounts_.empty()) return;
    fireFan(bulletCounts_[cursor_], bulletAngle_);
    cursor_ = (cursor_ + 1) % bulletCounts_.size();
}
