/*
 * Draws textures, triangles and particles given in design coordinates, y up, through an
 * SDL_Renderer whose pixels run y down. Pictures are uploaded on first use and again when their
 * version changes, and the handle left on a texture remembers the tint and blend mode last set.
 * Where the output is a suitable memory surface, scaled sprites and particles are blended straight
 * onto it, after flushing SDL's queue to keep the drawing order. Clips form a stack: plain
 * rectangles use SDL's clip rectangle, others draw into layers that popClip composes, so each
 * pushClip needs a popClip before the frame is complete.
 */
#include "engine/backend/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/backend/sdl/ScaledBlend.h"
#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Shared by the renderer and the handles it leaves on textures, so that a texture outliving the
// renderer (or the other way round) never touches a destroyed SDL object.
struct SdlRenderer::State {
    SDL_Renderer* renderer = nullptr;
    // Cleared by the renderer's destructor; a handle that outlives it checks this before calling
    // SDL.
    bool alive = true;
    // The textures made by entryFor and not yet destroyed. A handle destroys its texture only if
    // it can erase it from here, so none is destroyed twice.
    std::unordered_set<SDL_Texture*> textures;
};

struct SdlRenderer::TextureEntry : public TextureHandle {
    std::shared_ptr<State> state;
    SDL_Texture* texture = nullptr;
    // The picture's version at the last upload; a different one on the Texture2D means the pixels
    // are stale.
    std::uint32_t version = 0;
    // This and blend mirror what was last set on the SDL texture, so unchanged settings cost no
    // call. Setting either on the texture without updating the mirror would leave later draws
    // wrong.
    Color4B mod{255, 255, 255, 255};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;

    ~TextureEntry() override {
        if (state && state->alive && texture && state->textures.erase(texture)) SDL_DestroyTexture(texture);
    }
};

struct SdlRenderer::ClipLevel {
    ClipRequest request;
    // The target that was bound when the clip began; popClip composes the layer onto it.
    SDL_Texture* previousTarget = nullptr;
    // In output pixels. A zero width on a level that is not empty means that it does not clip.
    SDL_Rect region{0, 0, 0, 0};
    // Nothing can show inside this level, so the drawing methods return at once.
    bool empty = false;
    bool scissor = false;  // clipped by the clip rectangle alone, no layers
};

namespace {

SDL_BlendMode toSdl(const BlendFunc& b) {
    // The destination factor is tested first, so ONE there means adding whatever the source factor
    // is. A combination that matches neither test is drawn as ordinary alpha blending.
    if (b.dst == BlendFunc::ONE) return SDL_BLENDMODE_ADD;
    if (b.src == BlendFunc::DST_COLOR || b.src == BlendFunc::ZERO) return SDL_BLENDMODE_MOD;
    return SDL_BLENDMODE_BLEND;
}

inline SDL_Color toSdl(const Color4B& c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, int outputWidth, int outputHeight, const Size& designSize)
    : renderer_(renderer),
      state_(std::make_shared<State>()),
      outputWidth_(outputWidth),
      outputHeight_(outputHeight),
      designHeight_(designSize.height),
      designWidth_(designSize.width) {
    state_->renderer = renderer;
    SDL_RendererInfo info;
    // If the query fails the renderer counts as not software, and particles take the general path
    // of the base class.
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    setOutputSize(outputWidth, outputHeight);
}

SdlRenderer::~SdlRenderer() {
    // Handles may still hold these pointers. With the set emptied and alive turned off, their
    // destructors leave SDL alone.
    for (SDL_Texture* t : state_->textures) SDL_DestroyTexture(t);
    state_->textures.clear();
    for (SDL_Texture* t : layers_)
        if (t) SDL_DestroyTexture(t);
    state_->alive = false;
}

void SdlRenderer::setOutputArea(const SDL_Rect& area) {
    // Must come before the assignment, because setOutputSize resets area_ to "the whole output".
    setOutputSize(area.w, area.h);
    area_ = area;
}

void SdlRenderer::setOutputSize(int width, int height) {
    area_ = {0, 0, 0, 0};
    outputWidth_ = width;
    outputHeight_ = height;
    // Pixels per design unit, separately for each axis: a design 960 wide on an output 1920 wide
    // gives sx_ = 2.
    sx_ = width / designWidth_;
    sy_ = height / designHeight_;
    // The layers are as large as the output, so they are dropped here and layerTexture makes new
    // ones when a clip next needs them.
    for (SDL_Texture*& t : layers_) {
        if (t) SDL_DestroyTexture(t);
        t = nullptr;
    }
}

void SdlRenderer::beginFrame(const Color4B& c) {
    drawCalls_ = 0;
    // A target or clip rectangle left from earlier drawing would otherwise receive or cut the new
    // frame.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (area_.w <= 0) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderClear(renderer_);
        return;
    }
    // Set every frame: SDL resets the viewport when the window changes size. Drawing and clip
    // rectangles are relative to it, and the clip layers are as large as it is.
    SDL_RenderSetViewport(renderer_, &area_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);  // the whole output, bars included
    const SDL_Rect all{0, 0, area_.w, area_.h};
    // Clearing ignores the viewport, so the area's own background has to be a filled rectangle.
    // Without blending, the colour is stored as given even when it is translucent.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &all);
}

