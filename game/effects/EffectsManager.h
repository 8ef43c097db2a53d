#pragma once

#include "engine/scene/Layer.h"

// The battle's explosions and hit effects. They come with the player's side of the battle;
// until then the layer is empty.
class EffectsManager : public engine::Layer {
public:
    static EffectsManager* create() { return engine::createAndInit<EffectsManager>(); }
};
