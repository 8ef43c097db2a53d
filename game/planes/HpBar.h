#pragma once

#include "engine/scene/Sprite.h"

namespace engine {
class ProgressTimer;
}
class BasePlane;

// The small health bar over a plane: a black frame as wide as 0.6 of the plane's picture, with
// a yellow bar in it that empties from the right.
class HpBar : public engine::Sprite {
public:
    static constexpr float kWidthShare = 0.6f;

    static HpBar* create(BasePlane* plane);

    // Sizes the frame to its plane and puts in the bar, full.
    void onEnter() override;
    void ShowHpBar();
    // 0 to 100; a bar not shown yet starts at what it was told last.
    void RefreshHpBar(float percent);
    float getPercent() const { return percent_; }
    void setHpBarOffset(const engine::Vec2& v);
    void setHpBarLengthScale(float k);
    void SetHpBarVisible(bool visible) { setVisible(visible); }

    using engine::Sprite::init;
    bool init(BasePlane* plane);

private:
    engine::ProgressTimer* progress_ = nullptr;  // a child
    BasePlane* plane_ = nullptr;                 // the parent
    float lengthScale_ = 1.f;
    float percent_ = 100.f;
};
