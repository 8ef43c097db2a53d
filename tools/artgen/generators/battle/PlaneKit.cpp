/*
 * Draws a plane, nose up, from outlines given for its right half around a centre point. The flames
 * go straight onto the target canvas, the airframe is built on a canvas of its own from wings to
 * canopy, and that canvas is then laid on top with its shadow. The phase drives the smooth motion,
 * while the frame number drives the flames, the propeller and the lamps.
 */
#include "PlaneKit.h"

#include <cmath>

namespace battleart {

namespace {

Shape side(const Half& right, float cx, float cy, float dir) {
    std::vector<Vec> pts;
    for (const Vec& p : right) pts.push_back({cx + dir * p.x, cy + p.y});
    return polygon(pts);
}

}  // namespace

// Walks the right half forwards and the left half backwards, so the points form one closed outline
// without crossing the axis midway; the half has to run from one end of the plane to the other.
Shape mirrored(const Half& right, float cx, float cy) {
    std::vector<Vec> pts;
    for (const Vec& p : right) pts.push_back({cx + p.x, cy + p.y});
    for (auto it = right.rbegin(); it != right.rend(); ++it) pts.push_back({cx - it->x, cy + it->y});
    return polygon(pts);
}

// Works on its own copy, so the caller's shape is unchanged. Ink widths, stripes and engine
// housing heights are fixed pixels in drawPlane and do not scale.
PlaneShape scaled(PlaneShape s, float k) {
    auto scale = [k](std::vector<Vec>& pts) {
        for (Vec& p : pts) p = p * k;
    };
    scale(s.fuselage), scale(s.wing), scale(s.tail), scale(s.engines);
    s.engineWidth *= k, s.flameLength *= k;
    s.canopy = s.canopy * k, s.canopySize = s.canopySize * k, s.wingTip = s.wingTip * k;
    return s;
}

Canvas turnedAround(const Canvas& c) {
    Canvas out(c.width(), c.height());
    // The half turn about the origin sends (x, y) to (-x, -y), and the shift brings it back: on a
    // 100 by 80 canvas (10, 20) lands on (90, 60).
    out.drawTransformed(c, Affine::translation(c.width(), c.height()).after(Affine::rotation(180.f)));
    return out;
}

void drawPlane(Canvas& c, const PlaneShape& s, const Livery& l, float phase, int frame) {
    // One phase unit is a full bob of 1.5 pixels each way, so phases 0 and 1 match and the
    // animation loops.
    float cx = c.width() * 0.5f, cy = c.height() * 0.5f + std::sin(phase * kTwoPi) * 1.5f;
    auto flame = [&](float x, float y, unsigned seed) {
        jetFlame(c, x, y, s.engineWidth, s.flameLength, l.flameHot, l.flameOuter, frame, seed);
    };
    for (std::size_t i = 0; i < s.engines.size(); ++i) {
        // Different seeds let the flames flicker apart from each other. They are drawn before the
        // body, which hides their roots.
        flame(cx + s.engines[i].x, cy + s.engines[i].y, 11 + i);
        flame(cx - s.engines[i].x, cy + s.engines[i].y, 21 + i);
    }
    if (s.centreEngine) flame(cx, cy + s.fuselage.back().y, 31);

    Canvas body(c.width(), c.height());
    for (float dir : {-1.f, 1.f}) {
        Shape wing = side(s.wing, cx, cy, dir);
        // Multiplying by dir swaps the gradient's ends, so the two wings are shaded as mirror
        // images.
        inked(body, wing, metal(cx - 60 * dir, cx + 60 * dir, l.wing), kInk);
        // A trim stripe across each wing, clipped to it.
        Canvas stripe(c.width(), c.height());
        stripe.fill(rect(dir < 0 ? 0.f : cx, cy + s.wingTip.y - 6, cx, 5), faded(l.trim, 0.85f));
        stripe.maskWith(wing);
        body.draw(stripe, 0, 0);
        inked(body, side(s.tail, cx, cy, dir), solid(l.trim), kInk);
    }
    for (const Vec& e : s.engines)
        for (float dir : {-1.f, 1.f})
            inked(body,
                  roundedRect(cx + dir * e.x - s.engineWidth, cy + e.y - 22, s.engineWidth * 2, 24,
                              s.engineWidth),
                  metal(cx + dir * e.x - s.engineWidth, cx + dir * e.x + s.engineWidth, hex(0x8890a8)), kInk);
    Shape hull = mirrored(s.fuselage, cx, cy);
    inked(body, hull, metal(cx - 16, cx + 16, l.hull), kInk);
    // The fuselage must have points and list them from nose to tail, since its first and last give
    // the two ends.
    float noseY = cy + s.fuselage.front().y, tailY = cy + s.fuselage.back().y;
    body.fill(rect(cx - 3, noseY + 14, 6, tailY - noseY - 24), faded(l.trim, 0.9f));
    // Panel lines across the hull.
    for (float t : {0.55f, 0.75f})
        body.fill(line(cx - 9, noseY + (tailY - noseY) * t, cx + 9, noseY + (tailY - noseY) * t, 1.2f),
                  hex(0x140c24, 0.35f));
    if (s.propeller) {
        float a = frame * 0.9f;
        body.fill(ellipse(cx, noseY + 2, 22, 5), rgba(1, 1, 1, 0.3f));
        for (float blade : {0.f, kPi}) {
            // The turning blades are seen edge-on, so their reach is a cosine: 20 pixels at frame
            // 0, near 0 at a quarter turn, where the added 2 keeps them visible.
            float reach = std::cos(a + blade) * 20.f;
            inked(body, ellipse(cx + reach * 0.5f, noseY + 2, std::fabs(reach) * 0.5f + 2.f, 3.f),
                  solid(hex(0x3a3030)), kThinInk);
        }
        inked(body, circle(cx, noseY + 2, 4), solid(l.trim), kThinInk);
    }
    inked(body, ellipse(cx + s.canopy.x, cy + s.canopy.y, s.canopySize.x, s.canopySize.y),
          linearGradient(
              {0, cy + s.canopy.y - s.canopySize.y}, {0, cy + s.canopy.y + s.canopySize.y},
              Gradient({{0.f, lighter(l.canopy, 0.6f)}, {0.5f, l.canopy}, {1.f, darker(l.canopy, 0.5f)}})),
          kThinInk);
    float slide = std::sin(phase * kTwoPi) * s.canopySize.y * 0.3f;
    gloss(body, {cx - s.canopySize.x * 0.3f, cy + s.canopy.y - s.canopySize.y * 0.35f + slide},
          s.canopySize.x * 0.35f, s.canopySize.y * 0.3f, 0.8f, 0.f);
    gloss(body, {cx - 6, noseY + (tailY - noseY) * 0.65f}, 3.f, (tailY - noseY) * 0.12f, 0.35f, 0.f);

    // Lit for two frames, dark for two: frames 0 and 1 are on, 2 and 3 off.
    bool on = frame % 4 < 2;
    // The glow has its own canvas so that the blur leaves the body sharp.
    Canvas lamps(c.width(), c.height());
    for (float dir : {-1.f, 1.f}) {
        Vec tip{cx + dir * s.wingTip.x, cy + s.wingTip.y};
        Rgba lamp = dir < 0 ? hex(0xff3a3a) : hex(0x3aff6a);
        body.fill(circle(tip.x, tip.y, 3.f), on ? lamp : darker(lamp, 0.5f));
        if (on) lamps.fill(circle(tip.x, tip.y, 5.f), lamp);
    }
    if (on) {
        gaussianBlur(lamps, 3.f);
        body.draw(lamps, 0, 0, BlendMode::Additive);
    }
    // The shadow is made from the finished body, so the flames cast none.
    c.draw(withShadow(body, 0, 3, 3.f, hex(0x000000, 0.45f)), 0, 0);
}

}  // namespace battleart
