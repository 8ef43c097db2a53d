/*
 * Pixels are stored premultiplied, and the drawing methods share one path: find the destination
 * pixels touched, scale the source colour by coverage or opacity, then hand it to blend() with the
 * pixel already there. Shapes become coverage through rasterize(), which is given the canvas size
 * because at() does no bounds check of its own. Paints are evaluated at pixel centres, hence the
 * +0.5 in the loops. Masking, by contrast, rewrites the canvas in place, while cropping and
 * silhouettes return new canvases.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace artkit {

// Negative sizes become 0. pixels_ is sized from the clamped members, so width_ and height_ must
// stay declared before it.
Canvas::Canvas(int width, int height, Rgba fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

Rgba Canvas::sample(float x, float y) const {
    // Moves from centre-based coordinates to pixel indices: x = 2.5 gives fx = 2 and returns
    // column 2 unmixed, while x = 3 mixes columns 2 and 3 equally. floor, unlike a plain cast,
    // also rounds down left of zero, keeping tx and ty in 0..1.
    float fx = x - 0.5f, fy = y - 0.5f;
    int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    float tx = fx - ix, ty = fy - iy;
    auto px = [&](int cx, int cy) { return contains(cx, cy) ? at(cx, cy) : Rgba{}; };
    Rgba top = lerp(px(ix, iy), px(ix + 1, iy), tx);
    Rgba bottom = lerp(px(ix, iy + 1), px(ix + 1, iy + 1), tx);
    return lerp(top, bottom, ty);
}

void Canvas::clear(Rgba colour) {
    std::fill(pixels_.begin(), pixels_.end(), colour);
}

void Canvas::blendPixel(int x, int y, Rgba src, BlendMode mode) {
    if (!contains(x, y)) return;
    Rgba& d = at(x, y);
    d = blend(d, src, mode);
}

void Canvas::fill(const Shape& shape, const Paint& paint, BlendMode mode, FillRule rule) {
    Mask mask = rasterize(shape, width_, height_, rule);
    const IntRect& b = mask.bounds;
    for (int y = b.y; y < b.y + b.h; ++y) {
        for (int x = b.x; x < b.x + b.w; ++x) {
            float c = mask.at(x, y);
            if (c <= 0.f) continue;
            Rgba& d = at(x, y);
            // Scaling a premultiplied colour by coverage fades its alpha too, which gives the soft
            // edge.
            d = blend(d, paint(x + 0.5f, y + 0.5f) * c, mode);
        }
    }
}

void Canvas::fillAll(const Paint& paint, BlendMode mode) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            Rgba& d = at(x, y);
            d = blend(d, paint(x + 0.5f, y + 0.5f), mode);
        }
}

void Canvas::draw(const Canvas& src, int x, int y, BlendMode mode, float opacity) {
    // Clips in source coordinates: with x = -3 reading starts at column 3, which lands on column
    // 0; with x = 8 on a 10-wide canvas it stops after two columns.
    int sx0 = std::max(0, -x), sy0 = std::max(0, -y);
    int sx1 = std::min(src.width(), width_ - x), sy1 = std::min(src.height(), height_ - y);
    for (int sy = sy0; sy < sy1; ++sy)
        for (int sx = sx0; sx < sx1; ++sx) {
            const Rgba& s = src.at(sx, sy);
            // Only Normal can skip here; in Additive a pixel with zero alpha may still add colour.
            if (s.a <= 0.f && mode == BlendMode::Normal) continue;
            Rgba& d = at(x + sx, y + sy);
            d = blend(d, s * opacity, mode);
        }
}

void Canvas::drawTransformed(const Canvas& src, const Affine& m, BlendMode mode, float opacity) {
    Shape outline = {{{0.f, 0.f},
                      {static_cast<float>(src.width()), 0.f},
                      {static_cast<float>(src.width()), static_cast<float>(src.height())},
                      {0.f, static_cast<float>(src.height())}}};
    Mask mask = rasterize(transformed(outline, m), width_, height_);
    // Works backwards from each covered destination pixel to a source position, so enlarging
    // leaves no holes.
    Affine inv = m.inverse();
    const IntRect& b = mask.bounds;
    for (int y = b.y; y < b.y + b.h; ++y)
        for (int x = b.x; x < b.x + b.w; ++x) {
            float c = mask.at(x, y);
            if (c <= 0.f) continue;
            Vec p = inv.apply({x + 0.5f, y + 0.5f});
            Rgba& d = at(x, y);
            d = blend(d, src.sample(p.x, p.y) * (c * opacity), mode);
        }
}

void Canvas::maskWith(const Shape& shape) {
    Mask mask = rasterize(shape, width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const IntRect& b = mask.bounds;
            // Pixels outside the mask's bounds must be cleared, so this visits the whole canvas,
            // unlike fill().
            bool inside = x >= b.x && y >= b.y && x < b.x + b.w && y < b.y + b.h;
            at(x, y) = at(x, y) * (inside ? mask.at(x, y) : 0.f);
        }
}

void Canvas::maskWithAlpha(const Canvas& alphaSource) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            at(x, y) = at(x, y) * (alphaSource.contains(x, y) ? std::min(1.f, alphaSource.at(x, y).a) : 0.f);
}

Canvas Canvas::cropped(const IntRect& r) const {
    Canvas out(r.w, r.h);
    // The rectangle may reach past the canvas; those pixels stay transparent.
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x)
            if (contains(r.x + x, r.y + y)) out.at(x, y) = at(r.x + x, r.y + y);
    return out;
}

IntRect Canvas::opaqueBounds(float threshold) const {
    // Starts inverted so the first match sets all four sides; x1 still at -1 means nothing
    // matched. Both ends are inclusive, so columns 3 to 7 give a width of 5.
    int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (at(x, y).a >= threshold) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Canvas Canvas::silhouette(Rgba colour) const {
    Canvas out(width_, height_);
    for (std::size_t i = 0; i < pixels_.size(); ++i) out.pixels_[i] = colour * std::min(1.f, pixels_[i].a);
    return out;
}

// Moves points only; a mirroring map therefore reverses each polygon's winding.
Shape transformed(const Shape& shape, const Affine& m) {
    Shape out = shape;
    for (Polygon& poly : out)
        for (Vec& p : poly) p = m.apply(p);
    return out;
}

}  // namespace artkit
