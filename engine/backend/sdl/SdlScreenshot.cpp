#include "engine/backend/sdl/SdlScreenshot.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Image.h"

namespace engine {

bool writeSoftwareScreenshot(const std::string& pngPath, float scale) {
    Director* director = Director::getInstance();
    Size design = director->getWinSize();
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
            SdlRenderer renderer(sdl, w, h, design);
            director->drawScene(renderer);
            Image img;
            ok = renderer.readPixels(img.pixels, img.width, img.height) && writePng(pngPath, img);
        }
        SDL_DestroyRenderer(sdl);
    } else {
        logError("screenshot: no software renderer: %s", SDL_GetError());
    }
    SDL_FreeSurface(surface);
    if (!ok) logError("screenshot: cannot write %s", pngPath.c_str());
    return ok;
}

}  // namespace engine
