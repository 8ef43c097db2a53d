#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace ui {

// A picture stretched over its content size: whole, nine-sliced (corners kept, edges and centre
// stretched), or cut to a fraction of its width for loading bars. Pictures are sprite-frame
// names or files; a missing one is logged and draws nothing.
class PictureNode : public Node {
public:
    enum class Cut { FromLeft, FromRight };

    static PictureNode* create();

    // False when no such frame or file exists (the node then draws nothing).
    bool setPicture(const std::string& name);
    void setSpriteFrame(SpriteFrame* frame);
    bool hasPicture() const { return texture_.get() != nullptr; }
    const std::string& getPictureName() const { return name_; }
    // The picture's own size.
    Size getPictureSize() const { return rect_.size; }

    // In picture pixels: the middle part that stretches. Empty: the whole picture stretches.
    void setCapInsets(const Rect& insets) { insets_ = insets; }
    const Rect& getCapInsets() const { return insets_; }
    // Shows only `fraction` (0 to 1) of the width, kept from the left or the right edge.
    void setVisibleFraction(float fraction, Cut cut);
    float getVisibleFraction() const { return fraction_; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

    ~PictureNode() override;

private:
    void drawPiece(Renderer& renderer, const AffineTransform& transform, const Rect& source,
                   const Rect& target, const Color4B& color) const;

    RefPtr<Texture2D> texture_;
    Rect rect_;
    std::string name_;
    Rect insets_;
    float fraction_ = 1.f;
    Cut cut_ = Cut::FromLeft;
};

// Loads a picture of a layout (a sprite-frame name or a file) into a sprite; false when missing.
bool loadPicture(Sprite* sprite, const std::string& name);

}  // namespace ui
}  // namespace engine
