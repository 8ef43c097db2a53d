#pragma once

#include <vector>

#include "game/drops/BuffId.h"

class BaseBuff;

// The running buffs of the player plane, in the order they started. The buffs are children of
// the plane; the list does not own them.
class BuffManager {
public:
    bool isBuffActive(const BuffId& id) const;
    // The first buff of the id starts its time again.
    void resetBuff(const BuffId& id);
    void addBuff(BaseBuff* buff);
    // Forgets the first buff with the same id as this one.
    void DelBuff(BaseBuff* buff);
    const std::vector<BaseBuff*>& getBuffs() const { return buffs_; }

private:
    BaseBuff* findBuff(const BuffId& id) const;

    std::vector<BaseBuff*> buffs_;
};
