#pragma once

#include <string>

#include "artkit/Cartoon.h"
#include "artkit/Filters.h"
#include "artkit/ParticlePlist.h"

// Drawing pieces the battle's pictures share: the ink, glowing shots, metal, jet flames and the
// soft particle textures.
namespace battleart {

using namespace artkit;

constexpr float kPi = 3.14159265f;
constexpr float kTwoPi = 6.2831853f;

// The battle's ink: darker and a little thinner than the splash's, so small sprites stay crisp.
const Ink kInk{hex(0x140c24), 3.5f};
const Ink kThinInk{hex(0x140c24), 2.f};

// The picture with a soft halo of one colour behind it (the halo stays inside the canvas).
Canvas haloed(const Canvas& picture, Rgba colour, float sigma, float strength = 1.f);

// A glowing round shot: a white-hot centre fading to the colour, an ink rim, a halo.
Canvas glowingOrb(int size, float radius, Rgba colour, float inkWidth = 2.f);

// Brushed metal running along x from dark to light to dark.
Paint metal(float x0, float x1, Rgba base);

// A jet flame pointing down from (x, y), flickering with the frame number.
void jetFlame(Canvas& c, float x, float y, float width, float length, Rgba hot, Rgba outer, int frame,
              unsigned seed);

// A heater shield centred on (cx, cy); `size` 1 is 22 wide and 27 tall.
Shape shieldOutline(float cx, float cy, float size);

// Soft round dot, a four-pointed sparkle, a smoky puff and a flame lick for particles: white, so
// the emitter's colours tint them.
Canvas softDot(int size);
Canvas sparkle(int size);
Canvas smokePuff(int size, unsigned seed);
Canvas flameLick(int size, unsigned seed);

// A round button: a glossy disc of `size` pixels in the colour, with an emblem on it.
Canvas roundButton(Rgba colour, const Shape& emblem, Rgba emblemColour, int size = 110);

// A wide glossy pill button of w x h pixels with its word on it, inked in `ink`.
Canvas pillButton(const std::string& word, Rgba colour, int w, int h, const Ink& ink);
// The red round close button with a white cross.
Canvas closeButton(int size);

// Bold lettering: a gradient fill from top to bottom colour inside a thick ink line, a lighter
// inner rim and a gloss band; the canvas fits the text.
Canvas lettering(const std::string& text, float size, Rgba top, Rgba bottom, float inkWidth = 8.f,
                 float tracking = 2.f);

// A burning emitter of `count` particles from one point; the caller tunes it further.
ParticleEmitter burst(int count, float life, float speed, ParticleColor start, ParticleColor finish,
                      float startSize, float finishSize, const std::string& texture);

}  // namespace battleart
