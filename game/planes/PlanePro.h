#pragma once

#include "game/battle/UnitId.h"

// What a plane is worth and who brought it down.
class PlanePro {
public:
    virtual ~PlanePro() = default;

    // The myId of the record that killed the plane; UnitId_None until the boss framework sets it.
    virtual UnitId getKiller() const { return killer_; }
    virtual void setKiller(UnitId killer) { killer_ = killer; }
    // Added to the battle's score when the plane is killed.
    virtual int getScore() const { return score_; }
    virtual void setScore(int score) { score_ = score; }
    // Added to the battle's gold when the plane is killed.
    virtual int getGold() const { return gold_; }
    virtual void setGold(int gold) { gold_ = gold; }

private:
    UnitId killer_ = UnitId_None;
    int score_ = 0;
    int gold_ = 0;
};
