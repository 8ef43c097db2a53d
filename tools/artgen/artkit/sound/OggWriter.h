#pragma once

#include <string>

#include "Signal.h"

namespace artkit {

// Ogg Vorbis at kSampleRate; quality is the encoder's VBR scale (-0.1 .. 1; 0.2 is about
// 96 kbps for stereo music). Samples are clamped to [-1, 1].
bool writeOgg(const Stereo& sound, const std::string& path, float quality = 0.2f);
bool writeOgg(const Signal& mono, const std::string& path, float quality = 0.3f);

}  // namespace artkit
