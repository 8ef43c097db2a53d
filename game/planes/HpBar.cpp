/*
 * Shows a plane's health with one picture used twice: the sprite itself tinted black, and a yellow
 * ProgressTimer as its child. Creation just stores the plane; sizing and building wait until the
 * bar enters the scene.
 */
#include "game/planes/HpBar.h"

#include "engine/scene/ProgressTimer.h"
#include "game/planes/BasePlane.h"
#include "game/planes/PlaneAssets.h"

using namespace engine;

namespace {
// Drawn as it is: the black frame hides what is behind it.
constexpr BlendFunc kOpaque{BlendFunc::ONE, BlendFunc::ZERO};
}  // namespace

HpBar* HpBar::create(BasePlane* plane) {
    return createAndInit<HpBar>(plane);
}

bool HpBar::init(BasePlane* plane) {
    if (!initWithFile(planeassets::kHpBar.name())) return false;
    plane_ = plane;
    return true;
}

void HpBar::onEnter() {
    Sprite::onEnter();
    ShowHpBar();
}

void HpBar::ShowHpBar() {
    const float width = getContentSize().width;
    // For a skin 100 wide and a picture 60 wide this gives 0.6 * 100 / 60 = 1, times the length
    // scale.
    if (plane_ && width > 0.f) setScaleX(kWidthShare * plane_->getSkinSize().width / width * lengthScale_);
    setBlendFunc(kOpaque);
    setColor(Color3B::black());
    // Entering again resizes the frame but keeps the bar already built.
    if (progress_) return;
    Sprite* fill = Sprite::create(planeassets::kHpBar.name());
    if (!fill) return;
    fill->setColor(Color3B::yellow());
    progress_ = ProgressTimer::create(fill);
    progress_->setType(ProgressTimer::Type::Bar);
    progress_->setMidpoint(Vec2(0.f, 0.5f));
    progress_->setBarChangeRate(Vec2(1.f, 0.f));
    progress_->setPercentage(percent_);
    progress_->setPosition(Vec2(getContentSize().width * 0.5f, getContentSize().height * 0.5f));
    addChild(progress_);
}

void HpBar::RefreshHpBar(float percent) {
    percent_ = percent;
    if (progress_) progress_->setPercentage(percent);
}

void HpBar::setHpBarOffset(const Vec2& v) {
    setPosition(getPosition() + v);
}

void HpBar::setHpBarLengthScale(float k) {
    // Remembered because ShowHpBar computes the scale anew and would otherwise lose the factor.
    lengthScale_ *= k;
    setScaleX(getScaleX() * k);
}