void SdlRenderer::endFrame() {
    while (!clips_.empty()) popClip();
    // SDL may still hold queued commands; the flush carries them out, so the frame is complete in
    // the output.
    SDL_RenderFlush(renderer_);
}

SdlRenderer::TextureEntry* SdlRenderer::entryFor(Texture2D* texture) {
    // The cast gives null when there is no handle or one of another type. A handle made by another
    // renderer is told apart by its state.
    auto* entry = dynamic_cast<TextureEntry*>(texture->getHandle());
    if (entry && entry->state == state_ && entry->version == texture->getVersion() && entry->texture)
        return entry;
    const Image& img = texture->getImage();
    if (img.empty()) return nullptr;
    // The texture takes over the new handle, while entry stays as a plain pointer to it. A handle
    // from another renderer is replaced, not updated.
    if (!entry || entry->state != state_) {
        auto fresh = std::make_unique<TextureEntry>();
        fresh->state = state_;
        entry = fresh.get();
        texture->setHandle(std::move(fresh));
    }
    // An SDL texture cannot change size, so one of the same size is refilled and one of another
    // size is replaced.
    if (entry->texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(entry->texture, nullptr, nullptr, &w, &h);
        if (w != img.width || h != img.height) {
            state_->textures.erase(entry->texture);
            SDL_DestroyTexture(entry->texture);
            entry->texture = nullptr;
        }
    }
    if (!entry->texture) {
        entry->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                           img.width, img.height);
        if (!entry->texture) {
            logWarning("cannot create texture %s: %s", texture->getKey().c_str(), SDL_GetError());
            return nullptr;
        }
        state_->textures.insert(entry->texture);
        // A new SDL texture starts untinted, and the mirrored values must say so even if the entry
        // served an older texture.
        entry->mod = Color4B(255, 255, 255, 255);
        entry->blend = SDL_BLENDMODE_BLEND;
        SDL_SetTextureBlendMode(entry->texture, SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureScaleMode(entry->texture,
                            texture->isAntiAlias() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_UpdateTexture(entry->texture, nullptr, img.pixels.data(), img.width * 4);
    // Noted only after the upload. The early returns above leave the old version in place, so the
    // next draw tries again.
    entry->version = texture->getVersion();
    return entry;
}

void SdlRenderer::drawSolidQuad(const AffineTransform& m, const Size& size, const Color4B& color) {
    // The corners go round from the local origin and the triangles share the diagonal 0-2.
    // drawTriangles relies on this order to recognise a rectangle.
    Vertex v[4] = {{m.apply({0, 0}), color, {}},
                   {m.apply({size.width, 0}), color, {}},
                   {m.apply({size.width, size.height}), color, {}},
                   {m.apply({0, size.height}), color, {}}};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    drawTriangles(nullptr, v, 4, idx, 6, BlendFunc::alphaBlend());
}

void SdlRenderer::drawTexture(Texture2D* texture, const Rect& source, const Size& size,
                              const AffineTransform& m, const Color4B& color, const BlendFunc& blend,
                              bool flipX, bool flipY) {
    if (!clips_.empty() && clips_.back().empty) return;
    // For a solid stencil the whole quad counts, transparent texels included, so neither picture
    // nor tint matters.
    if (stencilSolid_) {
        drawSolidQuad(m, size, Color4B(255, 255, 255, 255));
        return;
    }
    TextureEntry* entry = entryFor(texture);
    if (!entry) return;
    SDL_Texture* tex = entry->texture;
    if (entry->mod != color) {
        // Colour and alpha are separate settings in SDL, so a fading sprite with a steady colour
        // changes only its alpha.
        if (entry->mod.r != color.r || entry->mod.g != color.g || entry->mod.b != color.b)
            SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
        if (entry->mod.a != color.a) SDL_SetTextureAlphaMod(tex, color.a);
        entry->mod = color;
    }
    SDL_BlendMode mode = toSdl(blend);
    if (entry->blend != mode) {
        SDL_SetTextureBlendMode(tex, mode);
        entry->blend = mode;
    }
    const SDL_Rect src{static_cast<int>(source.origin.x), static_cast<int>(source.origin.y),
                       static_cast<int>(source.size.width), static_cast<int>(source.size.height)};
    // Design space to pixels (y flips).
    const float a = m.a * sx_, b = -m.b * sy_, c = m.c * sx_, d = -m.d * sy_;
    const float w = size.width, h = size.height;
    // The centre is worked out instead of a corner because SDL turns and flips a copy about its
    // centre, which stays put even when the sizes come out negative.
    const float cx = (m.tx + m.a * w * 0.5f + m.c * h * 0.5f) * sx_;
    const float cy = (designHeight_ - (m.ty + m.b * w * 0.5f + m.d * h * 0.5f)) * sy_;
    // Mirroring by the matrix toggles these bits below, so a sprite flipped by request and
    // mirrored by its matrix comes out unflipped.
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    ++drawCalls_;

    if (std::fabs(b) < 1e-4f && std::fabs(c) < 1e-4f) {
        // Axis aligned: the common case, drawn with a plain copy.
        float dw = a * w, dh = -d * h;
        // After the y flip d is negative for an upright picture, which makes dh positive. A
        // negative size means mirrored, and is turned into a positive size and a flip.
        if (dw < 0) {
            dw = -dw;
            flip ^= SDL_FLIP_HORIZONTAL;
        }
        if (dh < 0) {
            dh = -dh;
            flip ^= SDL_FLIP_VERTICAL;
        }
        const SDL_FRect dst{cx - dw * 0.5f, cy - dh * 0.5f, dw, dh};
        // Sizes are compared after truncation: 64.4 pixels for a 64 pixel source counts as
        // unscaled and keeps SDL's plain blit.
        const bool scaled = static_cast<int>(dw) != src.w || static_cast<int>(dh) != src.h;
        if (flip == 0 && scaled && blendsOnSurface(texture, blend)) {
            // SDL's scaled blended copy is its slowest blit: scaled sprites (the clouds) go
            // straight onto the surface like particles.
            SDL_RenderFlush(renderer_);
            // What was queued is on the surface by now, so these pixels land on top of it in
            // drawing order.
            copyOnSurface(texture, src, dst, color, blend.dst == BlendFunc::ONE, surfaceClip());
            return;
        }
        if (flip == 0) {
            SDL_RenderCopyF(renderer_, tex, &src, &dst);
        } else {
            SDL_RenderCopyExF(renderer_, tex, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
        return;
    }
    const float ux = a * w, uy = b * w;  // the quad's local x axis, in pixels
    const float vx = c * h, vy = d * h;  // its local y axis (up in local space)
    const float ulen = std::sqrt(ux * ux + uy * uy), vlen = std::sqrt(vx * vx + vy * vy);
    // The axes are at right angles when their dot product is tiny beside the product of their
    // lengths. For an unmirrored quad they point like (1, 0) and (0, -1), whose cross product is
    // -1, so a positive one means mirrored.
    if (std::fabs(ux * vx + uy * vy) <= 1e-3f * ulen * vlen) {
        // Rotation and scale only: a rotated copy.
        if (ux * vy - uy * vx > 0) flip ^= SDL_FLIP_VERTICAL;  // mirrored
        // The rectangle before turning: same centre, with the axis lengths as its sides. SDL then
        // turns it about that centre.
        const SDL_FRect dst{cx - ulen * 0.5f, cy - vlen * 0.5f, ulen, vlen};
        // With y down, SDL's clockwise degrees and atan2 agree: an x axis pointing down the
        // screen, (0, 1), gives 90.
        double angle = std::atan2(uy, ux) * 180.0 / kPi;
        SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // Skewed: two triangles.
    const float tw = static_cast<float>(texture->getPixelsWide()),
                th = static_cast<float>(texture->getPixelsHigh());
    // Texture coordinates run from 0 to 1 over the whole picture. Picture rows run downwards and
    // local y upwards, so v1, the region's lower edge, goes to the two bottom corners.
    float u0 = source.origin.x / tw, u1 = (source.origin.x + source.size.width) / tw;
    float v0 = source.origin.y / th, v1 = (source.origin.y + source.size.height) / th;
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    Vertex verts[4] = {{m.apply({0, 0}), color, {u0, v1}},
                       {m.apply({w, 0}), color, {u1, v1}},
                       {m.apply({w, h}), color, {u1, v0}},
                       {m.apply({0, h}), color, {u0, v0}}};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    // drawTriangles counts the call itself, so the one counted above is taken back.
    --drawCalls_;
    drawTriangles(texture, verts, 4, idx, 6, blend);
}

void SdlRenderer::drawTriangles(Texture2D* texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount, const BlendFunc& blend) {
    if (!clips_.empty() && clips_.back().empty) return;
    if (vertexCount <= 0 || indexCount <= 0) return;
    SDL_Texture* tex = nullptr;
    SDL_BlendMode mode = toSdl(blend);
    if (texture && !stencilSolid_) {
        TextureEntry* entry = entryFor(texture);
        if (!entry) return;
        tex = entry->texture;
        // The tint travels in the vertex colours here, so the texture is set back to white, and
        // the mirrored value with it, for the next drawTexture to compare against.
        if (entry->mod != Color4B(255, 255, 255, 255)) {
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
            entry->mod = Color4B(255, 255, 255, 255);
        }
        if (entry->blend != mode) {
            SDL_SetTextureBlendMode(tex, mode);
            entry->blend = mode;
        }
    } else {
        // Without a texture the blend mode belongs to the renderer, and serves both the fill and
        // the geometry below.
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    }
    ++drawCalls_;
    // One coloured rectangle on the pixel grid: a fill is far cheaper than geometry in software.
    if (!tex && vertexCount == 4 && indexCount == 6 && !stencilSolid_) {
        SDL_FPoint p0 = toPixels(vertices[0].position), p2 = toPixels(vertices[2].position);
        SDL_FPoint p1 = toPixels(vertices[1].position), p3 = toPixels(vertices[3].position);
        const Color4B& col = vertices[0].color;
        bool oneColour = vertices[1].color == col && vertices[2].color == col && vertices[3].color == col;
        // Sides 0-1 and 2-3 must be level and 1-2 and 3-0 upright. A rectangle given a quarter
        // turn fails this and goes through the triangles.
        bool aligned = (std::fabs(p0.y - p1.y) < 1e-3f && std::fabs(p1.x - p2.x) < 1e-3f &&
                        std::fabs(p2.y - p3.y) < 1e-3f && std::fabs(p3.x - p0.x) < 1e-3f);
        if (oneColour && aligned) {
            // The y flip puts corner 0 of an ordinary quad at the bottom of the screen, so the top
            // left comes from the minimum and the size from the absolute difference.
            SDL_FRect r{std::min(p0.x, p2.x), std::min(p0.y, p2.y), std::fabs(p2.x - p0.x),
                        std::fabs(p2.y - p0.y)};
            SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
            SDL_RenderFillRectF(renderer_, &r);
            return;
        }
    }
    scratch_.resize(static_cast<std::size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        // In a solid stencil the shape is drawn opaque white without its texture, so that the mask
        // gets full alpha wherever there is a triangle.
        Color4B col = stencilSolid_ ? Color4B(255, 255, 255, 255) : v.color;
        scratch_[i] = {toPixels(v.position), toSdl(col), {v.uv.x, v.uv.y}};
    }
    SDL_RenderGeometry(renderer_, tex, scratch_.data(), vertexCount, indices, indexCount);
}

void SdlRenderer::drawParticles(Texture2D* texture, const Rect& source, const ParticleQuad* quads, int count,
                                const AffineTransform& transform, const BlendFunc& blend) {
    const float w = source.size.width, h = source.size.height;
    // The base class turns the particles into triangles, which also suits a solid stencil. The
    // size test also protects uprightOnScreen, which divides by w and h.
    if (!software_ || stencilSolid_ || w <= 0 || h <= 0) {
        Renderer::drawParticles(texture, source, quads, count, transform, blend);
        return;
    }
    if (!clips_.empty() && clips_.back().empty) return;
    if (blendsOnSurface(texture, blend)) {
        SDL_RenderFlush(renderer_);  // what is queued lies under the particles
        const SDL_Rect clip = surfaceClip();
        const bool additive = blend.dst == BlendFunc::ONE;
        // Both branches write at once and queue nothing that stays queued, so the particles
        // overlap in the order of the array.
        for (int i = 0; i < count; ++i) {
            AffineTransform m;
            if (uprightOnScreen(quads[i], w, h, transform, m))
                blendOnSurface(texture, source, Size(w, h), m, quads[i].color, additive, clip);
            else
                blendTurnedOnSurface(texture, source, quads[i], transform, additive, clip);
        }
        return;
    }
    // In drawing order: each run of upright particles as copies, each run of turned ones as one
    // batch of triangles (SDL's software rotation costs more than its triangles).
    int turnedFrom = -1;
    // The loop runs one past the end to draw a run of turned particles that reaches it. For
    // upright, turned, turned, upright, the batch of two is drawn at i = 3, just before the last
    // particle.
    for (int i = 0; i <= count; ++i) {
        AffineTransform m;
        const bool upright = i < count && uprightOnScreen(quads[i], w, h, transform, m);
        if (i < count && !upright) {
            if (turnedFrom < 0) turnedFrom = i;
            continue;
        }
        if (turnedFrom >= 0) {
            Renderer::drawParticles(texture, source, quads + turnedFrom, i - turnedFrom, transform, blend);
            turnedFrom = -1;
        }
        if (upright) drawTexture(texture, source, Size(w, h), m, quads[i].color, blend, false, false);
    }
}

// Direct writing needs a surface usable without locking and no clip layer bound as the target,
// because the pixels would bypass the layer. Modulating is excluded, as the blend structs offer
// only "over" and additive.
bool SdlRenderer::blendsOnSurface(Texture2D* texture, const BlendFunc& blend) const {
    // The pictures' bytes are R, G, B, A: so are the surface's in this format on this byte order.
    return SDL_BYTEORDER == SDL_LIL_ENDIAN && surface_ && !SDL_MUSTLOCK(surface_) &&
           surface_->format->format == SDL_PIXELFORMAT_ABGR8888 && !SDL_GetRenderTarget(renderer_) &&
           toSdl(blend) != SDL_BLENDMODE_MOD && !texture->getImage().empty();
}

SDL_Rect SdlRenderer::surfaceClip() const {
    // An unset area has zero width and stands for the whole output.
    const SDL_Rect output = area_.w > 0 ? area_ : SDL_Rect{0, 0, outputWidth_, outputHeight_};
    if (!SDL_RenderIsClipEnabled(renderer_)) return output;
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);  // relative to the output area
    // From viewport to surface pixels: a clip at x = 20 in an area that starts at 100 begins at
    // 120.
    clip.x += output.x;
    clip.y += output.y;
    SDL_Rect inside{0, 0, 0, 0};
    // The rectangle pushClip sets is not cut to the output, so that is done here.
    SDL_IntersectRect(&clip, &output, &inside);
    return inside;
}

void SdlRenderer::blendOnSurface(Texture2D* texture, const Rect& source, const Size& size,
                                 const AffineTransform& m, const Color4B& color, bool additive,
                                 const SDL_Rect& clip) {
    // The rectangle SDL's copy of drawTexture would fill: the same centre and size, its corner
    // and size truncated as SDL's software renderer truncates them.
    const float dw = m.a * sx_ * size.width, dh = m.d * sy_ * size.height;
    if (dw < 0 || dh < 0) {  // mirrored
        // A mirrored copy needs a flip, which keeps drawTexture on SDL's own copy and off the
        // surface path. It is flushed right after, or it would land over particles blended later.
        drawTexture(texture, source, size, m, color,
                    additive ? BlendFunc::additive() : BlendFunc::alphaBlend(), false, false);
        SDL_RenderFlush(renderer_);
        return;
    }
    // Counted only from here, since drawTexture has counted the mirrored case.
    ++drawCalls_;
    const float cx = (m.tx + m.a * size.width * 0.5f + m.c * size.height * 0.5f) * sx_;
    const float cy = (designHeight_ - (m.ty + m.b * size.width * 0.5f + m.d * size.height * 0.5f)) * sy_;
    const SDL_Rect src{static_cast<int>(source.origin.x), static_cast<int>(source.origin.y),
                       static_cast<int>(source.size.width), static_cast<int>(source.size.height)};
    copyOnSurface(texture, src, SDL_FRect{cx - dw * 0.5f, cy - dh * 0.5f, dw, dh}, color, additive, clip);
}

void SdlRenderer::copyOnSurface(Texture2D* texture, const SDL_Rect& source, const SDL_FRect& dest,
                                const Color4B& color, bool additive, const SDL_Rect& clip) {
    ScaledBlend blend;
    blend.image = &texture->getImage();
    blend.source = source;
    // The destination is relative to the area and the surface is not. Position and size are
    // truncated before the offset is added: x = 10.7 in an area at 100 becomes 110.
    blend.dest = {static_cast<int>(dest.x) + area_.x, static_cast<int>(dest.y) + area_.y,
                  static_cast<int>(dest.w), static_cast<int>(dest.h)};
    blend.tint = color;
    blend.additive = additive;
    // The same choice of filter that entryFor makes for the SDL texture, so both paths look alike.
    blend.linear = texture->isAntiAlias();
    blend.drawOnto(surface_, clip);
}

void SdlRenderer::blendTurnedOnSurface(Texture2D* texture, const Rect& source, const ParticleQuad& q,
                                       const AffineTransform& transform, bool additive,
                                       const SDL_Rect& clip) {
    ++drawCalls_;
    // The corners the triangles of Renderer::drawParticles would have.
    const float half = q.size * 0.5f;
    // Half the side along each turned axis. Size 10 at 90 degrees gives ax = (0, -5) and ay = (5,
    // 0): with y up, the picture's right side points down, a clockwise turn.
    const float rad = degreesToRadians(q.rotation), c = std::cos(rad) * half, s = std::sin(rad) * half;
    const Vec2 ax(c, -s), ay(s, c);
    // Goes through the particle system's transform, then to pixels, then to the area's place on
    // the surface.
    const auto onSurface = [&](const Vec2& design) {
        const SDL_FPoint p = toPixels(transform.apply(design));
        return Vec2(p.x + static_cast<float>(area_.x), p.y + static_cast<float>(area_.y));
    };
    TurnedBlend blend;
    blend.image = &texture->getImage();
    blend.source = {static_cast<int>(source.origin.x), static_cast<int>(source.origin.y),
                    static_cast<int>(source.size.width), static_cast<int>(source.size.height)};
    blend.corner = onSurface(q.center - ax - ay);
    // Subtracting the corner leaves the full side as a vector, free of any translation.
    blend.xAxis = onSurface(q.center + ax - ay) - blend.corner;
    blend.yAxis = onSurface(q.center - ax + ay) - blend.corner;
    blend.tint = q.color;
    blend.additive = additive;
    blend.drawOnto(surface_, clip);
}

// Fills m with the matrix from the region to design space and tells whether it is free of turning
// and skew. m is filled even when the answer is false.
bool SdlRenderer::uprightOnScreen(const ParticleQuad& q, float w, float h, const AffineTransform& transform,
                                  AffineTransform& m) {
    // The region, scaled to the particle and turned clockwise about its centre.
    const float rad = degreesToRadians(q.rotation), cs = std::cos(rad), sn = std::sin(rad);
    // Design units per region unit: a particle of size 64 from a region 32 wide gives kx = 2. Both
    // w and h must be above zero.
    const float kx = q.size / w, ky = q.size / h;
    AffineTransform local{cs * kx, -sn * kx, sn * ky, cs * ky, 0.f, 0.f};
    // Where the turned region's middle lies while the matrix has no translation; the shift that
    // follows moves it onto the particle's centre.
    const Vec2 middle = local.applyVector(Vec2(w * 0.5f, h * 0.5f));
    local.tx = q.center.x - middle.x;
    local.ty = q.center.y - middle.y;
    m = transform.concat(local);
    // The tolerance grows with the scale, so large and small particles are judged alike. A half
    // turn passes, with a and d negative, and is drawn as a mirrored copy; a quarter turn fails,
    // as a and d are then near zero.
    const float scale = std::fabs(m.a) + std::fabs(m.d);
    return std::fabs(m.b) <= 1e-4f * scale && std::fabs(m.c) <= 1e-4f * scale;
}

// ---- clipping ----
//
// The software renderer has no stencil buffer, so a clip draws its children into an off-screen
// layer, draws the stencil into a second one, and keeps the layer's pixels where the stencil
// passes before copying the layer back. Only the stencil's bounding box is processed.

SDL_Texture* SdlRenderer::layerTexture(std::size_t depth, int which) {
    // Each depth has two neighbouring slots, 0 for the content and 1 for the mask: depth 1 uses
    // slots 2 and 3.
    std::size_t i = depth * 2 + static_cast<std::size_t>(which);
    if (layers_.size() <= i) layers_.resize(i + 1, nullptr);
    if (!layers_[i]) {
        layers_[i] = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET,
                                       outputWidth_, outputHeight_);
        // A failed creation leaves the slot null, so null is returned and the next request tries
        // again.
        if (layers_[i]) SDL_SetTextureBlendMode(layers_[i], SDL_BLENDMODE_BLEND);
    }
    return layers_[i];
}

SDL_Rect SdlRenderer::pixelBounds(const Rect& r) const {
    SDL_FPoint a = toPixels(r.origin), b = toPixels(Vec2(r.getMaxX(), r.getMaxY()));
    // One spare pixel on each side covers soft and rounded edges, and the result stays inside the
    // output: x from 10.2 to 20.5 gives 9 to 22. After the y flip either corner may be the upper
    // one, hence min and max.
    int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x))) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y))) - 1);
    int x1 = std::min(outputWidth_, static_cast<int>(std::ceil(std::max(a.x, b.x))) + 1);
    int y1 = std::min(outputHeight_, static_cast<int>(std::ceil(std::max(a.y, b.y))) + 1);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void SdlRenderer::pushClip(const ClipRequest& request) {
    ClipLevel level;
    level.request = request;
    level.previousTarget = SDL_GetRenderTarget(renderer_);
    // An inverted clip keeps what lies outside the stencil, which a clip rectangle cannot express,
    // so it needs layers even when rectangular.
    if (request.rectangular && !request.inverted) {
        // Scroll views and panels: a scissor costs nothing, a layer costs a read-back.
        level.scissor = true;
        SDL_FPoint a = toPixels(request.stencilBounds.origin);
        SDL_FPoint b = toPixels(Vec2(request.stencilBounds.getMaxX(), request.stencilBounds.getMaxY()));
        int x0 = static_cast<int>(std::lround(std::min(a.x, b.x)));
        int y0 = static_cast<int>(std::lround(std::min(a.y, b.y)));
        int x1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
        int y1 = static_cast<int>(std::lround(std::max(a.y, b.y)));
        SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        // A nested rectangle can only narrow the enclosing one. A zero width there means no
        // clipping, and is not intersected.
        if (!clips_.empty() && clips_.back().region.w > 0) SDL_IntersectRect(&r, &clips_.back().region, &r);
        level.region = r;
        level.empty = (!clips_.empty() && clips_.back().empty) || r.w <= 0 || r.h <= 0;
        // An empty level leaves SDL's rectangle alone, since the drawing methods stop at the empty
        // flag before using it.
        if (!level.empty) SDL_RenderSetClipRect(renderer_, &level.region);
        clips_.push_back(level);
        return;
    }
    // Outside an inverted stencil everything remains visible, so the whole output has to be
    // processed.
    level.region =
        request.inverted ? SDL_Rect{0, 0, outputWidth_, outputHeight_} : pixelBounds(request.stencilBounds);
    if (!clips_.empty() && clips_.back().empty) level.empty = true;
    if (level.region.w <= 0 || level.region.h <= 0) level.empty = !request.inverted;
    // The depth is the stack size before the push; popClip takes the size after its pop and so
    // finds the same layers.
    SDL_Texture* content = level.empty ? nullptr : layerTexture(clips_.size(), 0);
    if (!level.empty && !content) {
        // No off-screen layers here: draw unclipped rather than not at all.
        level.empty = false;
        // The zero width tells popClip that there is no layer to compose, and restoreClipRect that
        // there is nothing to clip.
        level.region = {0, 0, 0, 0};
        clips_.push_back(level);
        return;
    }
    if (content) {
        SDL_SetRenderTarget(renderer_, content);
        // Set after the target, because SDL drops the clip rectangle when a texture becomes the
        // target.
        SDL_RenderSetClipRect(renderer_, &level.region);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        // Blending fully transparent black would change nothing; without blending it wipes what an
        // earlier clip left in the layer.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &level.region);
    }
    clips_.push_back(level);
}

