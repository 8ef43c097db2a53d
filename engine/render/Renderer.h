#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

class Texture2D;

struct Vertex {
    Vec2 position;  // design space
    Color4B color;
    Vec2 uv;  // [0, 1] over the texture, (0, 0) at its top-left
};

// One particle: a square `size` wide around `center`, turned clockwise by `rotation` degrees,
// showing a texture region tinted by `color`.
struct ParticleQuad {
    Vec2 center;
    float size;
    float rotation;
    Color4B color;
};

// What a clipping node asks of the renderer: children drawn between pushClip and popClip show
// only where the stencil drawn by `drawStencil` has alpha above the threshold (or, inverted,
// where it has not).
struct ClipRequest {
    std::function<void()> drawStencil;
    float alphaThreshold = 1.f;
    bool inverted = false;
    // The stencil's bounding box in design space; nothing outside it can pass an uninverted clip.
    Rect stencilBounds;
    // The stencil is exactly its axis-aligned bounding box, so a backend may clip with a plain
    // scissor rectangle instead of drawing the stencil.
    bool rectangular = false;
};

// The drawing side of a backend. Every position it receives is in design space (origin at the
// bottom-left, y up); the backend maps design space onto its output.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame(const Color4B& clearColor) = 0;
    virtual void endFrame() = 0;

    // Draws the region `source` of the texture (texture pixels, top-left origin) as a quad
    // covering (0, 0)-(size) in local space, mapped to design space by `transform`; the
    // region's top row lands at local y = size.height.
    virtual void drawTexture(Texture2D* texture, const Rect& source, const Size& size,
                             const AffineTransform& transform, const Color4B& color, const BlendFunc& blend,
                             bool flipX, bool flipY) = 0;
    // Indexed triangles; a null texture draws vertex colours only.
    virtual void drawTriangles(Texture2D* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, const BlendFunc& blend) = 0;
    // The region `source` of the texture (as for drawTexture) on every quad, their centres mapped
    // to design space by `transform`. By default one batch of triangles.
    virtual void drawParticles(Texture2D* texture, const Rect& source, const ParticleQuad* quads, int count,
                               const AffineTransform& transform, const BlendFunc& blend);

    virtual void pushClip(const ClipRequest& request) = 0;
    virtual void popClip() = 0;

    std::uint64_t drawCalls() const { return drawCalls_; }

protected:
    std::uint64_t drawCalls_ = 0;

private:
    std::vector<Vertex> particleVertices_;
    std::vector<int> particleIndices_;
};

}  // namespace engine
