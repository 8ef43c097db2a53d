/*
 * Checks that nested rectangular clips limit drawing to their intersection and that popping one
 * brings back the one around it. Each test pushes clips, floods the whole surface with red over a
 * black frame, then samples single pixels to see where the red got through. Red stays once drawn,
 * so a later check also sees the earlier fills.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/backend/sdl/SdlRenderer.h"

namespace {

// Renders into a 100 x 100 surface whose pixels are design points.
class SdlScissorClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ABGR8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<engine::SdlRenderer>(sdl, 100, 100, engine::Size(100, 100));
        renderer->beginFrame(engine::Color4B(0, 0, 0, 255));
    }
    void TearDown() override {
        // The renderer works through sdl, and sdl draws into surface, so they are released in the
        // reverse order of their creation.
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    void fillEverything() {
        engine::Vertex v[4] = {{{0, 0}, {255, 0, 0, 255}, {}},
                               {{100, 0}, {255, 0, 0, 255}, {}},
                               {{100, 100}, {255, 0, 0, 255}, {}},
                               {{0, 100}, {255, 0, 0, 255}, {}}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        renderer->drawTriangles(nullptr, v, 4, idx, 6, engine::BlendFunc::alphaBlend());
    }
    // Red at the design point (x, y)? (Reading pixels leaves the clip levels in place.)
    bool redAt(int x, int y) {
        std::vector<std::uint8_t> px;
        int w = 0, h = 0;
        renderer->readPixels(px, w, h);
        // Rows are stored from the top while design y grows upwards, so y = 45 reads row 54 of
        // 100.
        return px[static_cast<std::size_t>((h - 1 - y) * w + x) * 4] == 255;
    }
    static engine::ClipRequest rect(float x, float y, float w, float h) {
        engine::ClipRequest r;
        r.stencilBounds = engine::Rect(x, y, w, h);
        r.rectangular = true;
        return r;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<engine::SdlRenderer> renderer;
};

TEST_F(SdlScissorClipTest, NestedRectangularClipsIntersectAndPopBack) {
    renderer->pushClip(rect(10, 10, 50, 50));
    // The clips span 10 to 60 and 40 to 90 on both axes, so only 40 to 60 may turn red.
    renderer->pushClip(rect(40, 40, 50, 50));
    fillEverything();
    renderer->popClip();
    EXPECT_TRUE(redAt(45, 45));
    EXPECT_FALSE(redAt(20, 20));
    EXPECT_FALSE(redAt(70, 70));

    fillEverything();  // the outer clip holds again
    renderer->popClip();
    EXPECT_TRUE(redAt(20, 20));
    EXPECT_FALSE(redAt(5, 5));
    fillEverything();  // no clip at all
    EXPECT_TRUE(redAt(5, 5));
}

TEST_F(SdlScissorClipTest, DisjointClipsDrawNothing) {
    renderer->pushClip(rect(0, 0, 20, 20));
    // The intersection is empty and must block everything, not count as having no clip; each
    // sample lies inside one of the two rectangles.
    renderer->pushClip(rect(50, 50, 20, 20));
    fillEverything();
    renderer->popClip();
    renderer->popClip();
    EXPECT_FALSE(redAt(10, 10));
    EXPECT_FALSE(redAt(60, 60));
}

}  // namespace
