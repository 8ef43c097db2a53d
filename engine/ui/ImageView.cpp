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
    adaptSize(picture_->getPictureSize());
    return found;
}

void ImageView::onSizeChanged() {
    picture_->setContentSize(contentSize_);
}

}  // namespace ui
}  // namespace engine
