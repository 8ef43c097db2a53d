/*
 * Passes text, font and size on to a single label and, after each change, lets the widget take the
 * label's size; a custom size goes the other way, to the label as its dimensions.
 */
#include "engine/ui/Text.h"

namespace engine {
namespace ui {

Text* Text::create() {
    return createAndInit<Text>();
}

Text* Text::create(const std::string& text, const std::string& font, float size) {
    Text* t = create();
    t->setFontName(font);
    t->setFontSize(size);
    t->setString(text);
    return t;
}

bool Text::init() {
    if (!Widget::init()) return false;
    label_ = Label::create();
    label_->setAnchorPoint(Vec2());
    addRenderer(label_);
    return true;
}

void Text::refit() {
    if (!hasCustomSize()) adaptSize(label_->getContentSize());
}

void Text::setString(const std::string& text) {
    label_->setString(text);
    refit();
}

void Text::setFontName(const std::string& font) {
    label_->setFontName(font);
    refit();
}

void Text::setFontSize(float size) {
    label_->setFontSize(size);
    refit();
}

void Text::onSizeChanged() {
    // A fitted size is not passed back, or the label would be held to the extent of its present
    // text.
    if (hasCustomSize()) label_->setDimensions(contentSize_.width, contentSize_.height);
}

}  // namespace ui
}  // namespace engine
