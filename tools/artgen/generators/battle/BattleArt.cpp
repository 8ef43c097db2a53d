/*
 * Draws the shared pieces of the battle's pictures by stacking layers, where each later layer
 * covers the earlier ones. Some functions return finished canvases, while others hand back a
 * paint, a shape or emitter settings, or draw into the caller's canvas. The larger pieces build on
 * the smaller: the orb uses the halo, the pill button uses the lettering, and the close button is
 * a round button with a cross. The particle textures are white and carry their form in the alpha.
 */
#include "BattleArt.h"

#include <algorithm>
#include <cmath>

#include "artkit/Noise.h"
#include "artkit/Text.h"

namespace battleart {

Canvas haloed(const Canvas& picture, Rgba colour, float sigma, float strength) {
    Canvas out(picture.width(), picture.height());
    out.draw(glow(picture, sigma, colour, strength), 0, 0);
    out.draw(picture, 0, 0);
    return out;
}

// The gradient's centre sits up and to the left of the disc's, like a light from that side. The
// halo widens with the radius: radius 20 gives a sigma of 10.5, so the canvas needs room well
// beyond the 40 pixel disc.
Canvas glowingOrb(int size, float radius, Rgba colour, float inkWidth) {
    Canvas body(size, size);
    float c = size * 0.5f;
    inked(body, circle(c, c, radius),
          radialGradient({c - radius * 0.2f, c - radius * 0.25f}, radius * 1.1f,
                         Gradient({{0.f, hex(0xffffff)}, {0.35f, lighter(colour, 0.55f)}, {1.f, colour}})),
          Ink{hex(0x140c24, 0.85f), inkWidth});
    gloss(body, {c - radius * 0.3f, c - radius * 0.4f}, radius * 0.35f, radius * 0.22f, 0.8f);
    return haloed(body, colour, radius * 0.45f + 1.5f, 1.3f);
}

Canvas lettering(const std::string& text, float size, Rgba top, Rgba bottom, float inkWidth, float tracking) {
    const FontFace& font = defaultFont();
    float w = font.measure(text, size, tracking) + inkWidth * 2 + 16;
    // Height and baseline follow from size and ink: size 40 with ink 8 gives a canvas 66 high and
    // a baseline at 46.
    int cw = static_cast<int>(w), ch = static_cast<int>(size * 1.25f + inkWidth * 2);
    float baseline = size * 0.95f + inkWidth;
    Shape glyphs = font.centredText(text, size, cw * 0.5f, baseline, tracking).shape();
    Canvas c(cw, ch);
    // The ink goes down first and the fill then covers the part of it inside the glyphs, leaving
    // it visible around them.
    c.fill(outline(glyphs, inkWidth * 2), hex(0x140c24));
    c.fill(glyphs, linearGradient({0, baseline - size * 0.8f}, {0, baseline},
                                  Gradient({{0.f, lighter(top, 0.4f)}, {0.45f, top}, {1.f, bottom}})));
    // The gloss band is drawn apart and masked, so that it touches the letters and not the ink or
    // the gaps.
    Canvas shine(cw, ch);
    shine.fill(rect(0, baseline - size * 0.78f, static_cast<float>(cw), size * 0.22f), rgba(1, 1, 1, 0.45f));
    shine.maskWith(glyphs);
    c.draw(shine, 0, 0);
    return c;
}

// The emblem is drawn where its own coordinates put it, so the caller centres it on size / 2. The
// margins are fixed pixels: at size 110 the disc has radius 49 and the inner ring 41.
Canvas roundButton(Rgba colour, const Shape& emblem, Rgba emblemColour, int size) {
    float h = size * 0.5f;
    Canvas c(size, size);
    inked(c, circle(h, h, h - 6), shade(colour, {h - h * 0.3f, h - h * 0.35f}, size * 0.6f),
          Ink{hex(0x140c24), 5.f});
    c.fill(outline(circle(h, h, h - 14), 3.f), faded(lighter(colour, 0.6f), 0.7f));
    inked(c, emblem, solid(emblemColour), kInk);
    gloss(c, {h - h * 0.3f, h - h * 0.42f}, h * 0.4f, h * 0.2f, 0.6f);
    return c;
}

// The shading depends on x alone, and swapping x0 and x1 mirrors it, which drawPlane uses for the
// left wing.
Paint metal(float x0, float x1, Rgba base) {
    return linearGradient({x0, 0}, {x1, 0},
                          Gradient({{0.f, darker(base, 0.45f)},
                                    {0.3f, lighter(base, 0.35f)},
                                    {0.55f, base},
                                    {1.f, darker(base, 0.5f)}}));
}

void jetFlame(Canvas& c, float x, float y, float width, float length, Rgba hot, Rgba outer, int frame,
              unsigned seed) {
    // The length changes with the frame and the seed: a hash of 0.5 gives 0.975 of the nominal
    // length.
    float len = length * (0.8f + 0.35f * hash01(frame, 3, seed));
    Canvas fire(c.width(), c.height());
    // Here w is half the width of the base, so a flame of width 6 is 12 across at y and narrows to
    // a point at y + l.
    auto tongue = [&](float w, float l) {
        Path p;
        p.moveTo(x - w, y)
            .quadTo(x - w * 0.8f, y + l * 0.55f, x, y + l)
            .quadTo(x + w * 0.8f, y + l * 0.55f, x + w, y);
        return p.close().shape();
    };
    fire.fill(tongue(width, len),
              linearGradient({0, y}, {0, y + len}, Gradient({{0.f, outer}, {1.f, faded(outer, 0.f)}})));
    fire.fill(tongue(width * 0.5f, len * 0.6f),
              linearGradient({0, y}, {0, y + len * 0.6f},
                             Gradient({{0.f, hex(0xffffff)}, {1.f, faded(hot, 0.f)}})));
    c.draw(glow(fire, width * 0.6f, outer, 0.8f), 0, 0, BlendMode::Additive);
    c.draw(fire, 0, 0);
}

// The point (cx, cy) lies slightly above mid-height, with 13 k above it and 14 k below; k = 2
// gives a shield 44 by 54.
Shape shieldOutline(float cx, float cy, float k) {
    Path p;
    p.moveTo(cx, cy - 13 * k)
        .lineTo(cx + 11 * k, cy - 8 * k)
        .quadTo(cx + 11 * k, cy + 7 * k, cx, cy + 14 * k)
        .quadTo(cx - 11 * k, cy + 7 * k, cx - 11 * k, cy - 8 * k)
        .close();
    return p.shape();
}

Canvas softDot(int size) {
    Canvas c(size, size);
    float h = size * 0.5f;
    c.fill(circle(h, h, h - 1),
           radialGradient(
               {h, h}, h - 1,
               Gradient({{0.f, rgba(1, 1, 1, 1)}, {0.35f, rgba(1, 1, 1, 0.75f)}, {1.f, rgba(1, 1, 1, 0)}})));
    return c;
}

Canvas sparkle(int size) {
    Canvas c(size, size);
    float h = size * 0.5f;
    c.fill(circle(h, h, h * 0.45f), rgba(1, 1, 1, 0.5f));
    // The blur works on the whole canvas, so it has to run before the star and its core are drawn,
    // which stay sharp.
    gaussianBlur(c, size / 10.f);
    c.fill(star(h, h, h - 1, h * 0.14f, 4), rgba(1, 1, 1, 1));
    c.fill(circle(h, h, h * 0.18f), rgba(1, 1, 1, 1));
    return c;
}

Canvas smokePuff(int size, unsigned seed) {
    Canvas c(size, size);
    float h = size * 0.5f;
    c.fillAll([=](float x, float y) {
        float dx = (x - h) / h, dy = (y - h) / h;
        float d = std::sqrt(dx * dx + dy * dy);
        float n = fractalNoise(x / (size / 5.f), y / (size / 5.f), 4, seed);
        // Without noise the puff is solid out to 0.375 of the half size and gone at the full half
        // size; a noise of 0.5 scales the alpha by 0.725.
        float a = std::clamp((1.f - d) * 1.6f, 0.f, 1.f) * (0.45f + 0.55f * n);
        return rgba(1, 1, 1, std::clamp(a, 0.f, 1.f));
    });
    return c;
}

Canvas flameLick(int size, unsigned seed) {
    Canvas c(size, size);
    float h = size * 0.5f;
    c.fillAll([=](float x, float y) {
        // The narrower x scale and the lighter weight on y make the shape upright: it ends 0.8 h
        // to each side but about 1.2 h up and down, from a centre just below the canvas's.
        float dx = (x - h) / (h * 0.8f), dy = (y - h * 1.1f) / h;
        float d = std::sqrt(dx * dx + dy * dy * 0.7f);
        float wisp = 0.7f + 0.3f * fractalNoise(x / (size / 6.f), y / (size / 6.f), 3, seed);
        float a = std::clamp(1.f - d, 0.f, 1.f);
        // Squaring thins the outer part: halfway out the alpha is 0.25 before the wisps.
        return rgba(1, 1, 1, a * a * wisp);
    });
    return c;
}

ParticleEmitter burst(int count, float life, float speed, ParticleColor start, ParticleColor finish,
                      float startSize, float finishSize, const std::string& texture) {
    ParticleEmitter e;
    e.maxParticles = count;
    e.duration = 0.1f;
    e.particleLifespan = life, e.particleLifespanVariance = life * 0.3f;
    // A spread of 180 degrees either way covers the full circle.
    e.angle = 90.f, e.angleVariance = 180.f;
    e.speed = speed, e.speedVariance = speed * 0.4f;
    e.startParticleSize = startSize, e.startParticleSizeVariance = startSize * 0.3f;
    e.finishParticleSize = finishSize, e.finishParticleSizeVariance = finishSize * 0.3f;
    e.rotationStartVariance = 180.f, e.rotationEndVariance = 180.f;
    e.startColor = start;
    e.startColorVariance = {0.05f, 0.1f, 0.05f, 0.1f};
    e.finishColor = finish;
    e.blendFuncSource = kBlendSrcAlpha, e.blendFuncDestination = kBlendOne;
    e.textureFileName = texture;
    // The rate matches the 0.1 s duration, so 20 particles leave at 200 per second; a caller who
    // changes one must change the other.
    e.emissionRate = count / 0.1f;
    return e;
}

Canvas pillButton(const std::string& word, Rgba colour, int w, int h, const Ink& ink) {
    Canvas c(w, h);
    inked(c, roundedRect(6, 6, w - 12.f, h - 12.f, h * 0.42f), shade(colour, {w * 0.35f, 24}, w * 0.7f), ink);
    c.fill(roundedRect(h * 0.23f, 14, w - h * 0.46f, 18, 9), rgba(1, 1, 1, 0.33f));
    // The text size follows the height alone, so w must leave room for the word.
    Canvas text = lettering(word, h * 0.46f, hex(0xffffff), lighter(colour, 0.58f), 6.f);
    c.draw(text, (w - text.width()) / 2, (h - text.height()) / 2 + 2);
    return c;
}

Canvas closeButton(int size) {
    const float h = size * 0.5f;
    const float arm = size * 0.1625f;
    const float width = size * 0.1f;
    // Joining the bars into one shape makes the ink run around the cross and not through its
    // middle. At size 110 each bar reaches 17.875 from the centre on both axes and is 11 thick.
    Shape cross = united(
        {line(h - arm, h - arm, h + arm, h + arm, width), line(h + arm, h - arm, h - arm, h + arm, width)});
    return roundButton(hex(0xe83a3a), cross, hex(0xffffff), size);
}

}  // namespace battleart
