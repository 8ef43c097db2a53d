#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

// A panel: a box for other nodes, with an optional background colour and background picture,
// that can clip what it holds to its box. Anchored at its bottom-left corner. It takes no
// touches unless made touchable, so by default touches fall through it to what is behind.
class Layout : public Widget {
public:
    static Layout* create();
    bool init() override;

    void setBackgroundColor(const Color3B& color, uint8_t opacity = 255);
    void removeBackgroundColor();
    // Null when it has no background colour.
    LayerColor* getBackgroundColorNode() const { return fill_; }
    bool setBackgroundImage(const std::string& picture);
    void setBackgroundImageCapInsets(const Rect& insets);
    void removeBackgroundImage();
    // Null when it has no background picture.
    PictureNode* getBackgroundImage() const { return background_; }

    void setClippingEnabled(bool clipping) { clipping_ = clipping; }
    bool isClippingEnabled() const { return clipping_; }
    bool clipsChildren() const override { return clipping_; }

    void visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty) override;

protected:
    void onSizeChanged() override;

private:
    LayerColor* fill_ = nullptr;
    PictureNode* background_ = nullptr;
    bool clipping_ = false;
};

}  // namespace ui
}  // namespace engine
