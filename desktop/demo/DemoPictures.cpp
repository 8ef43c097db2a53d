/*
 * Draws small RGBA pictures pixel by pixel and keeps them as textures in the shared texture cache.
 * Each drawing function asks the cache for its key first and returns on a hit, so size and colours
 * count only when a key is first drawn. On a miss it starts from a transparent image, writes the
 * pixels its shape covers and hands the image over to the cache. demoFrame then publishes a
 * finished texture as a sprite frame under the texture's own key.
 */
#include "DemoPictures.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

Image blank(int w, int h) {
    Image img;
    img.width = w;
    img.height = h;
    // Zero bytes mean transparent black, which lets the drawing loops skip pixels outside their
    // shape. The cast comes first so that the product is computed in size_t, not int.
    img.pixels.assign(static_cast<std::size_t>(w) * h * 4, 0);
    return img;
}

// There is no bounds check: x and y must lie inside the image. In a 48 wide image, pixel (2, 1)
// starts at byte (48 + 2) * 4 = 200.
void put(Image& img, int x, int y, const Color4B& c) {
    uint8_t* p = &img.pixels[(static_cast<std::size_t>(y) * img.width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

// The difference is taken as int, so b may be smaller than a. For a = 80, b = 255 and t = 0.5 the
// result is 167.5, cut to 167.
uint8_t mixChannel(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(a + (b - a) * std::clamp(t, 0.f, 1.f));
}

Texture2D* cached(const std::string& key) {
    return TextureCache::getInstance()->getTextureForKey(key);
}
Texture2D* keep(Image img, const std::string& key) {
    return TextureCache::getInstance()->addImage(std::move(img), key);
}

}  // namespace

Texture2D* demoOrb(const std::string& key, int size, const Color3B& tint) {
    if (Texture2D* t = cached(key)) return t;
    Image img = blank(size, size);
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Measured from the pixel's centre: 0 in the middle, 1 on the circle, above 1 in the
            // corners.
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            // The clamp makes the corners transparent and keeps pow away from a negative base. The
            // exponent below 1 widens the glow: halfway out, core is about 0.66, which gives an
            // alpha of 168.
            float core = std::pow(std::clamp(1.f - d, 0.f, 1.f), 0.6f);
            put(img, x, y,
                Color4B(mixChannel(tint.r, 255, core * core), mixChannel(tint.g, 255, core * core),
                        mixChannel(tint.b, 255, core * core), static_cast<uint8_t>(255 * core)));
        }
    }
    return keep(std::move(img), key);
}

Texture2D* demoDigits(const std::string& key, int cellW, int cellH, const Color4B& color,
                      const Color4B& outline) {
    if (Texture2D* t = cached(key)) return t;
    Image sheet = blank(cellW * 10, cellH);
    // Without the font the sheet stays transparent, yet it is still stored under the key.
    if (auto font = Font::get("Arial")) {
        TextStyle style;
        style.fontSize = cellH * 0.9f;
        style.textColor = color;
        style.outlineSize = 2;
        style.outlineColor = outline;
        style.dimensions = Size(static_cast<float>(cellW), static_cast<float>(cellH));
        style.hAlign = TextHAlignment::Center;
        style.vAlign = TextVAlignment::Center;
        for (int d = 0; d < 10; ++d) {
            Image glyph = font->render(std::string(1, static_cast<char>('0' + d)), style);
            // Clipping to the cell keeps a large glyph out of the next digit's cell and inside the
            // sheet; a smaller one leaves the rest of its cell transparent.
            for (int y = 0; y < std::min(cellH, glyph.height); ++y)
                for (int x = 0; x < std::min(cellW, glyph.width); ++x)
                    for (int k = 0; k < 4; ++k)
                        sheet.pixels[(static_cast<std::size_t>(y) * sheet.width + d * cellW + x) * 4 + k] =
                            glyph.pixels[(static_cast<std::size_t>(y) * glyph.width + x) * 4 + k];
        }
    }
    return keep(std::move(sheet), key);
}

Texture2D* demoBox(const std::string& key, int w, int h, int radius, const Color4B& fill,
                   const Color4B& border, int borderWidth) {
    if (Texture2D* t = cached(key)) return t;
    Image img = blank(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Distance inside the rounded rectangle's edge (negative outside).
            float cx = std::clamp(x + 0.5f, static_cast<float>(radius), static_cast<float>(w - radius));
            // The clamped point is the nearest one in the box shrunk by radius on each side. This
            // needs w and h of at least 2 * radius, or the clamp's limits cross.
            float cy = std::clamp(y + 0.5f, static_cast<float>(radius), static_cast<float>(h - radius));
            // The value peaks at radius, so a borderWidth above radius would leave no fill. In a
            // 64 x 64 box with radius 16, pixel (0, 32) is 15.5 from its clamped point, so inside
            // is 0.5: border colour at half alpha.
            float inside = radius - std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            if (inside <= 0.f) continue;
            float shade = 1.f - 0.35f * y / h;  // lighter at the top
            Color4B c = inside < borderWidth ? border
                                             : Color4B(static_cast<uint8_t>(fill.r * shade),
                                                       static_cast<uint8_t>(fill.g * shade),
                                                       static_cast<uint8_t>(fill.b * shade), fill.a);
            // Fades only pixels less than one unit inside the edge, which smooths the outline.
            c.a = static_cast<uint8_t>(c.a * std::min(1.f, inside));
            put(img, x, y, c);
        }
    }
    return keep(std::move(img), key);
}

Texture2D* demoEllipse(const std::string& key, int w, int h, const Color3B& color) {
    if (Texture2D* t = cached(key)) return t;
    Image img = blank(w, h);
    const float rx = w * 0.5f, ry = h * 0.5f;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f - rx) / rx, dy = (y + 0.5f - ry) / ry;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d >= 1.f) continue;
            // Runs from about 1.15 at the top to 0.65 at the bottom. Values above 1 are why ch
            // caps at 255: a channel of 250 would reach about 286 and not fit a byte.
            float light = 1.15f - 0.5f * (y + 0.5f) / h;
            float rim = d > 0.85f ? 0.55f : 1.f;
            auto ch = [&](uint8_t v) { return static_cast<uint8_t>(std::min(255.f, v * light * rim)); };
            put(img, x, y,
                Color4B(ch(color.r), ch(color.g), ch(color.b),
                        static_cast<uint8_t>(255 * std::min(1.f, (1.f - d) * rx))));
        }
    }
    return keep(std::move(img), key);
}

// A null texture is ignored, so a drawing call's result can be passed straight in.
void demoFrame(Texture2D* texture) {
    if (!texture) return;
    SpriteFrameCache::getInstance()->addSpriteFrame(
        SpriteFrame::create(texture, Rect(Vec2(), texture->getContentSize())), texture->getKey());
}
