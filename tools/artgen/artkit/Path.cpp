/*
 * Builds polygon outlines for filling. A Path gathers contours, flattening curves as they are
 * added, and gives them out as they stand or as a stroked band. That band is a pile of overlapping
 * quads, wedges and discs, so it needs the non-zero rule and pieces that all turn the same way.
 * The free functions make ready shapes from coordinates and angles or by replaying points through
 * a Path; y points down, so -90 degrees is the top.
 */
#include "Path.h"

#include <algorithm>
#include <cmath>

namespace artkit {
namespace {

constexpr float kPi = 3.14159265f;

// About one segment per 3 units of length, so 100 units give 34. The limits keep tiny curves from
// becoming a single chord and bound the work for huge ones.
int segmentsFor(float length) {
    return std::clamp(static_cast<int>(std::ceil(length / 3.f)), 4, 256);
}

// Shoelace sum with the last point joined to the first. Positive means clockwise with y down, as
// for (0,0), (1,0), (1,1), (0,1).
float signedArea(const Polygon& p) {
    float a = 0.f;
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        const Vec& u = p[i];
        const Vec& v = p[(i + 1) % n];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// Stroke pieces all turn the same way so that the non-zero rule unites them.
Polygon oriented(Polygon p) {
    if (signedArea(p) < 0.f) std::reverse(p.begin(), p.end());
    return p;
}

Polygon disc(Vec c, float r) {
    int n = std::clamp(static_cast<int>(std::ceil(2.f * kPi * r / 2.f)), 12, 256);
    Polygon p;
    p.reserve(n);
    for (int i = 0; i < n; ++i) {
        float t = 2.f * kPi * i / n;
        p.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t)});
    }
    return p;
}

}  // namespace

Path::Contour& Path::current() {
    // After close() the next drawing call starts an empty contour; it does not continue from the
    // closed one.
    if (contours_.empty() || contours_.back().closed) contours_.push_back({});
    return contours_.back();
}

Path& Path::moveTo(float x, float y) {
    contours_.push_back({});
    contours_.back().points.push_back({x, y});
    return *this;
}

Path& Path::lineTo(float x, float y) {
    current().points.push_back({x, y});
    return *this;
}

Path& Path::quadTo(float cx, float cy, float x, float y) {
    Contour& c = current();
    // An empty contour has no start point, so the end point stands in for it. The loop begins at 1
    // because an existing start point is already stored.
    Vec p0 = c.points.empty() ? Vec{x, y} : c.points.back(), p1{cx, cy}, p2{x, y};
    int n = segmentsFor(length(p1 - p0) + length(p2 - p1));
    for (int i = 1; i <= n; ++i) {
        float t = static_cast<float>(i) / n;
        c.points.push_back(lerp(lerp(p0, p1, t), lerp(p1, p2, t), t));
    }
    return *this;
}

Path& Path::cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y) {
    Contour& c = current();
    Vec p0 = c.points.empty() ? Vec{x, y} : c.points.back(), p1{c1x, c1y}, p2{c2x, c2y}, p3{x, y};
    int n = segmentsFor(length(p1 - p0) + length(p2 - p1) + length(p3 - p2));
    for (int i = 1; i <= n; ++i) {
        float t = static_cast<float>(i) / n;
        Vec a = lerp(p0, p1, t), b = lerp(p1, p2, t), d = lerp(p2, p3, t);
        c.points.push_back(lerp(lerp(a, b, t), lerp(b, d, t), t));
    }
    return *this;
}

Path& Path::close() {
    if (!contours_.empty()) contours_.back().closed = true;
    return *this;
}

Shape Path::shape() const {
    Shape out;
    // Fewer than three points enclose no area. Open contours are passed on as well, since filling
    // joins the last point to the first.
    for (const Contour& c : contours_)
        if (c.points.size() >= 3) out.push_back(c.points);
    return out;
}

