#pragma once

#include "engine/scene/Layer.h"

// The scrolling ground of the battle. The ground itself comes with the player's side of the
// battle; until then the layer is empty.
class RollingBg : public engine::Layer {
public:
    static RollingBg* create() { return engine::createAndInit<RollingBg>(); }
};
