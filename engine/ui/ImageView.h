#pragma once

#include <string>

#include "engine/ui/PictureNode.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

// A picture widget. It takes the picture's size unless it was given a size, which the picture
// then stretches (or nine-slices) to. Unlit (setBright(false)) it shows dimmed, the way a
// screen greys out what is not reached yet.
class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& picture);
    bool init() override;

    bool loadTexture(const std::string& picture);
    const std::string& getTextureName() const { return picture_->getPictureName(); }
    void setCapInsets(const Rect& insets) { picture_->setCapInsets(insets); }
    PictureNode* getPictureNode() const { return picture_; }

protected:
    void onSizeChanged() override;
    void onPressStateChanged() override;

private:
    PictureNode* picture_ = nullptr;
};

}  // namespace ui
}  // namespace engine
