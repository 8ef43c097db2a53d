/*
 * Blurs a canvas in place by running a box average along rows and then columns, three times over.
 * The glow blurs a one-colour silhouette this way, and the shadow is that glow drawn at an offset
 * beneath the source.
 */
#include "Filters.h"

#include <algorithm>
#include <cmath>

namespace artkit {
namespace {

// Running-sum box blur of radius r along one line of n pixels spaced by `stride`.
void boxLine(Rgba* line, int n, int stride, int r, std::vector<Rgba>& scratch) {
    scratch.assign(n, Rgba{});
    // The line is overwritten as the window moves, so the sums must read from this copy.
    for (int i = 0; i < n; ++i) scratch[i] = line[i * stride];
    Rgba sum{};
    // The divisor stays 2r + 1 at the ends too, so missing neighbours count as transparent.
    float inv = 1.f / (2 * r + 1);
    for (int i = -r; i <= r; ++i)
        if (i >= 0 && i < n) sum = sum + scratch[i];
    for (int i = 0; i < n; ++i) {
        line[i * stride] = sum * inv;
        int out = i - r, in = i + r + 1;
        if (out >= 0) sum = sum + scratch[out] * -1.f;
        if (in < n) sum = sum + scratch[in];
    }
}

// Box radii whose three passes approximate a gaussian of the given sigma.
int boxRadius(float sigma) {
    // Integer division rounds down: sigma 4 gives 7, then radius 3.
    return std::max(0, static_cast<int>(std::lround(std::sqrt(sigma * sigma * 4.f + 1.f) - 1.f) / 2));
}

}  // namespace

void gaussianBlur(Canvas& canvas, float sigma) {
    if (sigma <= 0.f) return;
    // Even a tiny positive sigma blurs by at least one pixel.
    int r = std::max(1, boxRadius(sigma));
    std::vector<Rgba> scratch;
    int w = canvas.width(), h = canvas.height();
    // Must precede the loops, which take the address of a pixel in row or column 0.
    if (w == 0 || h == 0) return;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) boxLine(&canvas.at(0, y), w, 1, r, scratch);
        for (int x = 0; x < w; ++x) boxLine(&canvas.at(x, 0), h, w, r, scratch);
    }
}

Canvas glow(const Canvas& source, float sigma, Rgba colour, float strength) {
    Canvas halo = source.silhouette(colour);
    gaussianBlur(halo, sigma);
    // Scales alpha along with colour, so a strength above 1 can push both past 1.
    if (strength != 1.f)
        for (int y = 0; y < halo.height(); ++y)
            for (int x = 0; x < halo.width(); ++x) halo.at(x, y) = halo.at(x, y) * strength;
    return halo;
}

Canvas withShadow(const Canvas& source, float dx, float dy, float sigma, Rgba colour) {
    Canvas shadow = glow(source, sigma, colour);
    Canvas out(source.width(), source.height());
    // Offsets round to whole pixels, and shadow falling outside the source's size is cut off.
    out.draw(shadow, static_cast<int>(std::lround(dx)), static_cast<int>(std::lround(dy)));
    out.draw(source, 0, 0);
    return out;
}

}  // namespace artkit
