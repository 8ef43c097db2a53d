#pragma once

#include "engine/base/Types.h"

namespace engine {
class PhysicsBody;
}
#include "game/battle/ContactMasks.h"
#include "game/battle/PhysicsUnit.h"

// A damage area of the player's side: a box or a circle that shows nothing, cannot be touched
// itself and deals its hurts every 0.1 s to every unit inside it, until its lifetime is over.
class AttackContinuous : public PhysicsUnit {
public:
    static AttackContinuous* createBox(const engine::Size& size, float lifetime, int hurts,
                                       const contactmasks::UnitMasks& masks);
    static AttackContinuous* createCircle(float radius, float lifetime, int hurts,
                                          const contactmasks::UnitMasks& masks);

    void initBody() override;
    void FuncAfterEnter() override;

protected:
    void setShape(const engine::Size& box, float radius, float lifetime, int hurts,
                  const contactmasks::UnitMasks& masks);
    // The next bodies are circles of this radius.
    void setRadius(float radius) { radius_ = radius; }
    float getRadius() const { return radius_; }

private:
    static AttackContinuous* make(const engine::Size& box, float radius, float lifetime, int hurts,
                                  const contactmasks::UnitMasks& masks);
    // The body of the current shape; every tick's new body is a new contact for everything
    // inside it.
    engine::PhysicsBody* shapeBody() const;

    engine::Size box_;
    float radius_ = 0.f;  // a circle when above 0
    float lifetime_ = 0.f;
    int tickHurts_ = 0;
    contactmasks::UnitMasks masks_{};
};
