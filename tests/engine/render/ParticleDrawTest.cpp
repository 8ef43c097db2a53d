// The software backend draws particles as one copy each instead of textured triangles, or blends
// them straight into its target surface: the picture must stay the one the triangles draw.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace engine;

constexpr int kSide = 200;
constexpr Color4B kBackground(20, 30, 60, 255);
constexpr int kClose = 40;

int channelGap(const std::vector<std::uint8_t>& a, int ax, int ay, const std::vector<std::uint8_t>& b, int bx,
               int by) {
    const std::uint8_t* p = &a[static_cast<std::size_t>(ay * kSide + ax) * 4];
    const std::uint8_t* q = &b[static_cast<std::size_t>(by * kSide + bx) * 4];
    return std::max({std::abs(p[0] - q[0]), std::abs(p[1] - q[1]), std::abs(p[2] - q[2])});
}

// How far the pixel (x, y) of `a` is from the closest of the 3 x 3 pixels around (x, y) in `b`.
int closest(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int x, int y) {
    int best = 255;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) best = std::min(best, channelGap(a, x, y, b, x + dx, y + dy));
    return best;
}

bool differsFromBackground(const std::vector<std::uint8_t>& rgba, int x, int y) {
    const std::uint8_t* p = &rgba[static_cast<std::size_t>(y * kSide + x) * 4];
    return p[0] != kBackground.r || p[1] != kBackground.g || p[2] != kBackground.b;
}

// A square whose quarters differ (red, green, blue, white) and whose border fades out, so that a
// wrong turn, flip or place shows.
RefPtr<Texture2D> quarters() {
    Image img;
    img.width = img.height = 32;
    img.pixels.resize(32 * 32 * 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            std::uint8_t* p = &img.pixels[static_cast<std::size_t>(y * 32 + x) * 4];
            const int quarter = (y < 16 ? 0 : 2) + (x < 16 ? 0 : 1);
            p[0] = quarter == 0 || quarter == 3 ? 255 : 0;
            p[1] = quarter == 1 || quarter == 3 ? 255 : 0;
            p[2] = quarter == 2 || quarter == 3 ? 255 : 0;
            const int border = std::min(std::min(x, 31 - x), std::min(y, 31 - y));
            p[3] = static_cast<std::uint8_t>(std::min(255, 64 + border * 48));
        }
    return RefPtr<Texture2D>(Texture2D::createWithImage(img));
}

