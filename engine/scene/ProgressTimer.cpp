/*
 * Draws the part of a sprite that a percentage leaves visible, as a rectangle or as a pie slice.
 * visiblePolygon turns the percentage, midpoint and type into points of a unit square, and draw
 * maps those points onto the sprite's quad and texture region. The sprite serves as a source of
 * texture, rectangles, colour and blending, read afresh at each draw. The two methods share a
 * point order: the triangle indices in draw need the midpoint first for a radial shape and the
 * corners in order round the rectangle for a bar.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* p = createAndInit<ProgressTimer>();
    p->setAnchorPoint(Vec2(0.5f, 0.5f));
    p->setSprite(sprite);
    return p;
}

ProgressTimer::~ProgressTimer() = default;

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    // The size is copied at this moment, so a sprite that changes its frame later needs another
    // setSprite call. A null sprite leaves the former size.
    if (sprite_) setContentSize(sprite_->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = clampValue(percentage, 0.f, 100.f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = Vec2(clampValue(midpoint.x, 0.f, 1.f), clampValue(midpoint.y, 0.f, 1.f));
}

namespace {

// Clockwise angle from twelve o'clock of the direction d, in [0, 2pi).
float sweepAngle(const Vec2& d, bool reverse) {
    // Passing x before y puts zero at the top and lets the angle grow towards +x: the direction
    // (1, 0) gives pi / 2. Negating x measures the same way round the other side.
    float a = std::atan2(reverse ? -d.x : d.x, d.y);
    if (a < 0) a += 2.f * kPi;
    return a;
}

// Where the ray from m along the angle leaves the unit square.
Vec2 exitPoint(const Vec2& m, float angle, bool reverse) {
    Vec2 d(std::sin(angle) * (reverse ? -1.f : 1.f), std::cos(angle));
    // Takes the nearest of the sides the ray faces. From (0.5, 0.5) at pi / 4 both the right and
    // the top side give t = 0.707, so the exit is the corner (1, 1). Components close to zero are
    // passed over, as dividing by them would blow up.
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1.f - m.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -m.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1.f - m.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -m.y / d.y);
    if (t > 1e8f) t = 0.f;
    return m + d * t;
}

}  // namespace

std::vector<Vec2> ProgressTimer::visiblePolygon() const {
    const float alpha = percentage_ / 100.f;
    std::vector<Vec2> poly;
    if (alpha <= 0.f) return poly;
    if (type_ == Type::Bar) {
        // A rate of 0 keeps an axis at full length and a rate of 1 scales it with alpha. At 25 % a
        // rate of (1, 0) gives an extent of 0.25 by 1.
        Vec2 extent((1.f - barChangeRate_.x) + alpha * barChangeRate_.x,
                    (1.f - barChangeRate_.y) + alpha * barChangeRate_.y);
        Vec2 lo = midpoint_ - extent * 0.5f, hi = midpoint_ + extent * 0.5f;
        // Keep the bar inside the sprite by sliding it, so a bar anchored at an edge grows from it.
        auto slideInside = [](float& low, float& high) {
            if (low < 0) {
                high -= low;
                low = 0;
            }
            if (high > 1) {
                low -= high - 1;
                high = 1;
            }
        };
        // With the midpoint at x = 0 and an extent of 0.25, the range -0.125 to 0.125 slides to 0
        // to 0.25.
        slideInside(lo.x, hi.x);
        slideInside(lo.y, hi.y);
        // A negative rate makes the extent exceed 1, and the slide from the right then pushes the
        // low end below zero again.
        lo = Vec2(std::max(0.f, lo.x), std::max(0.f, lo.y));
        return {lo, Vec2(hi.x, lo.y), hi, Vec2(lo.x, hi.y)};
    }
    const float sweep = alpha * 2.f * kPi;
    poly.push_back(midpoint_);
    poly.push_back(exitPoint(midpoint_, 0.f, reverse_));
    struct Corner {
        float angle;
        Vec2 p;
    };
    std::vector<Corner> corners;
    for (Vec2 c : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
        Vec2 d = c - midpoint_;
        // A midpoint lying on this corner has no direction towards it, hence no angle to sort by.
        if (d.lengthSquared() < 1e-10f) continue;
        corners.push_back({sweepAngle(d, reverse_), c});
    }
    // The angles depend on the midpoint and the direction, so the outline order has to be worked
    // out each time.
    std::sort(corners.begin(), corners.end(),
              [](const Corner& a, const Corner& b) { return a.angle < b.angle; });
    // Corners on the first or last ray are left out, because exitPoint yields those points
    // already. A centred midpoint at 50 % sweeps to pi and passes the corners at pi / 4 and 3 pi /
    // 4, giving (0.5, 0.5), (0.5, 1), (1, 1), (1, 0), (0.5, 0).
    for (const Corner& c : corners)
        if (c.angle > 1e-6f && c.angle < sweep) poly.push_back(c.p);
    poly.push_back(exitPoint(midpoint_, std::min(sweep, 2.f * kPi), reverse_));
    return poly;
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!sprite_ || !sprite_->getTexture() || displayedOpacity_ == 0) return;
    std::vector<Vec2> poly = visiblePolygon();
    if (poly.size() < 3) return;
    Texture2D* tex = sprite_->getTexture();
    const Rect& src = sprite_->getTextureRect();
    const Rect quad = sprite_->getQuadRect();
    const float tw = static_cast<float>(tex->getPixelsWide()), th = static_cast<float>(tex->getPixelsHigh());
    const Color3B sc = sprite_->getColor();
    // Tints multiply in integers and round down: 128 with 128 gives 16384 / 255 = 64.
    Color4B color(static_cast<uint8_t>(displayedColor_.r * sc.r / 255),
                  static_cast<uint8_t>(displayedColor_.g * sc.g / 255),
                  static_cast<uint8_t>(displayedColor_.b * sc.b / 255),
                  static_cast<uint8_t>(displayedOpacity_ * sprite_->getOpacity() / 255));
    std::vector<Vertex> verts;
    verts.reserve(poly.size());
    for (const Vec2& n : poly) {
        Vec2 local(quad.origin.x + n.x * quad.size.width, quad.origin.y + n.y * quad.size.height);
        // The polygon's y runs up while the texture region's runs down, so n.y = 1 reads the
        // region's first row.
        Vec2 uv((src.origin.x + n.x * src.size.width) / tw,
                (src.origin.y + (1.f - n.y) * src.size.height) / th);
        verts.push_back({transform.apply(local), color, uv});
    }
    std::vector<int> idx;
    if (type_ == Type::Bar) {
        idx = {0, 1, 2, 0, 2, 3};
    } else {
        // A fan round vertex 0: five points give the triangles 0 1 2, 0 2 3 and 0 3 4.
        for (std::size_t i = 1; i + 1 < verts.size(); ++i) {
            idx.push_back(0);
            idx.push_back(static_cast<int>(i));
            idx.push_back(static_cast<int>(i + 1));
        }
    }
    renderer.drawTriangles(tex, verts.data(), static_cast<int>(verts.size()), idx.data(),
                           static_cast<int>(idx.size()), sprite_->getBlendFunc());
}

}  // namespace engine
