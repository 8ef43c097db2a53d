/*
 * Makes one-colour pictures in memory, so tests need no image files. solidFrame builds on
 * solidTexture, and both register under the same key, the texture in one cache and the frame in
 * the other.
 */
#include "tests/engine/support/MediaTestSupport.h"

#include "engine/render/Image.h"

namespace mediatest {

engine::Texture2D* solidTexture(const std::string& key, int w, int h, engine::Color4B color) {
    engine::Image img;
    img.width = w;
    img.height = h;
    // Four values a pixel: 8 by 8 gives 256. The cast comes first, so the product is not computed
    // in int.
    img.pixels.resize(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < img.pixels.size(); i += 4) {
        img.pixels[i] = color.r;
        img.pixels[i + 1] = color.g;
        img.pixels[i + 2] = color.b;
        img.pixels[i + 3] = color.a;
    }
    return engine::TextureCache::getInstance()->addImage(std::move(img), key);
}

engine::SpriteFrame* solidFrame(const std::string& key, int w, int h, engine::Color4B color) {
    engine::Texture2D* tex = solidTexture(key, w, h, color);
    engine::SpriteFrame* frame = engine::SpriteFrame::create(tex, engine::Rect(0, 0, w, h));
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, key);
    return frame;
}

}  // namespace mediatest
