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

bool LoadingBar::init() {
    if (!Widget::init()) return false;
    picture_ = PictureNode::create();
    addRenderer(picture_);
    return true;
}

bool LoadingBar::loadTexture(const std::string& picture) {
    bool found = picture_->setPicture(picture);
    adaptSize(picture_->getPictureSize());
    return found;
}

void LoadingBar::setPercent(float percent) {
    percent_ = clampValue(percent, 0.f, 100.f);
    refresh();
}

void LoadingBar::setDirection(Direction direction) {
    direction_ = direction;
    refresh();
}

void LoadingBar::refresh() {
    picture_->setVisibleFraction(percent_ / 100.f, direction_ == Direction::Left
                                                       ? PictureNode::Cut::FromLeft
                                                       : PictureNode::Cut::FromRight);
}

void LoadingBar::onSizeChanged() {
    picture_->setContentSize(contentSize_);
}

}  // namespace ui
}  // namespace engine
