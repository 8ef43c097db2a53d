#pragma once

#include "engine/base/WeakRef.h"
#include "engine/scene/Sprite.h"

namespace engine {
class ProgressTimer;
}
class BaseBoss;

// The boss's health at the top of the screen: one or two bars, the front one emptying over the
// back one. A two-bar boss turns angry when its first bar is gone. It goes when the boss dies.
class BossHpBar : public engine::Sprite {
public:
    static constexpr const char* kName = "BossHpBar";

    static BossHpBar* create(BaseBoss* boss);

    void setHpNumbers(int bars) { bars_ = bars < 1 ? 1 : bars; }
    // Full health: the current health and the share of one bar follow.
    void setMaxHp(int hp);
    // delta is a hit's hurts: negative for damage.
    void UpdateHp(int delta);
    // Shows the bars left, and starts the angry phase when the last bar is reached.
    void SwitchBar();
    int getMaxHpNum() const { return bars_; }
    // Bars left.
    int getCurHpNum() const { return barsLeft_; }
    int getCurHp() const { return curHp_; }
    // The front bar, 0 to 100.
    float getFrontPercent() const;
    void Remove();

    void onEnter() override;
    void onExit() override;

    using engine::Sprite::init;
    bool init(BaseBoss* boss);

private:
    int bars_ = 1;
    int maxHp_ = 1000;
    int curHp_ = 1000;
    int hpPerBar_ = 1000;
    int barsLeft_ = -1;                       // nothing shown yet
    engine::ProgressTimer* front_ = nullptr;  // a child
    engine::Sprite* back_ = nullptr;          // a child
    engine::WeakRef<BaseBoss> boss_;
};
