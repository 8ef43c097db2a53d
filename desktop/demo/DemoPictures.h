#pragma once

#include <string>

#include "engine/base/Types.h"

namespace engine {
class Texture2D;
}

// The demos' pictures, drawn in code and kept in the texture cache under `key` (nothing binary
// is hand-made). Each returns the cached texture when the key is already there.

// A soft round light: white in the middle, `tint` towards its transparent edge.
engine::Texture2D* demoOrb(const std::string& key, int size, const engine::Color3B& tint);
// The digits 0 to 9 in the text font, one per cell of cellW x cellH, left to right.
engine::Texture2D* demoDigits(const std::string& key, int cellW, int cellH, const engine::Color4B& color,
                              const engine::Color4B& outline);
// A rounded box with a border: panels, buttons, bars.
engine::Texture2D* demoBox(const std::string& key, int w, int h, int radius, const engine::Color4B& fill,
                           const engine::Color4B& border, int borderWidth);
// A filled ellipse with a soft rim and a lighter top: the parts of the demo armature.
engine::Texture2D* demoEllipse(const std::string& key, int w, int h, const engine::Color3B& color);
// Registers the whole texture as a sprite frame of the same name.
void demoFrame(engine::Texture2D* texture);
