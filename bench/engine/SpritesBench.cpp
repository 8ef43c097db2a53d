// Frame costs of many sprites: the update of their actions (no drawing), our draw with the
// software backend, and the same pictures drawn with bare SDL calls on the same renderer.

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "SoftwareTarget.h"
#include "engine/actions/Actions.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60.f;

// The caller has to hold the returned texture in a RefPtr, as the benchmarks below do, to keep it
// for the whole run.
Texture2D* sprite16() {
    Image img;
    img.width = img.height = 16;
    img.pixels.resize(16 * 16 * 4);
    for (int i = 0; i < 16 * 16; ++i) {
        // The cast wraps at 256, so i = 37 gives 259 - 256 = 3. The colours differ from pixel to
        // pixel, and the first column is fully transparent, so the picture has both alpha
        // extremes.
        img.pixels[i * 4 + 0] = static_cast<uint8_t>(i * 7);
        img.pixels[i * 4 + 1] = static_cast<uint8_t>(255 - i);
        img.pixels[i * 4 + 2] = 180;
        img.pixels[i * 4 + 3] = (i % 16 == 0) ? 0 : 255;
    }
    return Texture2D::createWithImage(img);
}

struct Placement {
    float x, y, angle;
};

// The same N placements for every benchmark: a quarter of them rotated.
std::vector<Placement> placements(int n) {
    std::vector<Placement> out;
    // x stays within 10 to 709 and y within 10 to 1269; i = 4 gives (158, 374) turned by 4. The
    // angle is i % 360, so i = 0 and i = 360 get 0 and are drawn unrotated.
    for (int i = 0; i < n; ++i)
        out.push_back({static_cast<float>((i * 37) % 700 + 10), static_cast<float>((i * 91) % 1260 + 10),
                       (i % 4 == 0) ? static_cast<float>(i % 360) : 0.f});
    return out;
}

// Starts from a reset director and leaves the scene running with one frame done. Without actions
// nothing in it changes from frame to frame, which is what the draw benchmark needs.
Scene* spriteScene(Texture2D* tex, const std::vector<Placement>& where, bool withActions) {
    Director* d = Director::getInstance();
    d->reset();
    d->setFixedStep(true);
    Scene* scene = Scene::create();
    for (const Placement& p : where) {
        Sprite* s = Sprite::createWithTexture(tex);
        s->setPosition(p.x, p.y);
        s->setRotation(p.angle);
        if (withActions) {
            // Each of the three sequences ends where it began (offset 0, scale 1, opacity 255), so
            // they can repeat for any number of iterations without sprites drifting away. Their
            // periods of 2, 1 and 1.4 seconds differ, so the actions do not all change over
            // together.
            s->runAction(RepeatForever::create(
                Sequence::create(MoveBy::create(1.f, Vec2(20, 0)), MoveBy::create(1.f, Vec2(-20, 0)))));
            s->runAction(RepeatForever::create(
                Sequence::create(ScaleTo::create(0.5f, 1.2f), ScaleTo::create(0.5f, 1.f))));
            s->runAction(RepeatForever::create(
                Sequence::create(FadeTo::create(0.7f, 120), FadeTo::create(0.7f, 255))));
        }
        scene->addChild(s);
    }
    d->runWithScene(scene);
    d->mainLoop(kFrame);
    return scene;
}

void BM_SpritesUpdate(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    RefPtr<Texture2D> tex(sprite16());
    spriteScene(tex, placements(n), true);
    Director* d = Director::getInstance();
    // Leaves mainLoop nothing to draw into, so the timed frames cover the update alone.
    d->setRenderer(nullptr);
    for (auto _ : state) d->mainLoop(kFrame);
    // Works out as time / (n * iterations): 1000 sprites at 2 ms a frame come to 2 microseconds
    // each.
    state.counters["ns_per_sprite"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    d->reset();
}

void BM_SpritesDraw(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    RefPtr<Texture2D> tex(sprite16());
    spriteScene(tex, placements(n), false);
    SoftwareTarget target;
    SdlRenderer renderer(target.renderer, 720, 1280, Size(720, 1280));
    Director* d = Director::getInstance();
    // The scene is not advanced here, so each iteration draws the same sprites in the same places.
    for (auto _ : state) d->drawScene(renderer);
    d->reset();
}

// The yardstick for BM_SpritesDraw: the same picture and placements with no scene, nodes or engine
// renderer in between.
void BM_SpritesBareSDL(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    RefPtr<Texture2D> tex(sprite16());
    SoftwareTarget target;
    const Image& img = tex->getImage();
    SDL_Texture* sdlTex =
        SDL_CreateTexture(target.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 16, 16);
    // The last argument is the length of a row in bytes: 16 pixels of 4 bytes each.
    SDL_UpdateTexture(sdlTex, nullptr, img.pixels.data(), 16 * 4);
    // Without blending, the transparent first column of the picture would overwrite what lies
    // beneath it.
    SDL_SetTextureBlendMode(sdlTex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdlTex, SDL_ScaleModeLinear);
    std::vector<Placement> where = placements(n);
    const SDL_Rect src{0, 0, 16, 16};
    for (auto _ : state) {
        SDL_SetRenderDrawColor(target.renderer, 0, 0, 0, 255);
        SDL_RenderClear(target.renderer);
        for (const Placement& p : where) {
            // Placements are centres with y pointing up, while SDL wants the top left corner with
            // y pointing down. Half the size is taken off each axis after the flip: (10, 10)
            // becomes (2, 1262).
            SDL_FRect dst{p.x - 8.f, 1280.f - p.y - 8.f, 16.f, 16.f};
            // Unrotated sprites take the plain copy, so the rotating call is paid for only where
            // it is needed. Its null centre means that SDL turns the picture about the middle of
            // dst.
            if (p.angle != 0.f) {
                SDL_RenderCopyExF(target.renderer, sdlTex, &src, &dst, p.angle, nullptr, SDL_FLIP_NONE);
            } else {
                SDL_RenderCopyF(target.renderer, sdlTex, &src, &dst);
            }
        }
        // SDL may queue render commands. Flushing inside the loop makes each iteration pay for its
        // own drawing.
        SDL_RenderFlush(target.renderer);
    }
    // Has to happen before target goes out of scope, since its destructor destroys the SDL
    // renderer this texture belongs to.
    SDL_DestroyTexture(sdlTex);
}

}  // namespace

BENCHMARK(BM_SpritesUpdate)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpritesDraw)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpritesBareSDL)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
