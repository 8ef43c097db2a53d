/*
 * Builds a check box from three background nodes with two cross nodes above them. A click flips
 * selected_, refreshes the pictures and then reports the event, while setSelected stops after the
 * refresh. onPressStateChanged derives what is visible from the enabled, bright, highlighted and
 * selected states, so it has to run after any change to the selection or the pictures. The
 * background sets the size of the box, and onSizeChanged fits the other parts to it.
 */
#include "engine/ui/CheckBox.h"

namespace engine {
namespace ui {

CheckBox* CheckBox::create() {
    return createAndInit<CheckBox>();
}

CheckBox* CheckBox::create(const std::string& background, const std::string& cross) {
    CheckBox* box = create();
    box->loadTextureBackground(background);
    box->loadTextureCross(cross);
    return box;
}

bool CheckBox::init() {
    if (!Widget::init()) return false;
    background_ = PictureNode::create();
    backgroundSelected_ = PictureNode::create();
    backgroundDisabled_ = PictureNode::create();
    cross_ = PictureNode::create();
    crossDisabled_ = PictureNode::create();
    for (PictureNode* p : {background_, backgroundSelected_, backgroundDisabled_}) addRenderer(p, -2);
    // The higher order keeps the crosses above the backgrounds.
    for (PictureNode* p : {cross_, crossDisabled_}) addRenderer(p, -1);
    setTouchEnabled(true);
    onPressStateChanged();
    return true;
}

void CheckBox::loadTextures(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled) {
    loadTextureBackground(background);
    // Empty names are skipped for the optional pictures, which leaves any earlier ones in place.
    if (!backgroundSelected.empty()) loadTextureBackgroundSelected(backgroundSelected);
    loadTextureCross(cross);
    if (!backgroundDisabled.empty()) loadTextureBackgroundDisabled(backgroundDisabled);
    if (!crossDisabled.empty()) loadTextureCrossDisabled(crossDisabled);
}

void CheckBox::load(PictureNode* node, const std::string& picture) {
    node->setPicture(picture);
    // The box takes its background's size; the crosses keep their own.
    if (node == background_) {
        adaptSize(background_->getPictureSize());
    } else {
        // A new cross needs its own size and centring, and a new held or disabled background needs
        // stretching to the box, though the box itself does not change.
        onSizeChanged();
    }
    // The choice of visible nodes depends on which of them have a picture, so each load repeats
    // it.
    onPressStateChanged();
}

void CheckBox::loadTextureBackground(const std::string& picture) {
    load(background_, picture);
}
void CheckBox::loadTextureBackgroundSelected(const std::string& picture) {
    load(backgroundSelected_, picture);
}
void CheckBox::loadTextureCross(const std::string& picture) {
    load(cross_, picture);
}
void CheckBox::loadTextureBackgroundDisabled(const std::string& picture) {
    load(backgroundDisabled_, picture);
}
void CheckBox::loadTextureCrossDisabled(const std::string& picture) {
    load(crossDisabled_, picture);
}

void CheckBox::setSelected(bool selected) {
    selected_ = selected;
    onPressStateChanged();
}

void CheckBox::onClicked() {
    // The state changes before the event goes out, so a listener that calls isSelected sees the
    // new value.
    setSelected(!selected_);
    // Calling an empty std::function throws, hence the test.
    if (onEvent_) onEvent_(this, selected_ ? EventType::Selected : EventType::Unselected);
}

void CheckBox::onSizeChanged() {
    const Vec2 centre(contentSize_.width * 0.5f, contentSize_.height * 0.5f);
    for (PictureNode* p : {background_, backgroundSelected_, backgroundDisabled_}) {
        p->setContentSize(contentSize_);
    }
    // The cross keeps its own size, centred on the box.
    for (PictureNode* p : {cross_, crossDisabled_}) {
        // The size is read again from the picture each time, so resizing the box does not stretch
        // the cross. A 40 by 40 cross in a 60 by 60 box is centred at (30, 30) and covers 10 to
        // 50.
        p->setContentSize(p->getPictureSize());
        p->setAnchorPoint(Vec2(0.5f, 0.5f));
        p->setPosition(centre);
    }
}

void CheckBox::onPressStateChanged() {
    const bool disabled = !isEnabled() || !isBright();
    // The plain background stands in when the wanted one has no picture. The two conditions
    // exclude each other, so a disabled box does not show the held background.
    PictureNode* back = background_;
    if (disabled && backgroundDisabled_->hasPicture()) back = backgroundDisabled_;
    if (!disabled && isHighlighted() && backgroundSelected_->hasPicture()) back = backgroundSelected_;
    for (PictureNode* p : {background_, backgroundSelected_, backgroundDisabled_}) p->setVisible(p == back);
    // Without a disabled cross the normal one stays in use, so a selected box shows exactly one
    // cross node and an unselected box none.
    const bool greyCross = disabled && crossDisabled_->hasPicture();
    cross_->setVisible(selected_ && !greyCross);
    crossDisabled_->setVisible(selected_ && greyCross);
}

}  // namespace ui
}  // namespace engine
