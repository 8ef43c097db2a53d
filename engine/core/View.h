#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

enum class ResolutionPolicy { ExactFit, ShowAll, NoBorder, FixedWidth, FixedHeight };

struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

// The window (or the off-screen frame) the game draws into, and how the design area maps onto it.
class View : public Ref {
public:
    static View* create(const std::string& title, const Size& frameSize);

    static void setContextAttributes(const ContextAttributes& attributes);
    static const ContextAttributes& getContextAttributes();

    const std::string& getTitle() const { return title_; }
    // The output size in pixels.
    void setFrameSize(const Size& size) { frameSize_ = size; }
    const Size& getFrameSize() const { return frameSize_; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // Exact fit stretches the design area over the whole frame, so all of it is visible.
    Size getVisibleSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return Vec2(); }

    // A frame pixel (top-left origin) to design coordinates, through the pixel's centre.
    Vec2 framePixelToDesign(float px, float py) const;

private:
    std::string title_;
    Size frameSize_{720, 1280};
    Size designSize_{720, 1280};
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
};

}  // namespace engine
