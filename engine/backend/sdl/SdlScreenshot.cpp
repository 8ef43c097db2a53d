/*
 * Draws the director's current scene into a memory surface through a temporary software renderer,
 * reads the pixels back into an Image and, in the second function, writes that as a PNG.
 */
#include "engine/backend/sdl/SdlScreenshot.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace engine {

bool renderSoftwareImage(Image& out, float scale) {
    Director* director = Director::getInstance();
    Size design = director->getWinSize();
    // Rounded, and at least one pixel: 720 x 0.5 gives 360, while a tiny scale still gives a valid
    // size.
    int w = std::max(1, static_cast<int>(std::lround(design.width * scale)));
    int h = std::max(1, static_cast<int>(std::lround(design.height * scale)));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        logError("screenshot: cannot create a surface: %s", SDL_GetError());
        return false;
    }
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    bool ok = false;
    if (sdl) {
        {
            // Scoped so that this wrapper is destroyed before the SDL renderer it draws through,
            // which in turn goes before its surface.
            SdlRenderer renderer(sdl, w, h, design);
            renderer.setTargetSurface(surface);
            director->drawScene(renderer);
            ok = renderer.readPixels(out.pixels, out.width, out.height);
        }
        SDL_DestroyRenderer(sdl);
    } else {
        logError("screenshot: no software renderer: %s", SDL_GetError());
    }
    SDL_FreeSurface(surface);
    return ok;
}

bool writeSoftwareScreenshot(const std::string& pngPath, float scale) {
    Image img;
    if (renderSoftwareImage(img, scale) && writePng(pngPath, img)) return true;
    logError("screenshot: cannot write %s", pngPath.c_str());
    return false;
}

}  // namespace engine
