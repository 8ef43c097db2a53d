#pragma once

#include "engine/scene/Layer.h"

// The meteor shower of the skills. It comes with the skills; until then the layer is empty.
class MeteorLayer : public engine::Layer {
public:
    static MeteorLayer* create() { return engine::createAndInit<MeteorLayer>(); }
};
