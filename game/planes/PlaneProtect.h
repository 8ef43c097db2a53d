#pragma once

#include "engine/scene/Sprite.h"
#include "game/planes/PlaneAssets.h"

// The player plane's shield: a bubble that grows in with a bounce and turns for ever. When it
// breaks, enemy bullets are told, the HUD pays one shield and a burst clears the screen.
class PlaneProtect : public engine::Sprite {
public:
    static constexpr int kFrameCount = planeassets::kShieldFrames;
    static constexpr float kFrameTime = 0.1f;
    static constexpr int kContactSparkTag = 20150922;

    static PlaneProtect* create();
    void onEnter() override;

    // Breaks and goes.
    void removeMe();
    void Broken();
    // The burst over the player plane, on the effects layer.
    static void ClearScreen();
    // A spark where something hits the node: at `distance` from its centre (plus offset), towards
    // a point near `point`, turned that way, with a burst of particles; it flickers and goes.
    static void ContactEff(engine::Node* node, float distance, const engine::Vec2& point, float scale,
                           const engine::Vec2& offset);
};
