#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

// The caption that opens the screen-clear skill: the battle darkens and slows, a burning band
// streams across the middle of the screen, the role shoots through a strip above it with the
// strike's name, and the role's strike begins. The caption goes when the role has passed.
class SpecialSkillTips : public engine::Layer {
public:
    // The band streams to the right by this much a frame.
    static constexpr float kBandStep = 30.f;
    static constexpr float kDarkSeconds = 8.f;
    static constexpr float kSlowSeconds = 1.f;

    static SpecialSkillTips* create(int role);
    using engine::Layer::init;
    bool init(int role);
    void onEnter() override;
    void update(float dt) override;

    void StartSpecialSkill(int role);
    void removeMe();

private:
    void addRoleStrip();
    void addCaptionPictures();

    int role_ = 1;
    engine::Size window_;
    engine::Sprite* band_[2] = {};  // children
};
