/*
 * Declares a text node whose style, font and cached picture are kept together. Changes go through
 * the setters because they keep the content size and the stale mark in step with the text and
 * style. Reading the style is therefore by const reference only.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

// Text in a TrueType font. The size is measured as soon as the text changes; the picture is
// drawn only when the label is first shown after a change.
class Label : public Node {
public:
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float size,
                                       const Size& dimensions = Size(),
                                       TextHAlignment hAlign = TextHAlignment::Left,
                                       TextVAlignment vAlign = TextVAlignment::Top);
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float size,
                                const Size& dimensions = Size(), TextHAlignment hAlign = TextHAlignment::Left,
                                TextVAlignment vAlign = TextVAlignment::Top);
    // Empty text draws nothing, so such a label stays invisible until setString().
    static Label* create() { return createWithSystemFont("", "", 24.f); }
    ~Label() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& font);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size);
    float getFontSize() const { return style_.fontSize; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return style_.textColor; }
    void enableOutline(const Color4B& color, int size);
    // The default is a partly transparent black shadow, offset by 2 on x and -2 on y.
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 160), const Vec2& offset = Vec2(2, -2));
    void disableEffects();
    void setDimensions(float width, float height);
    void setMaxLineWidth(float width);
    // Keeps the vertical alignment as it is; setHorizontalAlignment() does exactly the same.
    void setAlignment(TextHAlignment h) { setAlignment(h, style_.vAlign); }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, style_.vAlign); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(style_.hAlign, v); }
    const TextStyle& getTextStyle() const { return style_; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;
    // The rendered picture (rendering it now if needed); null when there is no font.
    Texture2D* getTexture();

private:
    // Always returns true; a font that cannot be obtained leaves the label without a picture
    // rather than failing.
    bool initWith(const std::string& text, const std::string& font, float size, const Size& dimensions,
                  TextHAlignment h, TextVAlignment v);
    void relayout();

    std::string text_;
    std::string fontName_;
    // Null when Font::get() found nothing for fontName_, which still keeps the requested name.
    std::shared_ptr<Font> font_;
    TextStyle style_;
    // Created at the first render, then updated in place for later changes.
    RefPtr<Texture2D> texture_;
    // True while texture_ does not match the text and style; cleared only by getTexture().
    bool textureDirty_ = true;
};

}  // namespace engine
