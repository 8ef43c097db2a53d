#pragma once

#include "Geometry.h"

namespace artkit {

// Outlines built from lines and Bézier curves, flattened to polygons for filling or stroking.
class Path {
public:
    Path& moveTo(float x, float y);
    Path& lineTo(float x, float y);
    Path& quadTo(float cx, float cy, float x, float y);
    Path& cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y);
    Path& close();

    // The area inside, to fill.
    Shape shape() const;
    // A band of the given width along every contour, round joins and caps (open contours stay
    // open unless closed).
    Shape stroke(float width) const;
    bool empty() const { return contours_.empty(); }

private:
    struct Contour {
        Polygon points;
        bool closed = false;
    };
    Contour& current();
    std::vector<Contour> contours_;
};

// Common outlines.
Shape circle(float cx, float cy, float r);
// Rotated clockwise by degrees around its centre.
Shape ellipse(float cx, float cy, float rx, float ry, float rotationDegrees = 0.f);
Shape rect(float x, float y, float w, float h);
Shape roundedRect(float x, float y, float w, float h, float radius);
// A star with `points` tips (inner == outer gives a regular polygon); the first tip points up.
Shape star(float cx, float cy, float outer, float inner, int points, float rotationDegrees = 0.f);
// A straight stroke with round caps.
Shape line(float x0, float y0, float x1, float y1, float width);
// A closed polygon through the given points.
Shape polygon(std::vector<Vec> points);

// A band of the given width centred on every edge of a shape (outlines, rims, ink lines).
Shape outline(const Shape& shape, float width);

// Shape of all parts together (fill with the non-zero rule).
Shape united(std::initializer_list<Shape> parts);

}  // namespace artkit
