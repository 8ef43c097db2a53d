#pragma once

#include <string>

#include "Canvas.h"

namespace artkit {

// Straight-alpha RGBA8, clamped.
std::vector<unsigned char> toRgba8(const Canvas& canvas);

bool writePng(const Canvas& canvas, const std::string& path);
// Opaque: transparent parts come out black.
bool writeJpeg(const Canvas& canvas, const std::string& path, int quality = 90);

}  // namespace artkit
