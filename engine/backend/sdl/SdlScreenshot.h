#pragma once

#include <string>

namespace engine {

// Draws the running scene with SDL's software renderer into an off-screen surface of
// (design size x scale) and writes it as a PNG. Needs no window.
bool writeSoftwareScreenshot(const std::string& pngPath, float scale);

}  // namespace engine
