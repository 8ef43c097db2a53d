#pragma once

#include "engine/scene/Sprite.h"

// One bolt of the chain lightning, from one point to another: the bolt's frames stretched along
// the line between them, played once.
class DrawLighting : public engine::Sprite {
public:
    static constexpr float kFrameTime = 1.f / 24.f;

    // Null when the bolt's frames are missing. Points are in the parent's space.
    static DrawLighting* create(const engine::Vec2& from, const engine::Vec2& to);
    using engine::Sprite::init;
    bool init(const engine::Vec2& from, const engine::Vec2& to);
    void onEnter() override;
};