// A software renderer on its own surface.
struct Canvas {
    explicit Canvas(bool onSurface = false) {
        renderer = std::make_unique<SdlRenderer>(sdl, kSide, kSide, Size(kSide, kSide));
        if (onSurface) renderer->setTargetSurface(surface);
        renderer->beginFrame(kBackground);
    }
    ~Canvas() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    std::vector<std::uint8_t> pixels() {
        renderer->endFrame();
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        renderer->readPixels(rgba, w, h);
        return rgba;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<SdlRenderer> renderer;
};

// How far apart two pictures of the same particles are. The rasteriser and the blitters may put
// an edge one pixel apart and fade borders differently: each pixel is matched with the closest of
// its neighbours in the other picture, and nearly all must match closely.
void expectSamePicture(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    ASSERT_EQ(a.size(), b.size());
    int lit = 0, off = 0;
    double sum = 0.0;
    for (int y = 1; y < kSide - 1; ++y)
        for (int x = 1; x < kSide - 1; ++x) {
            const int gap = std::min(closest(a, b, x, y), closest(b, a, x, y));
            sum += gap;
            if (gap > kClose) ++off;
            if (differsFromBackground(a, x, y)) ++lit;
        }
    const int inside = (kSide - 2) * (kSide - 2);
    EXPECT_GT(lit, inside / 3);  // the particles cover a good share of the picture
    EXPECT_LT(off, lit / 100);
    EXPECT_LT(sum / inside, 2.0);
}

// Unrotated and turned particles of several sizes and tints, overlapping, under a parent that
// moves and scales them, blended as the particle files ask (normal and additive), some reaching
// past the edges of the picture.
TEST(ParticleDrawTest, CopiesAndSurfaceBlendsDrawTheSamePictureAsTriangles) {
    RefPtr<Texture2D> texture = quarters();
    const Rect source(0, 0, 32, 32);
    std::vector<ParticleQuad> quads;
    for (int i = 0; i < 24; ++i) {
        const float rotation = i % 3 == 0 ? 0.f : static_cast<float>(i * 37 % 360);
        quads.push_back(
            {Vec2(12.f + 19.f * (i % 6), 10.f + 26.f * (i / 6)), 10.f + 4.f * (i % 5), rotation,
             Color4B(255, static_cast<std::uint8_t>(120 + i * 5), static_cast<std::uint8_t>(255 - i * 8),
                     static_cast<std::uint8_t>(i % 4 == 0 ? 255 : 160))});
    }
    quads.push_back({Vec2(-4.f, 60.f), 30.f, 0.f, Color4B(255, 255, 255, 200)});
    quads.push_back({Vec2(118.f, 100.f), 40.f, 0.f, Color4B(200, 255, 255, 255)});
    quads.push_back({Vec2(60.f, 60.f), 36.f, 0.f, Color4B(255, 255, 255, 0)});  // spent
    const AffineTransform parent{1.6f, 0.f, 0.f, 1.6f, 10.f, 30.f};
    for (const BlendFunc& blend : {BlendFunc::alphaBlend(), BlendFunc::additive()}) {
        for (bool smooth : {false, true}) {
            texture->setAntiAlias(smooth);
            Canvas triangles, copies, surface(true);
            const int count = static_cast<int>(quads.size());
            triangles.renderer->Renderer::drawParticles(texture.get(), source, quads.data(), count, parent,
                                                        blend);
            copies.renderer->drawParticles(texture.get(), source, quads.data(), count, parent, blend);
            surface.renderer->drawParticles(texture.get(), source, quads.data(), count, parent, blend);
            const std::vector<std::uint8_t> a = triangles.pixels();
            SCOPED_TRACE(testing::Message()
                         << "additive " << (blend.dst == BlendFunc::ONE) << " smooth " << smooth);
            {
                SCOPED_TRACE("copies");
                expectSamePicture(a, copies.pixels());
            }
            {
                SCOPED_TRACE("on the surface");
                expectSamePicture(a, surface.pixels());
            }
        }
    }
}

// Scaled sprites (the clouds of a battle) go on the surface too: the picture stays SDL's copy.
TEST(ParticleDrawTest, ScaledSpritesOnTheSurfaceDrawTheSamePictureAsSdlsCopies) {
    RefPtr<Texture2D> texture = quarters();
    const Rect source(0, 0, 32, 32);
    for (const BlendFunc& blend : {BlendFunc::alphaBlend(), BlendFunc::additive()}) {
        for (bool smooth : {false, true}) {
            texture->setAntiAlias(smooth);
            Canvas copies, surface(true);
            for (Canvas* canvas : {&copies, &surface}) {
                for (int i = 0; i < 12; ++i) {
                    const float scale = 0.7f + 0.45f * static_cast<float>(i);
                    const AffineTransform m{scale,
                                            0.f,
                                            0.f,
                                            scale * (i % 2 == 0 ? 1.f : 1.3f),
                                            -20.f + 17.f * static_cast<float>(i),
                                            -10.f + 13.f * static_cast<float>(i)};
                    const Color4B tint(255, static_cast<std::uint8_t>(250 - 15 * i), 200,
                                       static_cast<std::uint8_t>(120 + 11 * i));
                    canvas->renderer->drawTexture(texture.get(), source, Size(32, 32), m, tint, blend, false,
                                                  false);
                }
            }
            SCOPED_TRACE(testing::Message()
                         << "additive " << (blend.dst == BlendFunc::ONE) << " smooth " << smooth);
            expectSamePicture(copies.pixels(), surface.pixels());
        }
    }
}

// A scissor clip holds for particles blended on the surface too.
TEST(ParticleDrawTest, SurfaceBlendsStayInsideTheClip) {
    RefPtr<Texture2D> texture = quarters();
    Canvas surface(true);
    ClipRequest clip;
    clip.rectangular = true;
    clip.stencilBounds = Rect(50, 50, 100, 100);
    surface.renderer->pushClip(clip);
    const ParticleQuad big{Vec2(100.f, 100.f), 190.f, 0.f, Color4B(255, 255, 255, 255)};
    surface.renderer->drawParticles(texture.get(), Rect(0, 0, 32, 32), &big, 1, AffineTransform::identity(),
                                    BlendFunc::alphaBlend());
    surface.renderer->popClip();
    const std::vector<std::uint8_t> rgba = surface.pixels();
    int outside = 0, inside = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const bool in = x >= 50 && x < 150 && y >= 50 && y < 150;
            if (differsFromBackground(rgba, x, y)) ++(in ? inside : outside);
        }
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(inside, 100 * 100);
}

}  // namespace
