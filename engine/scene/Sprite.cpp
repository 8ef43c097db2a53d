/*
 * Shows a region of a texture as a node, taken from an image file, a texture or a sprite frame.
 * Each of these sources ends in setTexture followed by setTextureRect, which also sets the content
 * size. The region may be smaller than the content box, as with a trimmed frame; getQuadRect works
 * out where it sits, and draw shifts the transform there before handing the region to the
 * renderer.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {
// Runs the given initialiser on a new sprite, so that each factory can pick its own init function
// and arguments. Success hands the sprite to autorelease; failure deletes it and returns null.
template <typename Init>
Sprite* make(Init&& init) {
    auto* s = new Sprite();
    if (init(s)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}
}  // namespace

Sprite::~Sprite() = default;

Sprite* Sprite::create() {
    return createAndInit<Sprite>();
}

Sprite* Sprite::create(const std::string& filename) {
    return make([&](Sprite* s) { return s->initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    Texture2D* tex = TextureCache::getInstance()->addImage(filename);
    if (!tex) return nullptr;
    return createWithTexture(tex, rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    return createWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return make([&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return make([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        logWarning("sprite frame not found: %s", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

bool Sprite::init() {
    anchorPoint_ = Vec2(0.5f, 0.5f);
    return true;
}

bool Sprite::initWithFile(const std::string& filename) {
    Texture2D* tex = TextureCache::getInstance()->addImage(filename);
    if (!tex) return false;
    return initWithTexture(tex, Rect(Vec2(), tex->getContentSize()));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) return false;
    // init is virtual, so a subclass's own set-up runs here, before the texture and region are in
    // place.
    init();
    setTexture(texture);
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    init();
    setSpriteFrame(frame);
    return true;
}

// Leaves the region and content size as they were. A texture with another layout needs
// setTextureRect as well, which the overload taking a file name calls itself.
void Sprite::setTexture(Texture2D* texture) {
    texture_ = texture;
}

bool Sprite::setTexture(const std::string& filename) {
    Texture2D* tex = TextureCache::getInstance()->addImage(filename);
    // A picture that fails to load leaves the old texture and region showing.
    if (!tex) return false;
    setTexture(tex);
    setTextureRect(Rect(Vec2(), tex->getContentSize()));
    return true;
}

void Sprite::setTextureRect(const Rect& rect) {
    // An untrimmed region: no offset, and a content size equal to the region's.
    setTextureRect(rect, Vec2(), rect.size);
}

// The region's size is what gets drawn, while originalSize becomes the content size that anchoring
// and layout use. The offset runs from the centre of the content box to the centre of the region.
void Sprite::setTextureRect(const Rect& rect, const Vec2& offset, const Size& originalSize) {
    rect_ = rect;
    frameOffset_ = offset;
    originalSize_ = originalSize;
    setContentSize(originalSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // A null frame is ignored and the sprite keeps its picture.
    if (!frame) return;
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->getOffset(), frame->getOriginalSize());
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) {
        logWarning("sprite frame not found: %s", frameName.c_str());
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

SpriteFrame* Sprite::getSpriteFrame() const {
    // Built from the current fields, since the frame given to setSpriteFrame is not kept.
    return SpriteFrame::create(texture_, rect_, false, frameOffset_, originalSize_);
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Offset and original size are not compared, so two frames that share a texture and region
    // both count as displayed.
    return frame && frame->getTexture() == texture_ && frame->getRect() == rect_;
}

Rect Sprite::getQuadRect() const {
    // A region 60 wide in a box 100 wide with an offset of 5 starts at 20 + 5 = 25. Flipping
    // mirrors the place as well as the picture: 100 - 25 - 60 = 15.
    float x = (originalSize_.width - rect_.size.width) * 0.5f + frameOffset_.x;
    float y = (originalSize_.height - rect_.size.height) * 0.5f + frameOffset_.y;
    if (flipX_) x = originalSize_.width - x - rect_.size.width;
    if (flipY_) y = originalSize_.height - y - rect_.size.height;
    return Rect(x, y, rect_.size.width, rect_.size.height);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!texture_ || displayedOpacity_ == 0 || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    Rect quad = getQuadRect();
    AffineTransform t = transform;
    if (quad.origin.x != 0.f || quad.origin.y != 0.f) {
        // The quad's origin is in local units, so it passes through the matrix before it joins the
        // translation. Under a plain scale of 2, an origin of (25, 0) moves tx by 50.
        t.tx += t.a * quad.origin.x + t.c * quad.origin.y;
        t.ty += t.b * quad.origin.x + t.d * quad.origin.y;
    }
    renderer.drawTexture(texture_, rect_, quad.size, t, Color4B(displayedColor_, displayedOpacity_), blend_,
                         flipX_, flipY_);
}

}  // namespace engine
