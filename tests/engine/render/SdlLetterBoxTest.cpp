#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/backend/sdl/SdlRenderer.h"

// A 300 x 100 output showing a 100 x 100 design area: black bars at the sides, the design area
// drawn in the middle only, design points scaled into it.
TEST(SdlLetterBoxTest, TheDesignAreaIsDrawnBetweenBlackBars) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 300, 100, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        engine::SdlRenderer renderer(sdl, 300, 100, engine::Size(100, 100));
        renderer.setOutputArea(SDL_Rect{100, 0, 100, 100});
        renderer.beginFrame(engine::Color4B(0, 0, 255, 255));
        // A red square over the design area's left half.
        engine::Vertex v[4] = {{{0, 0}, {255, 0, 0, 255}, {}},
                               {{50, 0}, {255, 0, 0, 255}, {}},
                               {{50, 100}, {255, 0, 0, 255}, {}},
                               {{0, 100}, {255, 0, 0, 255}, {}}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        renderer.drawTriangles(nullptr, v, 4, idx, 6, engine::BlendFunc::alphaBlend());
        renderer.endFrame();
    }
    const auto* px = static_cast<const std::uint8_t*>(surface->pixels);
    auto colourAt = [&](int x, int y) {
        const std::uint8_t* p = px + y * surface->pitch + x * 4;
        return (p[0] << 16) | (p[1] << 8) | p[2];
    };
    struct Case {
        int x;
        int colour;
    };
    const Case cases[] = {{5, 0x000000},   {95, 0x000000},  {110, 0xff0000}, {145, 0xff0000},
                          {155, 0x0000ff}, {195, 0x0000ff}, {205, 0x000000}, {295, 0x000000}};
    for (const Case& c : cases) EXPECT_EQ(colourAt(c.x, 50), c.colour) << c.x;
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
