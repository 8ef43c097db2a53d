/*
 * Builds a button from three stacked picture nodes and a title label made on first use. Loading a
 * picture and changing the press state both lead to onPressStateChanged, which picks the look, the
 * one visible picture and the zoom. onSizeChanged stretches the pictures to the content box and
 * centres everything in it. The pictures are made in init, which has to run before any load.
 */
#include "engine/ui/Button.h"

namespace engine {
namespace ui {

Button* Button::create() {
    return createAndInit<Button>();
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    Button* button = create();
    button->loadTextures(normal, pressed, disabled);
    return button;
}

bool Button::init() {
    if (!Widget::init()) return false;
    normal_ = PictureNode::create();
    pressed_ = PictureNode::create();
    disabled_ = PictureNode::create();
    // The title is added at -1, which places it above the pictures.
    for (PictureNode* p : {normal_, pressed_, disabled_}) addRenderer(p, -2);
    setTouchEnabled(true);
    // Leaves just the normal node visible before any picture is loaded.
    onPressStateChanged();
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    loadTextureNormal(normal);
    // An empty name is skipped, so a pressed picture loaded earlier stays.
    if (!pressed.empty()) loadTexturePressed(pressed);
    if (!disabled.empty()) loadTextureDisabled(disabled);
}

void Button::load(PictureNode* node, const std::string& picture) {
    node->setPicture(picture);
    // The button takes its normal picture's size.
    if (node == normal_) adaptSize(normal_->getPictureSize());
    // Loading can change which picture stands in: once a pressed picture exists, a held button
    // shows it and no longer zooms.
    onPressStateChanged();
}

void Button::loadTextureNormal(const std::string& picture) {
    load(normal_, picture);
}
void Button::loadTexturePressed(const std::string& picture) {
    load(pressed_, picture);
}
void Button::loadTextureDisabled(const std::string& picture) {
    load(disabled_, picture);
}

void Button::setCapInsets(const Rect& insets) {
    for (PictureNode* p : {normal_, pressed_, disabled_}) p->setCapInsets(insets);
}

Label* Button::ensureTitle() {
    if (!title_) {
        title_ = Label::create();
        title_->setAnchorPoint(Vec2(0.5f, 0.5f));
        title_->setAlignment(TextHAlignment::Center, TextVAlignment::Center);
        addRenderer(title_, -1);
        // title_ is already set, so this call centres the new label.
        onSizeChanged();
    }
    return title_;
}

void Button::setTitleText(const std::string& text) {
    ensureTitle()->setString(text);
}
std::string Button::getTitleText() const {
    // Reading the text does not create a label, unlike the setters.
    return title_ ? title_->getString() : std::string();
}
void Button::setTitleFontName(const std::string& font) {
    ensureTitle()->setFontName(font);
}
void Button::setTitleFontSize(float size) {
    ensureTitle()->setFontSize(size);
}
void Button::setTitleColor(const Color3B& color) {
    ensureTitle()->setTextColor(Color4B(color, 255));
}

void Button::onSizeChanged() {
    for (PictureNode* p : {normal_, pressed_, disabled_}) {
        // Zoomed round the centre while held.
        p->setAnchorPoint(Vec2(0.5f, 0.5f));
        p->setPosition(contentSize_.width * 0.5f, contentSize_.height * 0.5f);
        p->setContentSize(contentSize_);
    }
    if (title_) title_->setPosition(contentSize_.width * 0.5f, contentSize_.height * 0.5f);
}

void Button::onPressStateChanged() {
    // Disabled or unlit wins over held.
    if (!isEnabled() || !isBright()) {
        look_ = Look::Disabled;
    } else if (isHighlighted()) {
        look_ = Look::Pressed;
    } else {
        look_ = Look::Normal;
    }
    // A look without a picture of its own falls back to the normal one, while look_ still reports
    // the real state.
    PictureNode* shown = normal_;
    if (look_ == Look::Disabled && disabled_->hasPicture()) shown = disabled_;
    if (look_ == Look::Pressed && pressed_->hasPicture()) shown = pressed_;
    for (PictureNode* p : {normal_, pressed_, disabled_}) p->setVisible(p == shown);
    // With zoom_ at 0.1, a held button scales its normal picture and title to 1.1 together. Any
    // other state puts both back to 1, so the zoom does not build up over presses.
    const bool zoomed = look_ == Look::Pressed && zoomOnPress_ && !pressed_->hasPicture();
    normal_->setScale(zoomed ? 1.f + zoom_ : 1.f);
    if (title_) title_->setScale(zoomed ? 1.f + zoom_ : 1.f);
}

}  // namespace ui
}  // namespace engine
