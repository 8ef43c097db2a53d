#pragma once

#include <functional>
#include <string>

#include "engine/scene/Sprite.h"

// One eye of the eye boss: the eye under its lid. Opening it lifts the lid and runs the attack
// it was given; the attack's beams hang from the eye.
class EyeOfBoss : public engine::Sprite {
public:
    using Attack = std::function<void(EyeOfBoss* eye)>;

    static constexpr float kBlinkTime = 0.15f;

    // Null when either picture is missing.
    static EyeOfBoss* create(const std::string& eyeFrame, const std::string& lidFrame, float aimAngle);

    void OpenEye();
    void OpenEyeWithoutFunc();
    void CloseEye();
    // After delay: `blinks` blinks, then open with the attack for openTime seconds, then shut.
    void OpenEyeWithFunc(float delay, float openTime, Attack attack, int blinks);
    bool isOpen() const { return open_; }
    // Degrees the eye's guns point at, less 90.
    float getWpAngle() const { return aimAngle_; }

    using engine::Sprite::init;
    bool init(const std::string& eyeFrame, const std::string& lidFrame, float aimAngle);

private:
    engine::Sprite* lid_ = nullptr;  // a child
    Attack attack_;
    float aimAngle_ = 0.f;
    bool open_ = false;
};
