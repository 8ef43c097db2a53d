#pragma once

#include <memory>
#include <string>

#include "Geometry.h"
#include "Path.h"

namespace artkit {

// A TrueType face whose glyphs come out as outlines, so that titles and labels can be filled
// with gradients, stroked and extruded like any other shape.
class FontFace {
public:
    FontFace();
    ~FontFace();
    FontFace(FontFace&&) noexcept;
    // The first face of a .ttf or .ttc file; false when the file cannot be read.
    bool load(const std::string& path);
    bool loaded() const;

    // Outline of a UTF-8 line at a pixel size (ascent to descent), its left end on the
    // baseline at (x, baseline); `tracking` adds space between letters.
    Path text(const std::string& utf8, float pixelSize, float x, float baseline, float tracking = 0.f) const;
    float measure(const std::string& utf8, float pixelSize, float tracking = 0.f) const;
    // Outline centred horizontally on cx with the baseline at `baseline`.
    Path centredText(const std::string& utf8, float pixelSize, float cx, float baseline,
                     float tracking = 0.f) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The CJK face the generators use for logos and labels.
const FontFace& defaultFont();

}  // namespace artkit
