#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Draws through an SDL_Renderer (a window's, or the software renderer of a surface). SDL batches
// the draw calls; this class adds only the design-to-pixel mapping and state caching.
class SdlRenderer : public Renderer {
public:
    // `outputWidth` x `outputHeight` pixels show the design area of `designSize`.
    SdlRenderer(SDL_Renderer* renderer, int outputWidth, int outputHeight, const Size& designSize);
    ~SdlRenderer() override;

    void setOutputSize(int width, int height);
    // The surface under a software renderer (ABGR8888): particles and scaled sprites are then
    // blended straight into it, in one pass each, instead of through SDL's scaled copy or its
    // triangles.
    void setTargetSurface(SDL_Surface* surface) { surface_ = surface; }
    // Draws into this part of the output only (a letter-box); the rest is cleared to black.
    void setOutputArea(const SDL_Rect& area);
    SDL_Renderer* sdl() const { return renderer_; }

    void beginFrame(const Color4B& clearColor) override;
    void endFrame() override;
    void drawTexture(Texture2D* texture, const Rect& source, const Size& size,
                     const AffineTransform& transform, const Color4B& color, const BlendFunc& blend,
                     bool flipX, bool flipY) override;
    void drawTriangles(Texture2D* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, const BlendFunc& blend) override;
    // With SDL's software renderer, upright particles as one copy each: its blitter draws them
    // faster than its rasteriser draws the same picture as triangles.
    void drawParticles(Texture2D* texture, const Rect& source, const ParticleQuad* quads, int count,
                       const AffineTransform& transform, const BlendFunc& blend) override;
    void pushClip(const ClipRequest& request) override;
    void popClip() override;

    // The pixels currently on the output (after endFrame, before presenting).
    bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);

    struct State;

private:
    struct TextureEntry;
    struct ClipLevel;

    TextureEntry* entryFor(Texture2D* texture);
    SDL_FPoint toPixels(const Vec2& design) const {
        return {design.x * sx_, (designHeight_ - design.y) * sy_};
    }
    SDL_Texture* layerTexture(std::size_t depth, int which);
    SDL_Rect pixelBounds(const Rect& designBounds) const;
    // The clip rectangle of the innermost clip level, or none.
    void restoreClipRect();
    // The particle's quad mapped to design space (as drawTexture takes it); whether it stays upright.
    static bool uprightOnScreen(const ParticleQuad& quad, float width, float height,
                                const AffineTransform& transform, AffineTransform& m);
    void drawSolidQuad(const AffineTransform& m, const Size& size, const Color4B& color);
    // Whether particles of this blend go straight into the target surface now.
    bool blendsOnSurface(Texture2D* texture, const BlendFunc& blend) const;
    // Where drawing on the surface may land: the output area within the clip rectangle.
    SDL_Rect surfaceClip() const;
    void blendOnSurface(Texture2D* texture, const Rect& source, const Size& size, const AffineTransform& m,
                        const Color4B& color, bool additive, const SDL_Rect& clip);
    // A region copied onto the surface's rectangle as SDL's copy would place it.
    void copyOnSurface(Texture2D* texture, const SDL_Rect& source, const SDL_FRect& dest,
                       const Color4B& color, bool additive, const SDL_Rect& clip);
    void blendTurnedOnSurface(Texture2D* texture, const Rect& source, const ParticleQuad& quad,
                              const AffineTransform& transform, bool additive, const SDL_Rect& clip);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_ = nullptr;
    std::shared_ptr<State> state_;
    int outputWidth_;
    int outputHeight_;
    // Where the design area goes on the output; empty: all of it.
    SDL_Rect area_{0, 0, 0, 0};
    float designHeight_;
    float designWidth_;
    float sx_ = 1.f, sy_ = 1.f;
    std::vector<SDL_Vertex> scratch_;
    std::vector<ClipLevel> clips_;
    std::vector<SDL_Texture*> layers_;  // two per clip depth: content and mask
    bool software_ = false;
    bool stencilSolid_ = false;  // drawing a stencil whose every drawn pixel counts
};

}  // namespace engine
