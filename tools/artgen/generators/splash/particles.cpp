// The splash's particle effects and their textures: the braziers' flames, the embers in the
// watcher's eyes, and the sparks and motes drifting up from the bottom of the screen.
#include <algorithm>
#include <cmath>

#include "artkit/Filters.h"
#include "artkit/Noise.h"
#include "artkit/Path.h"
#include "artkit/Save.h"

using namespace artkit;

namespace {

// Ends in a slash because main appends each file name to it directly.
const std::string kDir = "particla/FristParticla/";
// Each texture name is used twice: main saves the picture under kDir plus this name, and the
// emitters store the bare name in textureFileName. Sharing the constant keeps the two in step when
// a picture is renamed.
const char* kFireTexture = "huo.png";
const char* kStarTexture = "lizi_star.png";
const char* kDotTexture = "lizi_dot.png";

// The picture is white throughout and only its alpha varies, so the flame's colours come from the
// emitter settings in flames.
Canvas fireTexture() {
    Canvas c(64, 64);
    c.fillAll([](float x, float y) {
        // Distances are in units of 30 px around (32, 34), so d reaches 1 at x 2 and 62 and at y 4
        // and 64. The alpha is therefore 0 along the picture's edges and no square border shows
        // around a particle.
        float dx = (x - 32.f) / 30.f, dy = (y - 34.f) / 30.f;
        float d = std::sqrt(dx * dx + dy * dy);
        float wisp = 0.75f + 0.25f * fractalNoise(x / 9.f, y / 9.f, 3, 41);
        // The clamp must come before the squaring below. At the corner (0, 0) d is about 1.56, and
        // the square of the unclamped -0.56 would give the corner an alpha factor of about 0.31.
        float a = std::clamp(1.f - d, 0.f, 1.f);
        return rgba(1.f, 1.f, 1.f, a * a * wisp);
    });
    return c;
}

Canvas starTexture() {
    Canvas c(32, 32);
    c.fill(circle(16, 16, 7), rgba(1, 1, 1, 0.6f));
    // The blur works on the whole canvas, so it runs while only the soft disc is there; the star
    // and core drawn afterwards keep their sharp edges.
    gaussianBlur(c, 3.f);
    c.fill(star(16, 16, 15, 2.2f, 4), rgba(1, 1, 1, 1));
    c.fill(circle(16, 16, 3), rgba(1, 1, 1, 1));
    return c;
}

Canvas dotTexture() {
    Canvas c(32, 32);
    // The gradient's radius equals the circle's, so the alpha has fallen to 0 at the rim and the
    // dot has no visible edge. The stop at 0.4 lies 5.6 px from the centre.
    c.fill(circle(16, 16, 14),
           radialGradient(
               {16, 16}, 14,
               Gradient({{0.f, rgba(1, 1, 1, 1)}, {0.4f, rgba(1, 1, 1, 0.7f)}, {1.f, rgba(1, 1, 1, 0)}})));
    return c;
}

ParticleEmitter flames() {
    ParticleEmitter e;
    // Matches the emission below: 100 particles a second living 0.8 s on average keep about 80
    // alive. Change the rate, the lifespan and this limit together.
    e.maxParticles = 80;
    e.particleLifespan = 0.8f, e.particleLifespanVariance = 0.3f;
    e.angle = 90.f, e.angleVariance = 12.f;
    e.speed = 150.f, e.speedVariance = 40.f;
    // Positive, so it acts along the 90 degree launch direction and speeds the flames up: over 0.8
    // s it adds 24 to the starting 150.
    e.gravityy = 30.f;
    e.startParticleSize = 56.f, e.startParticleSizeVariance = 16.f;
    e.finishParticleSize = 16.f, e.finishParticleSizeVariance = 6.f;
    e.rotationStartVariance = 180.f, e.rotationEndVariance = 180.f;
    e.startColor = {1.f, 0.62f, 0.2f, 0.85f}, e.startColorVariance = {0.f, 0.1f, 0.05f, 0.1f};
    // Alpha ends at 0, so a particle has faded out by the time its life is over instead of
    // vanishing abruptly.
    e.finishColor = {0.9f, 0.15f, 0.05f, 0.f};
    e.sourcePositionVariancex = 16.f, e.sourcePositionVariancey = 4.f;
    // Additive blending: overlapping particles sum up, which makes the dense base of the flame the
    // brightest part.
    e.blendFuncSource = kBlendSrcAlpha, e.blendFuncDestination = kBlendOne;
    e.textureFileName = kFireTexture;
    e.emissionRate = 100.f;
    return e;
}

// Embers rising out of one eye, drifting outwards (-1 left eye, 1 right eye).
ParticleEmitter eyeEmbers(float side) {
    ParticleEmitter e;
    // Slightly above the 27 particles that 45 a second living 0.6 s on average keep alive.
    e.maxParticles = 30;
    e.particleLifespan = 0.6f, e.particleLifespanVariance = 0.2f;
    // Gives 78 degrees for side 1 and 102 for side -1. The variance is wider than this lean, so
    // only the average drifts outwards; for side 1 the launch angles run from 38 to 118.
    e.angle = 90.f - side * 12.f, e.angleVariance = 40.f;
    e.speed = 18.f, e.speedVariance = 8.f;
    e.startParticleSize = 26.f, e.startParticleSizeVariance = 8.f;
    e.finishParticleSize = 6.f;
    e.startColor = {1.f, 0.25f, 0.1f, 0.8f}, e.startColorVariance = {0.f, 0.1f, 0.f, 0.1f};
    e.finishColor = {1.f, 0.1f, 0.05f, 0.f};
    e.sourcePositionVariancex = 8.f, e.sourcePositionVariancey = 3.f;
    e.blendFuncSource = kBlendSrcAlpha, e.blendFuncDestination = kBlendOne;
    e.textureFileName = kDotTexture;
    e.emissionRate = 45.f;
    return e;
}

// Long-lived lights drifting up across the screen.
ParticleEmitter drift(float angle, float speed, float life, float size, ParticleColor start,
                      ParticleColor finish, float spreadX, float spreadY, const char* texture, int count) {
    ParticleEmitter e;
    e.maxParticles = count;
    // The variances here scale with their base values, so a caller tunes one number: a life of 7 s
    // varies by 1.75 s, from 5.25 to 8.75.
    e.particleLifespan = life, e.particleLifespanVariance = life * 0.25f;
    e.angle = angle, e.angleVariance = 22.f;
    e.speed = speed, e.speedVariance = speed * 0.4f;
    // A size of 14 starts between 5.6 and 22.4, and by the next line ends between 1.4 and 7, so
    // neither range reaches zero.
    e.startParticleSize = size, e.startParticleSizeVariance = size * 0.6f;
    e.finishParticleSize = size * 0.3f, e.finishParticleSizeVariance = size * 0.2f;
    e.rotationStartVariance = 90.f, e.rotationEnd = 180.f, e.rotationEndVariance = 90.f;
    e.startColor = start, e.startColorVariance = {0.05f, 0.05f, 0.05f, 0.15f};
    e.finishColor = finish;
    e.sourcePositionVariancex = spreadX, e.sourcePositionVariancey = spreadY;
    e.blendFuncSource = kBlendSrcAlpha, e.blendFuncDestination = kBlendOne;
    e.textureFileName = texture;
    // Emits just enough to hold the population at count: 30 particles living 7 s need about 4.3 a
    // second. The life must not be zero.
    e.emissionRate = count / life;
    return e;
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        savePng(out, kDir + kFireTexture, fireTexture());
        savePng(out, kDir + kStarTexture, starTexture());
        savePng(out, kDir + kDotTexture, dotTexture());
        saveParticles(out, kDir + "huo.plist", flames());
        saveParticles(out, kDir + "test2yanjingyou.plist", eyeEmbers(1.f));
        saveParticles(out, kDir + "test2yanjingzuo.plist", eyeEmbers(-1.f));
        // From beyond the right edge, golden sparks floating up and in.
        saveParticles(out, kDir + "testlizi01.plist",
                      drift(150.f, 70.f, 7.f, 14.f, {1.f, 0.85f, 0.4f, 0.9f}, {1.f, 0.6f, 0.2f, 0.f}, 20.f,
                            120.f, kStarTexture, 30));
        // From below the bottom edge: warm motes, blue magic, and a wide band of embers.
        saveParticles(out, kDir + "testlizi02.plist",
                      drift(90.f, 55.f, 8.f, 16.f, {1.f, 0.9f, 0.7f, 0.8f}, {1.f, 0.5f, 0.3f, 0.f}, 140.f,
                            0.f, kDotTexture, 30));
        // Leans 5 degrees past vertical, and with 25 particles over 9 s it is the sparsest of the
        // four drifts, at about 2.8 a second.
        saveParticles(out, kDir + "testlizi03.plist",
                      drift(95.f, 45.f, 9.f, 14.f, {0.5f, 0.8f, 1.f, 0.8f}, {0.7f, 0.5f, 1.f, 0.f}, 140.f,
                            0.f, kStarTexture, 25));
        // The densest drift: 60 particles over 6 s make 10 a second, spread up to 260 to either
        // side of the source.
        saveParticles(out, kDir + "testlizi04.plist",
                      drift(90.f, 80.f, 6.f, 10.f, {1.f, 0.7f, 0.25f, 1.f}, {1.f, 0.3f, 0.1f, 0.f}, 260.f,
                            0.f, kDotTexture, 60));
    });
}
