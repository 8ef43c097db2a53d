// Large soft particles, as a plane's trail draws them, through the software backend: the
// triangles every backend can take, the per-particle copies through SDL, and the blends straight
// into the target surface the software backend uses when it has its surface (screenshots).
// Argument: 0 unrotated, 1 every particle turned.
#include <benchmark/benchmark.h>

#include <vector>

#include "SoftwareTarget.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace engine;

constexpr int kParticles = 16;
// Base size only: trail() scales it by 0.6 for the first particle up to 1.35 for the last, so the
// quads run from 156 to 351.
constexpr float kParticleSize = 260.f;

// A white disc whose alpha falls with the square of the distance from the centre. Only alpha
// varies, so the tint of each quad sets the colour. The RefPtr keeps the texture alive for the
// caller.
RefPtr<Texture2D> glow() {
    Image img;
    img.width = img.height = 128;
    img.pixels.assign(128 * 128 * 4, 255);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            // 63.5 is the middle of pixels 0 to 127, which makes the disc symmetric. In the corner
            // (0, 0) the squared distance is about 1.97, so the fall would be negative; the clamp
            // to 0 keeps the conversion to a byte in range.
            const float dx = (x - 63.5f) / 64.f, dy = (y - 63.5f) / 64.f;
            const float fall = std::max(0.f, 1.f - (dx * dx + dy * dy));
            img.pixels[static_cast<std::size_t>(y * 128 + x) * 4 + 3] =
                static_cast<std::uint8_t>(255.f * fall);
        }
    RefPtr<Texture2D> texture(Texture2D::createWithImage(img));
    texture->setAntiAlias(true);
    return texture;
}

std::vector<ParticleQuad> trail(bool turned) {
    std::vector<ParticleQuad> quads;
    // The quads overlap heavily: x repeats over 360 to 390 while y climbs by 30 from 300 to 750.
    // When turned, the rotations run from 5 to 260; the added 5 keeps the first particle from
    // staying at 0.
    for (int i = 0; i < kParticles; ++i)
        quads.push_back({Vec2(360.f + 10.f * (i % 4), 300.f + 30.f * i), kParticleSize * (0.6f + 0.05f * i),
                         turned ? 17.f * i + 5.f : 0.f, Color4B(255, 200, 120, 200)});
    return quads;
}

// The frame loop shared by the three variants, which differ only in the draw call and in whether
// the renderer gets the surface. Texture and quads are made before timing; beginFrame and endFrame
// are inside it, so their cost is part of every result.
template <typename Draw>
void drawTrail(benchmark::State& state, Draw draw, bool onSurface = false) {
    // Declared first so that it is destroyed last: the renderer below uses its SDL renderer and,
    // with onSurface, its surface.
    SoftwareTarget target;
    SdlRenderer renderer(target.renderer, 720, 1280, Size(720, 1280));
    if (onSurface) renderer.setTargetSurface(target.surface);
    RefPtr<Texture2D> texture = glow();
    const std::vector<ParticleQuad> quads = trail(state.range(0) != 0);
    for (auto _ : state) {
        renderer.beginFrame(Color4B(0, 0, 0, 255));
        draw(renderer, texture.get(), quads);
        renderer.endFrame();
    }
}

void BM_ParticlesAsTriangles(benchmark::State& state) {
    drawTrail(state, [](SdlRenderer& r, Texture2D* t, const std::vector<ParticleQuad>& q) {
        // The qualified name bypasses virtual dispatch and runs the base class version, even
        // though r is an SdlRenderer. Without "Renderer::" this would measure the same path as
        // BM_ParticlesAsCopies.
        r.Renderer::drawParticles(t, Rect(0, 0, 128, 128), q.data(), kParticles, AffineTransform::identity(),
                                  BlendFunc::additive());
    });
}
void BM_ParticlesAsCopies(benchmark::State& state) {
    // Same arguments as the triangle variant, but through SdlRenderer's own drawParticles, with no
    // target surface set.
    drawTrail(state, [](SdlRenderer& r, Texture2D* t, const std::vector<ParticleQuad>& q) {
        r.drawParticles(t, Rect(0, 0, 128, 128), q.data(), kParticles, AffineTransform::identity(),
                        BlendFunc::additive());
    });
}

// The draw call is that of BM_ParticlesAsCopies; the final true, which hands the surface to the
// renderer, is the whole difference.
void BM_ParticlesOnSurface(benchmark::State& state) {
    drawTrail(
        state,
        [](SdlRenderer& r, Texture2D* t, const std::vector<ParticleQuad>& q) {
            r.drawParticles(t, Rect(0, 0, 128, 128), q.data(), kParticles, AffineTransform::identity(),
                            BlendFunc::additive());
        },
        true);
}

}  // namespace

BENCHMARK(BM_ParticlesAsTriangles)->ArgName("turned")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParticlesAsCopies)->ArgName("turned")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParticlesOnSurface)->ArgName("turned")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
