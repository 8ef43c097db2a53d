#pragma once

#include "game/battle/PhysicsUnit.h"

// A hollow rectangle around the screen: crossing the inner one is how units enter and leave the
// screen; whatever reaches the outer one is gone.
class ScreenEdge : public PhysicsUnit {
public:
    static constexpr float kBorder = 20.f;

    static ScreenEdge* create(const engine::Size& size);
    const engine::Size& getSize() const { return size_; }

    void OtherDealWhenContact(const BasePro&) override {}

protected:
    // The body is made with the size.
    void initBody() override {}

private:
    bool initWithSize(const engine::Size& size);

    engine::Size size_;
};
