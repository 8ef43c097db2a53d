/*
 * Computes pixel coverage by sweeping sub-rows down the shape. Polygons become edges sorted by
 * their top, and an active list holds those that meet the current sub-row. Their crossings, sorted
 * by x, bound spans that the fill rule accepts or rejects. Spans collect in two per-row buffers,
 * which a running sum turns into the mask's values at the end of each pixel row.
 */
#include "Raster.h"

#include <algorithm>
#include <cmath>

namespace artkit {
namespace {

constexpr int kSubRows = 8;

struct Edge {
    float x0, y0, x1, y1;
    int dir;  // +1 downwards, -1 upwards
};

struct Crossing {
    float x;
    int dir;
};

std::vector<Edge> edgesOf(const Shape& shape) {
    std::vector<Edge> edges;
    for (const Polygon& poly : shape) {
        std::size_t n = poly.size();
        if (n < 3) continue;
        for (std::size_t i = 0; i < n; ++i) {
            Vec a = poly[i], b = poly[(i + 1) % n];
            // A horizontal edge crosses no sub-row and would cause a division by zero when the
            // crossing is computed. The others are stored top first, with dir keeping the original
            // direction for the winding count.
            if (a.y == b.y) continue;
            if (a.y < b.y)
                edges.push_back({a.x, a.y, b.x, b.y, 1});
            else
                edges.push_back({b.x, b.y, a.x, a.y, -1});
        }
    }
    return edges;
}

// Adds the coverage of [xa, xb) on one sub-row: whole pixels through a difference array, the
// partial end pixels directly.
void addSpan(float xa, float xb, int left, int width, float weight, std::vector<float>& direct,
             std::vector<float>& diff) {
    // After clamping, i + 1 and j can be as large as width, which is why both buffers have one
    // extra entry.
    xa = std::clamp(xa - left, 0.f, static_cast<float>(width));
    xb = std::clamp(xb - left, 0.f, static_cast<float>(width));
    if (xb <= xa) return;
    int i = static_cast<int>(xa), j = static_cast<int>(xb);
    if (i == j) {
        direct[i] += (xb - xa) * weight;
        return;
    }
    // For [1.25, 3.5) pixel 1 gets 0.75 of the weight, pixel 2 all of it through the difference
    // array, and pixel 3 gets 0.5.
    direct[i] += (i + 1 - xa) * weight;
    diff[i + 1] += weight;
    diff[j] -= weight;
    if (j < width) direct[j] += (xb - j) * weight;
}

}  // namespace

Mask rasterize(const Shape& shape, int canvasWidth, int canvasHeight, FillRule rule) {
    Mask mask;
    std::vector<Edge> edges = edgesOf(shape);
    if (edges.empty()) return mask;
    float minX = edges[0].x0, maxX = minX, minY = edges[0].y0, maxY = edges[0].y1;
    for (const Edge& e : edges) {
        minX = std::min({minX, e.x0, e.x1});
        maxX = std::max({maxX, e.x0, e.x1});
        minY = std::min(minY, e.y0);
        maxY = std::max(maxY, e.y1);
    }
    int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    int x1 = std::min(canvasWidth, static_cast<int>(std::ceil(maxX)) + 1);
    int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    int y1 = std::min(canvasHeight, static_cast<int>(std::ceil(maxY)) + 1);
    if (x1 <= x0 || y1 <= y0) return mask;
    mask.bounds = {x0, y0, x1 - x0, y1 - y0};
    mask.coverage.assign(static_cast<std::size_t>(mask.bounds.w) * mask.bounds.h, 0.f);

    // With edges ordered by top, nextEdge only moves forward. The active list points into this
    // vector, so it must not change from here on.
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    std::vector<const Edge*> active;
    std::size_t nextEdge = 0;
    std::vector<Crossing> crossings;
    std::vector<float> direct(mask.bounds.w + 1), diff(mask.bounds.w + 1);
    const float weight = 1.f / kSubRows;

    for (int y = y0; y < y1; ++y) {
        std::fill(direct.begin(), direct.end(), 0.f);
        std::fill(diff.begin(), diff.end(), 0.f);
        for (int s = 0; s < kSubRows; ++s) {
            // Samples sit in the middle of each sub-row: row 10 is sampled from 10.0625 to
            // 10.9375.
            float sy = y + (s + 0.5f) / kSubRows;
            while (nextEdge < edges.size() && edges[nextEdge].y0 <= sy) active.push_back(&edges[nextEdge++]);
            // An edge counts from its top up to but not including its bottom, so a vertex shared
            // by two stacked edges gives one crossing, not two.
            active.erase(
                std::remove_if(active.begin(), active.end(), [sy](const Edge* e) { return e->y1 <= sy; }),
                active.end());
            crossings.clear();
            for (const Edge* e : active) {
                if (sy < e->y0) continue;
                float t = (sy - e->y0) / (e->y1 - e->y0);
                crossings.push_back({e->x0 + t * (e->x1 - e->x0), e->dir});
            }
            std::sort(crossings.begin(), crossings.end(),
                      [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
            int winding = 0;
            // The winding after crossing i holds until crossing i + 1. Directions 1, 1, -1, -1
            // fill all three gaps under NonZero, while EvenOdd leaves out the middle one.
            for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
                winding += rule == FillRule::NonZero ? crossings[i].dir : 1;
                bool inside = rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
                if (inside)
                    addSpan(crossings[i].x, crossings[i + 1].x, x0, mask.bounds.w, weight, direct, diff);
            }
        }
        float run = 0.f;
        float* row = &mask.coverage[static_cast<std::size_t>(y - y0) * mask.bounds.w];
        for (int x = 0; x < mask.bounds.w; ++x) {
            run += diff[x];
            // The cap absorbs rounding in the sum of the sub-row weights.
            row[x] = std::min(1.f, run + direct[x]);
        }
    }
    return mask;
}

}  // namespace artkit
