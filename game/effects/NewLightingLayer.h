#pragma once

#include <vector>

#include "engine/scene/Layer.h"

class PhysicsUnit;

// The chain lightning of a lightning buff: again and again while it lives, a bolt leaps from the
// player plane to the nearest enemy on the screen, from there to the nearest one not struck yet,
// and so on for its number of links, striking each. It goes when all bullets are stopped (a boss
// has died) or when its buff takes it away.
class NewLightingLayer : public engine::Layer {
public:
    static constexpr float kStrikeInterval = 0.3f;

    static NewLightingLayer* create(int links, int hurts);
    using engine::Layer::init;
    bool init(int links, int hurts);
    void onEnter() override;
    void onExit() override;

    int getLinks() const { return links_; }
    int getHurts() const { return hurts_; }
    // The points of the last strike in this layer's space: the plane first, then each enemy.
    const std::vector<engine::Vec2>& getChainPoints() const { return chain_; }

    // One strike along a fresh chain; nothing without a player plane.
    void strike();

private:
    void buildChain();

    int links_ = 1;
    int hurts_ = 0;
    std::vector<engine::Vec2> chain_;
};
