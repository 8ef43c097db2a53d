#pragma once

#include "engine/base/Types.h"
#include "game/battle/PhysicsUnit.h"

class HpBar;

// The base of every plane. Its guns, drops and health display come with the plane base; until
// then it carries what the explosions read: the size of its picture and its health bar.
class BasePlane : public PhysicsUnit {
public:
    virtual engine::Size getSkinSize() const { return skinSize_; }
    virtual void setSkinSize(const engine::Size& size) { skinSize_ = size; }
    virtual HpBar* getHpBar() const { return hpBar_; }
    virtual void setHpBar(HpBar* bar) { hpBar_ = bar; }

protected:
    engine::Size skinSize_;
    HpBar* hpBar_ = nullptr;  // a child of the plane
};
