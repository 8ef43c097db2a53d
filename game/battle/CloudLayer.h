#pragma once

#include "engine/scene/Layer.h"

// The clouds drifting over the ground. They come with the player's side of the battle; until
// then the layer is empty.
class CloudLayer : public engine::Layer {
public:
    static CloudLayer* create() { return engine::createAndInit<CloudLayer>(); }
    // The clouds race by during the speed-up dash.
    void setIsSpeedUp() {}
};
