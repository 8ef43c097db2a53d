#pragma once

#include "game/drops/BuffId.h"

// What a pickup pays when it is collected: score and gold at once, a buff when it has gone.
class DropPro {
public:
    virtual ~DropPro() = default;

    virtual int getScore() const { return score_; }
    virtual void setScore(int score) { score_ = score; }
    virtual int getGold() const { return gold_; }
    virtual void setGold(int gold) { gold_ = gold; }
    virtual const BuffStruct& getBuff() const { return buff_; }
    virtual void setBuff(BuffStruct buff) { buff_ = buff; }

private:
    int score_ = 0;
    int gold_ = 0;
    BuffStruct buff_;
};
