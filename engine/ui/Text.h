#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

// A line (or, in a text area, lines) of text. Its size follows the text unless it was given a
// size, which then is the area the text wraps and aligns in.
class Text : public Widget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& font, float size);
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return label_->getString(); }
    void setFontName(const std::string& font);
    const std::string& getFontName() const { return label_->getFontName(); }
    void setFontSize(float size);
    float getFontSize() const { return label_->getFontSize(); }
    void setTextColor(const Color4B& color) { label_->setTextColor(color); }
    const Color4B& getTextColor() const { return label_->getTextColor(); }
    void setTextHorizontalAlignment(TextHAlignment h) { label_->setHorizontalAlignment(h); }
    void setTextVerticalAlignment(TextVAlignment v) { label_->setVerticalAlignment(v); }
    void enableOutline(const Color4B& color, int size) { label_->enableOutline(color, size); }
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 160), const Vec2& offset = Vec2(2, -2)) {
        label_->enableShadow(color, offset);
    }
    Label* getLabel() const { return label_; }

protected:
    void onSizeChanged() override;

private:
    void refit();

    Label* label_ = nullptr;
};

}  // namespace ui
}  // namespace engine