void SdlRenderer::popClip() {
    if (clips_.empty()) return;
    // Taken as a copy because the entry is popped, and drawing the stencil may push further levels
    // onto the same vector.
    ClipLevel level = clips_.back();
    clips_.pop_back();
    // A scissor never changed the render target, so restoring the rectangle undoes it completely.
    if (level.scissor) {
        restoreClipRect();
        return;
    }
    if (level.empty || level.region.w <= 0) {
        SDL_SetRenderTarget(renderer_, level.previousTarget);
        return;
    }
    const SDL_Rect& r = level.region;
    const std::size_t depth = clips_.size();
    SDL_Texture* content = layerTexture(depth, 0);
    SDL_Texture* mask = layerTexture(depth, 1);
    std::vector<std::uint8_t> contentPx(static_cast<std::size_t>(r.w) * r.h * 4), maskPx(contentPx.size());
    // The content layer is still the target here, so its pixels must be read before the mask is
    // bound.
    SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ABGR8888, contentPx.data(), r.w * 4);

    // The stencil, into the mask layer.
    SDL_SetRenderTarget(renderer_, mask);
    SDL_RenderSetClipRect(renderer_, &r);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &r);
    // At a threshold of 1 or more the picture's alpha is ignored and the drawn shape alone
    // decides.
    const bool solid = level.request.alphaThreshold >= 1.f;
    const bool wasSolid = stencilSolid_;
    stencilSolid_ = solid;
    // A placeholder level, so that a clipping node inside the stencil takes the next layers.
    clips_.push_back({ClipRequest(), nullptr, r, false});
    if (level.request.drawStencil) level.request.drawStencil();
    clips_.pop_back();
    // Put back and not simply cleared, since this clip may itself lie inside the solid stencil of
    // another.
    stencilSolid_ = wasSolid;
    SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ABGR8888, maskPx.data(), r.w * 4);

    // The mask's alpha must be above this: 0.5 gives 127, so 128 passes and 127 does not. A solid
    // stencil passes at any alpha above 0.
    const int threshold = solid ? 0 : static_cast<int>(level.request.alphaThreshold * 255.f);
    // The layer holds colour already multiplied by its alpha, and additive drawing left colour
    // where the alpha stayed 0. Composed by hand as "premultiplied over" onto what is behind,
    // both come out right: out = content + behind x (1 - content alpha).
    SDL_SetRenderTarget(renderer_, level.previousTarget);
    // This level is off the stack, so the enclosing clip comes back. It follows the target change
    // because the rectangle has to apply to the target now bound.
    restoreClipRect();
    std::vector<std::uint8_t> behindPx(contentPx.size());
    SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ABGR8888, behindPx.data(), r.w * 4);
    for (std::size_t i = 0; i < contentPx.size(); i += 4) {
        bool pass = maskPx[i + 3] > threshold;
        if (level.request.inverted) pass = !pass;
        // Where the stencil fails, keep is 255 and own is 0, so what is behind stays unchanged.
        // Content 100 with alpha 128 over 200 keeps 127 and gives 100 + 200 x 127 / 255 = 199.
        // Additive content of 200 with alpha 0 over 100 would make 300 and is held at 255.
        const int keep = pass ? 255 - contentPx[i + 3] : 255;
        for (int k = 0; k < 4; ++k) {
            const int own = pass ? contentPx[i + k] : 0;
            contentPx[i + k] = static_cast<std::uint8_t>(std::min(255, own + behindPx[i + k] * keep / 255));
        }
    }
    SDL_UpdateTexture(content, &r, contentPx.data(), r.w * 4);
    SDL_SetTextureColorMod(content, 255, 255, 255);
    SDL_SetTextureAlphaMod(content, 255);
    // What lies behind is already part of the result, so it is copied without blending, which
    // would count it twice.
    SDL_SetTextureBlendMode(content, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, content, &r, &r);
    SDL_SetTextureBlendMode(content, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::restoreClipRect() {
    // The innermost remaining level decides. Scissor regions already include their enclosing ones,
    // so no walk down the stack is needed.
    if (!clips_.empty() && clips_.back().region.w > 0) {
        SDL_RenderSetClipRect(renderer_, &clips_.back().region);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

bool SdlRenderer::readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    width = outputWidth_;
    height = outputHeight_;
    // The buffer gets its full size, four bytes a pixel with no row padding, before the read, so
    // on failure the caller has zeros with matching dimensions.
    rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), width * 4) == 0;
}

}  // namespace engine
