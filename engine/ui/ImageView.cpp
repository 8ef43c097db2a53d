/*
 * Wraps one picture node in a widget: loading adapts the widget to the picture's size, and size
 * changes stretch the picture in turn.
 */
#include "engine/ui/ImageView.h"

namespace engine {
namespace ui {

ImageView* ImageView::create() {
    return createAndInit<ImageView>();
}

ImageView* ImageView::create(const std::string& picture) {
    ImageView* view = create();
    view->loadTexture(picture);
    return view;
}

bool ImageView::init() {
    if (!Widget::init()) return false;
    picture_ = PictureNode::create();
    addRenderer(picture_);
    return true;
}

bool ImageView::loadTexture(const std::string& picture) {
    bool found = picture_->setPicture(picture);
    // Runs whether or not the picture was found; the caller learns which from the result.
    adaptSize(picture_->getPictureSize());
    return found;
}

void ImageView::onSizeChanged() {
    picture_->setContentSize(contentSize_);
}

void ImageView::onPressStateChanged() {
    // White restores the untinted picture.
    picture_->setColor(isBright() ? Color3B::white() : Color3B(110, 110, 110));
}

}  // namespace ui
}  // namespace engine
