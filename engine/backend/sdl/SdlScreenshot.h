#pragma once

#include <string>

#include "engine/render/Image.h"

namespace engine {

// Draws the running scene with SDL's software renderer into an off-screen surface of
// (design size x scale). Needs no window.
bool renderSoftwareImage(Image& out, float scale);
// The same, written as a PNG.
bool writeSoftwareScreenshot(const std::string& pngPath, float scale);

}  // namespace engine
