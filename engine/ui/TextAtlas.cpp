/*
 * Draws a string with a character-map label that each setProperty call replaces, and sizes the
 * widget to the result unless a size was given.
 */
#include "engine/ui/TextAtlas.h"

namespace engine {
namespace ui {

TextAtlas* TextAtlas::create() {
    return createAndInit<TextAtlas>();
}

TextAtlas* TextAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                             int itemHeight, char startChar) {
    TextAtlas* t = create();
    t->setProperty(text, charMapFile, itemWidth, itemHeight, startChar);
    return t;
}

bool TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth,
                            int itemHeight, char startChar) {
    // Nothing happens here on the first call, when atlas_ is still null.
    removeRenderer(atlas_);
    atlas_ =
        LabelAtlas::create(text, charMapFile, itemWidth, itemHeight, static_cast<unsigned char>(startChar));
    if (atlas_) {
        atlas_->setAnchorPoint(Vec2());
        addRenderer(atlas_);
    }
    // Runs even when the map failed to load, so getString still returns the new text; the widget's
    // size then stays as it was.
    setString(text);
    return atlas_ != nullptr;
}

void TextAtlas::setString(const std::string& text) {
    text_ = text;
    if (!atlas_) return;
    atlas_->setString(text);
    adaptSize(atlas_->getContentSize());
}

}  // namespace ui
}  // namespace engine
