/*
 * Draws a picture over the node's box in one piece or nine, and looks pictures up by name for
 * itself and for sprites. The setters store the texture, the part of it to use, the insets and the
 * cut, and draw reads them afresh each time it runs, so a change needs no further call. Each piece
 * goes through drawPiece, which places it inside the node and hands it to the renderer.
 */
#include "engine/ui/PictureNode.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace ui {

namespace {
// A frame of that name, else the file, else null.
SpriteFrame* findPicture(const std::string& name) {
    // An empty name means no picture was asked for, so it gives null without a log line.
    if (name.empty()) return nullptr;
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) return frame;
    TextureCache* textures = TextureCache::getInstance();
    Texture2D* tex = textures->getTextureForKey(name);
    // The cache is asked before the disk: a texture stored under this key is used even when there
    // is no file of that name.
    if (!tex && FileUtils::getInstance()->isFileExist(name)) tex = textures->addImage(name);
    if (!tex) {
        logWarning("layout picture not found: %s", name.c_str());
        return nullptr;
    }
    // A file has no frame of its own, so one is made that covers the whole texture.
    return SpriteFrame::create(tex, Rect(Vec2(), tex->getContentSize()));
}
}  // namespace

bool loadPicture(Sprite* sprite, const std::string& name) {
    SpriteFrame* frame = findPicture(name);
    // On a miss the sprite is left as it was, unlike setPicture, which clears the node.
    if (!frame) return false;
    sprite->setSpriteFrame(frame);
    return true;
}

PictureNode* PictureNode::create() {
    return createAndInit<PictureNode>();
}

PictureNode::~PictureNode() = default;

bool PictureNode::setPicture(const std::string& name) {
    // The name is kept even when the lookup fails, so getPictureName gives what was asked for;
    // hasPicture tells whether it was found.
    name_ = name;
    SpriteFrame* frame = findPicture(name);
    setSpriteFrame(frame);
    return frame != nullptr;
}

void PictureNode::setSpriteFrame(SpriteFrame* frame) {
    texture_ = frame ? frame->getTexture() : nullptr;
    rect_ = frame ? frame->getRect() : Rect();
}

void PictureNode::setVisibleFraction(float fraction, Cut cut) {
    fraction_ = clampValue(fraction, 0.f, 1.f);
    cut_ = cut;
}

void PictureNode::drawPiece(Renderer& renderer, const AffineTransform& t, const Rect& source,
                            const Rect& target, const Color4B& color) const {
    // Empty pieces are normal when nine-slicing: an inset that touches the picture's edge leaves a
    // row or column with no size.
    if (source.size.width <= 0.f || source.size.height <= 0.f || target.size.width <= 0.f ||
        target.size.height <= 0.f)
        return;
    AffineTransform m = t;
    // The piece's offset is in the node's own space, so it passes through the scale and rotation
    // part of the matrix before being added. At scale 2, a piece at x = 10 moves the origin by 20.
    m.tx += t.a * target.origin.x + t.c * target.origin.y;
    m.ty += t.b * target.origin.x + t.d * target.origin.y;
    renderer.drawTexture(texture_, source, target.size, m, color, BlendFunc::alphaBlend(), false, false);
}

void PictureNode::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!texture_ || displayedOpacity_ == 0) return;
    const Color4B color(displayedColor_, displayedOpacity_);
    const float w = contentSize_.width, h = contentSize_.height;
    const bool sliced = insets_.size.width > 0.f || insets_.size.height > 0.f;
    if (!sliced) {
        if (fraction_ <= 0.f) return;
        // Source rows run top-down, target rows bottom-up: only x needs the cut.
        Rect source = rect_;
        Rect target(0, 0, w * fraction_, h);
        // Source and target shrink by the same share, so the picture is cut off and not squeezed.
        source.size.width *= fraction_;
        // A picture 100 wide on a node 200 wide, at fraction 0.25, takes source x 75 to 100 and
        // draws it at 150 to 200.
        if (cut_ == Cut::FromRight) {
            source.origin.x += rect_.size.width - source.size.width;
            target.origin.x = w - target.size.width;
        }
        drawPiece(renderer, transform, source, target, color);
        return;
    }
    // Nine pieces: the corners keep their size (shrunk together when the node is smaller).
    const float left = insets_.getMinX(), right = rect_.size.width - insets_.getMaxX();
    const float top = insets_.getMinY(), bottom = rect_.size.height - insets_.getMaxY();
    // Borders of 20 and 20 on a node 30 wide give 0.75, so each is drawn 15 wide and the middle
    // column has no width left. With no borders the factor is 1, which avoids dividing by zero.
    const float sx = std::min(1.f, left + right > 0.f ? w / (left + right) : 1.f);
    const float sy = std::min(1.f, top + bottom > 0.f ? h / (top + bottom) : 1.f);
    const float srcX[4] = {rect_.getMinX(), rect_.getMinX() + left, rect_.getMinX() + insets_.getMaxX(),
                           rect_.getMaxX()};
    const float srcY[4] = {rect_.getMinY(), rect_.getMinY() + top, rect_.getMinY() + insets_.getMaxY(),
                           rect_.getMaxY()};
    const float dstX[4] = {0.f, left * sx, w - right * sx, w};
    const float dstY[4] = {h, h - top * sy, bottom * sy, 0.f};  // top row of the picture at the top
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Rect source(srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]);
            // dstY falls as the row number rises, so a row's lower edge, its origin, is the next
            // entry.
            Rect target(dstX[col], dstY[row + 1], dstX[col + 1] - dstX[col], dstY[row] - dstY[row + 1]);
            drawPiece(renderer, transform, source, target, color);
        }
    }
}

}  // namespace ui
}  // namespace engine
