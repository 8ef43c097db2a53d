#pragma once

#include "engine/scene/Layer.h"

// The boss's arrival: warning strips roll down both borders, the title blinks in the middle and
// the screen glows red, for two seconds.
class WarningOfBoss : public engine::Layer {
public:
    static constexpr float kShowTime = 2.f;
    static constexpr int kStripCopies = 40;
    static constexpr float kStripInset = 25.f;
    static constexpr float kStripRoll = 500.f;

    static WarningOfBoss* create() { return engine::createAndInit<WarningOfBoss>(); }

    void onEnter() override;
    // The column of strips along the right border (rolling down) or the left one (rolling up).
    void RollSp(bool rightSide);
    void MidWenzi();
    void ScreenRed();
    void removeWarning();

private:
    bool shown_ = false;
};
