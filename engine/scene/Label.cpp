/*
 * Measures text at once but renders it lazily. Setters that can change the size go through
 * relayout(), which updates the content size and marks the picture stale; text colour and
 * alignment only mark it stale. The next getTexture(), usually from draw(), renders the text with
 * the current style and clears the mark. Without a font the label keeps its layout size but has no
 * picture.
 */
#include "engine/scene/Label.h"

#include "engine/render/Renderer.h"

namespace engine {

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float size,
                                   const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    auto* l = new Label();
    l->initWith(text, font, size, dimensions, h, v);
    l->autorelease();
    return l;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float size,
                            const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    // The font file goes through the same Font::get() lookup as a system font name.
    return createWithSystemFont(text, fontFile, size, dimensions, h, v);
}

Label::~Label() = default;

bool Label::initWith(const std::string& text, const std::string& font, float size, const Size& dimensions,
                     TextHAlignment h, TextVAlignment v) {
    anchorPoint_ = Vec2(0.5f, 0.5f);
    text_ = text;
    fontName_ = font;
    // May leave font_ null, which relayout() and getTexture() both handle. Everything the
    // measurement depends on has to be set before relayout() below.
    font_ = Font::get(font);
    style_.fontSize = size;
    style_.dimensions = dimensions;
    style_.hAlign = h;
    style_.vAlign = v;
    relayout();
    return true;
}

void Label::relayout() {
    textureDirty_ = true;
    if (!font_) {
        // Nothing can be measured without a font, so the requested box stands in for the text
        // size.
        setContentSize(style_.dimensions);
        return;
    }
    setContentSize(font_->measure(text_, style_));
}

void Label::setString(const std::string& text) {
    // Setting the same text again, as per-frame updates often do, costs no measuring or rendering.
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setFontName(const std::string& font) {
    fontName_ = font;
    font_ = Font::get(font);
    relayout();
}

void Label::setFontSize(float size) {
    if (size == style_.fontSize) return;
    style_.fontSize = size;
    relayout();
}

void Label::setTextColor(const Color4B& color) {
    if (color == style_.textColor) return;
    style_.textColor = color;
    // Colour alters pixels but not the measured size, so no new layout is done.
    textureDirty_ = true;
}

void Label::enableOutline(const Color4B& color, int size) {
    style_.outlineColor = color;
    style_.outlineSize = size;
    relayout();
}

void Label::enableShadow(const Color4B& color, const Vec2& offset) {
    style_.shadow = true;
    style_.shadowColor = color;
    style_.shadowOffset = offset;
    relayout();
}

void Label::disableEffects() {
    // The shadow and outline colours stay in the style; only the switches are reset.
    style_.shadow = false;
    style_.outlineSize = 0;
    relayout();
}

void Label::setDimensions(float width, float height) {
    style_.dimensions = Size(width, height);
    relayout();
}

void Label::setMaxLineWidth(float width) {
    style_.maxLineWidth = width;
    relayout();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    style_.hAlign = h;
    style_.vAlign = v;
    textureDirty_ = true;
}

Texture2D* Label::getTexture() {
    if (!font_) return nullptr;
    if (textureDirty_) {
        Image img = font_->render(text_, style_);
        if (texture_) {
            // Reusing the texture object keeps pointers to it valid, and its raised version shows
            // that the pixels changed.
            texture_->updateImage(std::move(img));
        } else {
            texture_ = Texture2D::createWithImage(std::move(img), "label");
        }
        textureDirty_ = false;
    }
    return texture_;
}

void Label::draw(Renderer& renderer, const AffineTransform& transform) {
    if (text_.empty() || displayedOpacity_ == 0) return;
    Texture2D* tex = getTexture();
    if (!tex) return;
    // The picture is drawn at its own pixel size, not at the node's content size. The displayed
    // colour and opacity are passed at draw time, so fading or tinting needs no new render.
    Size s = tex->getContentSize();
    renderer.drawTexture(tex, Rect(Vec2(), s), s, transform, Color4B(displayedColor_, displayedOpacity_),
                         BlendFunc::alphaBlend(), false, false);
}

}  // namespace engine
