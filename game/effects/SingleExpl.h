#pragma once

#include "engine/scene/Sprite.h"

// One blast of an explosion: after its delay it plays the blast frames (now and then with a
// bang, and with a burst of fire when asked), then removes itself.
class SingleExpl : public engine::Sprite {
public:
    static SingleExpl* create(float delay, bool withParticle) {
        return engine::createAndInit<SingleExpl>(delay, withParticle);
    }
    using engine::Sprite::init;
    bool init(float delay, bool withParticle);

    void onEnter() override;

    float getDelay() const { return delay_; }
    bool isWithParticle() const { return withParticle_; }

private:
    void explode();

    float delay_ = 0.f;
    bool withParticle_ = false;
};