Shape Path::stroke(float width) const {
    Shape out;
    float r = width * 0.5f;
    for (const Contour& c : contours_) {
        const Polygon& pts = c.points;
        std::size_t n = pts.size();
        if (n == 0) continue;
        std::size_t segments = c.closed ? n : n - 1;
        std::vector<Vec> normals(segments);
        for (std::size_t i = 0; i < segments; ++i) {
            Vec a = pts[i], b = pts[(i + 1) % n];
            Vec d = b - a;
            float len = length(d);
            if (len <= 1e-6f) continue;
            // The edge direction turned by 90 degrees and scaled to half the width: edge (10,0)
            // with r = 2 gives (0,2), so the quad reaches 2 to either side.
            normals[i] = {-d.y / len * r, d.x / len * r};
            out.push_back(oriented({a + normals[i], b + normals[i], b - normals[i], a - normals[i]}));
        }
        // Joins: gentle bends (flattened curves) only need the wedges between neighbouring
        // bands; sharp corners and the ends of open lines get round caps.
        for (std::size_t i = 0; i < n; ++i) {
            bool end = !c.closed && (i == 0 || i == n - 1);
            if (end || segments == 0) {
                out.push_back(oriented(disc(pts[i], r)));
                continue;
            }
            // Adding segments first keeps the unsigned index from wrapping: for a closed square, i
            // = 0 gives 3, the closing edge.
            Vec before = normals[(i + segments - 1) % segments], after = normals[i % segments];
            // Two normals of length r have a dot product of r * r times the cosine of the bend, so
            // 0.82 sets the limit near 35 degrees.
            if (dot(before, after) > r * r * 0.82f) {
                const Vec& p = pts[i];
                // One wedge fills the gap outside the bend and the other overlaps the bands inside
                // it, so the direction of the bend need not be tested.
                out.push_back(oriented({p, p + before, p + after}));
                out.push_back(oriented({p, p - before, p - after}));
            } else {
                out.push_back(oriented(disc(pts[i], r)));
            }
        }
    }
    return out;
}

Shape circle(float cx, float cy, float r) {
    return ellipse(cx, cy, r, r);
}

Shape ellipse(float cx, float cy, float rx, float ry, float rotationDegrees) {
    int n = std::clamp(static_cast<int>(std::ceil(2.f * kPi * std::max(rx, ry) / 2.f)), 16, 512);
    float rot = rotationDegrees * kPi / 180.f, cr = std::cos(rot), sr = std::sin(rot);
    Polygon p;
    p.reserve(n);
    for (int i = 0; i < n; ++i) {
        float t = 2.f * kPi * i / n;
        float x = rx * std::cos(t), y = ry * std::sin(t);
        p.push_back({cx + x * cr - y * sr, cy + x * sr + y * cr});
    }
    return {p};
}

Shape rect(float x, float y, float w, float h) {
    return {{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}};
}

Shape roundedRect(float x, float y, float w, float h, float radius) {
    // Half the shorter side is the most that fits: radius 30 on a 100 by 40 box becomes 20.
    radius = std::clamp(radius, 0.f, std::min(w, h) * 0.5f);
    if (radius <= 0.f) return rect(x, y, w, h);
    int n = std::clamp(static_cast<int>(radius), 4, 64);
    Polygon p;
    const Vec centres[4] = {{x + w - radius, y + radius},
                            {x + w - radius, y + h - radius},
                            {x + radius, y + h - radius},
                            {x + radius, y + radius}};
    // Each corner sweeps a quarter turn from its start angle, so the centres must stay in this
    // order, clockwise from the top right. The straight sides arise between neighbouring arcs.
    for (int corner = 0; corner < 4; ++corner) {
        float start = -kPi * 0.5f + corner * kPi * 0.5f;
        for (int i = 0; i <= n; ++i) {
            float t = start + kPi * 0.5f * i / n;
            p.push_back({centres[corner].x + radius * std::cos(t), centres[corner].y + radius * std::sin(t)});
        }
    }
    return {p};
}

Shape star(float cx, float cy, float outer, float inner, int points, float rotationDegrees) {
    Polygon p;
    bool regular = inner == outer;
    // Tips and notches alternate: 5 points give 10 steps of 36 degrees, with the even ones on the
    // outer radius.
    int steps = regular ? points : points * 2;
    for (int i = 0; i < steps; ++i) {
        float t = -kPi * 0.5f + rotationDegrees * kPi / 180.f + 2.f * kPi * i / steps;
        float r = regular || i % 2 == 0 ? outer : inner;
        p.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
    return {p};
}

Shape line(float x0, float y0, float x1, float y1, float width) {
    return Path().moveTo(x0, y0).lineTo(x1, y1).stroke(width);
}

Shape polygon(std::vector<Vec> points) {
    return {std::move(points)};
}

Shape outline(const Shape& shape, float width) {
    Path path;
    for (const Polygon& poly : shape) {
        if (poly.empty()) continue;
        path.moveTo(poly[0].x, poly[0].y);
        for (std::size_t i = 1; i < poly.size(); ++i) path.lineTo(poly[i].x, poly[i].y);
        path.close();
    }
    return path.stroke(width);
}

Shape united(std::initializer_list<Shape> parts) {
    // Turning the parts the same way stops overlaps from cancelling out. It also means that a hole
    // made by an opposite-turning polygon is filled in.
    Shape out;
    for (const Shape& s : parts)
        for (const Polygon& p : s) out.push_back(oriented(p));
    return out;
}

}  // namespace artkit
