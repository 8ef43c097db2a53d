/*
 * Keeps a view's title and sizes and converts frame pixels to design coordinates; the context
 * attributes are one global set shared by every view.
 */
#include "engine/core/View.h"

namespace engine {
namespace {
ContextAttributes g_attributes;
}

View* View::create(const std::string& title, const Size& frameSize) {
    auto* v = new View();
    v->title_ = title;
    v->frameSize_ = frameSize;
    v->autorelease();
    return v;
}

void View::setContextAttributes(const ContextAttributes& attributes) {
    g_attributes = attributes;
}
const ContextAttributes& View::getContextAttributes() {
    return g_attributes;
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    designSize_ = Size(width, height);
    policy_ = policy;
}

Vec2 View::framePixelToDesign(float px, float py) const {
    float sx = designSize_.width / frameSize_.width;
    float sy = designSize_.height / frameSize_.height;
    // Takes the pixel's centre and flips y, as design y grows upwards: with both sizes 720 x 1280,
    // pixel (0, 0) gives (0.5, 1279.5).
    return Vec2((px + 0.5f) * sx, designSize_.height - (py + 0.5f) * sy);
}

}  // namespace engine
