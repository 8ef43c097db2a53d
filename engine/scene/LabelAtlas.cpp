/*
 * Draws text by copying one fixed-size cell per byte from a character picture taken from the
 * texture cache. The content size follows from the text length and cell size alone, and the cells
 * are looked up again on each draw.
 */
#include "engine/scene/LabelAtlas.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                               int itemHeight, int startChar) {
    Texture2D* tex = TextureCache::getInstance()->addImage(charMapFile);
    // Positive cell sizes are required because draw() divides by them.
    if (!tex || itemWidth <= 0 || itemHeight <= 0) return nullptr;
    auto* l = new LabelAtlas();
    l->texture_ = tex;
    l->itemWidth_ = itemWidth;
    l->itemHeight_ = itemHeight;
    l->startChar_ = startChar;
    l->anchorPoint_ = Vec2(0.5f, 0.5f);
    // Must follow the cell sizes, which setString() multiplies by the length.
    l->setString(text);
    l->autorelease();
    return l;
}

LabelAtlas::~LabelAtlas() = default;

void LabelAtlas::setString(const std::string& text) {
    text_ = text;
    setContentSize(Size(static_cast<float>(itemWidth_ * text_.size()), static_cast<float>(itemHeight_)));
}

void LabelAtlas::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!texture_ || displayedOpacity_ == 0) return;
    const int columns = texture_->getPixelsWide() / itemWidth_;
    const int rows = texture_->getPixelsHigh() / itemHeight_;
    if (columns <= 0 || rows <= 0) return;
    const Color4B color(displayedColor_, displayedOpacity_);
    for (std::size_t i = 0; i < text_.size(); ++i) {
        // With startChar 46 and 4 columns, '7' (55) has index 9: column 1, row 2. The unsigned
        // cast keeps bytes above 127 from turning negative.
        int index = static_cast<unsigned char>(text_[i]) - startChar_;
        // A character outside the map is skipped but still takes up its width.
        if (index < 0 || index >= columns * rows) continue;
        Rect src(static_cast<float>((index % columns) * itemWidth_),
                 static_cast<float>((index / columns) * itemHeight_), static_cast<float>(itemWidth_),
                 static_cast<float>(itemHeight_));
        AffineTransform t = transform;
        float x = static_cast<float>(i * itemWidth_);
        // Moves along the node's own x axis, so the text follows scale and rotation. At scale 2,
        // the fourth 12-wide cell shifts tx by 72.
        t.tx += t.a * x;
        t.ty += t.b * x;
        renderer.drawTexture(texture_, src, src.size, t, color, BlendFunc::alphaBlend(), false, false);
    }
}

}  // namespace engine
