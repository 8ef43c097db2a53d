/*
 * Shows a share of a picture's width by turning the percentage and direction into a visible
 * fraction on the picture node it inherits.
 */
#include "engine/ui/LoadingBar.h"

namespace engine {
namespace ui {

LoadingBar* LoadingBar::create() {
    return createAndInit<LoadingBar>();
}

LoadingBar* LoadingBar::create(const std::string& picture, float percent) {
    LoadingBar* bar = create();
    bar->loadTexture(picture);
    bar->setPercent(percent);
    return bar;
}

void LoadingBar::setPercent(float percent) {
    percent_ = clampValue(percent, 0.f, 100.f);
    refresh();
}

void LoadingBar::setDirection(Direction direction) {
    direction_ = direction;
    refresh();
}

// Both values are sent together whichever one changed. At 25 percent with Direction::Right the
// node keeps the rightmost quarter.
void LoadingBar::refresh() {
    getPictureNode()->setVisibleFraction(percent_ / 100.f, direction_ == Direction::Left
                                                               ? PictureNode::Cut::FromLeft
                                                               : PictureNode::Cut::FromRight);
}

}  // namespace ui
}  // namespace engine
