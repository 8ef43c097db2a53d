/*
 * Builds the cartoon look from layered canvas fills, where call order is stacking order: ink lies
 * beneath its fill, and an eye goes from white to iris, pupil and highlights. Tones come from
 * mixing a base colour towards white or black, and sizes inside a figure are fractions of its
 * radius or size, so figures scale as a whole.
 */
#include "Cartoon.h"

#include <algorithm>

namespace artkit {

Rgba lighter(Rgba c, float amount) {
    // White at the colour's own alpha is (a, a, a, a) when premultiplied, so lightening leaves
    // opacity unchanged.
    return lerp(c, Rgba{c.a, c.a, c.a, c.a}, amount);
}
Rgba darker(Rgba c, float amount) {
    return lerp(c, Rgba{0.f, 0.f, 0.f, c.a}, amount);
}

Paint shade(Rgba base, Vec light, float radius) {
    return radialGradient(light, radius,
                          Gradient({{0.f, lighter(base, 0.35f)}, {0.45f, base}, {1.f, darker(base, 0.35f)}}));
}

void inked(Canvas& canvas, const Shape& shape, const Paint& fill, const Ink& ink) {
    // A width of zero or less draws the fill without ink.
    if (ink.width > 0.f) canvas.fill(outline(shape, ink.width), ink.colour);
    canvas.fill(shape, fill);
}

void gloss(Canvas& canvas, Vec centre, float rx, float ry, float opacity, float rotationDegrees) {
    canvas.fill(ellipse(centre.x, centre.y, rx, ry, rotationDegrees),
                radialGradient(centre, rx, ry,
                               Gradient({{0.f, rgba(1, 1, 1, opacity)},
                                         {0.7f, rgba(1, 1, 1, opacity * 0.6f)},
                                         {1.f, rgba(1, 1, 1, 0)}})));
}

void cartoonEye(Canvas& canvas, Vec c, float r, Rgba iris, float lookX, float lookY, float openness,
                const Ink& ink) {
    // Nearly shut eyes become a single curved stroke, at least 2 pixels wide so that it stays
    // visible with thin ink.
    if (openness <= 0.05f) {
        Path lid;
        lid.moveTo(c.x - r, c.y).quadTo(c.x, c.y + r * 0.6f, c.x + r, c.y);
        canvas.fill(lid.stroke(std::max(2.f, ink.width * 0.8f)), ink.colour);
        return;
    }
    // With r = 20 and openness 0.5, ry is 11.5; the iris and pupil heights are capped at ry below,
    // so they flatten as the lid closes.
    float ry = r * 1.15f * std::clamp(openness, 0.05f, 1.f);
    inked(canvas, ellipse(c.x, c.y, r, ry), solid(hex(0xffffff)), ink);
    // A full sideways look shifts the pupil by 0.35 r, or 7 pixels at r = 20.
    Vec pupil{c.x + lookX * r * 0.35f, c.y + lookY * r * 0.3f};
    Shape irisShape = ellipse(pupil.x, pupil.y, r * 0.68f, std::min(ry, r * 0.8f));
    canvas.fill(irisShape, linearGradient({0, pupil.y - r}, {0, pupil.y + r},
                                          Gradient({{0.f, darker(iris, 0.5f)}, {1.f, lighter(iris, 0.3f)}})));
    canvas.fill(ellipse(pupil.x, pupil.y, r * 0.36f, std::min(ry, r * 0.45f)), hex(0x120a1a));
    canvas.fill(circle(pupil.x - r * 0.25f, pupil.y - r * 0.3f, r * 0.22f), hex(0xffffff));
    canvas.fill(circle(pupil.x + r * 0.22f, pupil.y + r * 0.25f, r * 0.1f), rgba(1, 1, 1, 0.8f));
}

Shape heart(float size) {
    // At size 140, k is 2 and the tip lands at (70, 120).
    const float k = size / 70.f;  // drawn on a 70-point square
    Path path;
    path.moveTo(35 * k, 60 * k)
        .cubicTo(3 * k, 38 * k, 6 * k, 9 * k, 25 * k, 12 * k)
        .quadTo(32 * k, 14 * k, 35 * k, 22 * k)
        .quadTo(38 * k, 14 * k, 45 * k, 12 * k)
        .cubicTo(64 * k, 9 * k, 67 * k, 38 * k, 35 * k, 60 * k)
        .close();
    return path.shape();
}

}  // namespace artkit
