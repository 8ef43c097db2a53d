#pragma once

#include <vector>

#include "Blend.h"
#include "Color.h"
#include "Geometry.h"
#include "Paint.h"
#include "Raster.h"

namespace artkit {

// An RGBA float picture, premultiplied, top row first; drawing coordinates are pixels with y
// down and pixel centres at +0.5.
class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Rgba fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Rgba& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Rgba& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    // Bilinear; transparent outside.
    Rgba sample(float x, float y) const;

    void clear(Rgba colour = {});
    void blendPixel(int x, int y, Rgba src, BlendMode mode = BlendMode::Normal);

    // Fills a shape with a paint, anti-aliased.
    void fill(const Shape& shape, const Paint& paint, BlendMode mode = BlendMode::Normal,
              FillRule rule = FillRule::NonZero);
    void fill(const Shape& shape, Rgba colour, BlendMode mode = BlendMode::Normal) {
        fill(shape, solid(colour), mode);
    }
    // Paints every pixel (a background gradient, a tint).
    void fillAll(const Paint& paint, BlendMode mode = BlendMode::Normal);
    // Draws a picture whose top-left corner lands at (x, y), faded by opacity.
    void draw(const Canvas& src, int x, int y, BlendMode mode = BlendMode::Normal, float opacity = 1.f);
    // Draws a picture through a map from its pixels to this canvas (scaled, rotated), bilinear.
    void drawTransformed(const Canvas& src, const Affine& m, BlendMode mode = BlendMode::Normal,
                         float opacity = 1.f);
    // Scales every pixel's opacity by the coverage of a shape (cut-outs, soft masks).
    void maskWith(const Shape& shape);
    // Keeps the colour, replaces the alpha shape: multiplies by another picture's alpha.
    void maskWithAlpha(const Canvas& alphaSource);

    Canvas cropped(const IntRect& r) const;
    // The smallest rectangle holding every pixel with alpha above the threshold; empty when none.
    IntRect opaqueBounds(float threshold = 1.f / 255.f) const;
    // A canvas of the same size filled with one colour where this one is opaque.
    Canvas silhouette(Rgba colour) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<Rgba> pixels_;
};

}  // namespace artkit
