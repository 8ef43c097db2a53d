/*
 * Supplies the default particle drawing for backends: each particle becomes four vertices and two
 * triangles, and all go out in a single drawTriangles call. The vertex and index buffers are
 * members, so their storage is reused from call to call.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/render/Texture2D.h"

namespace engine {

void Renderer::drawParticles(Texture2D* texture, const Rect& source, const ParticleQuad* quads, int count,
                             const AffineTransform& transform, const BlendFunc& blend) {
    if (count <= 0) return;
    const float tw = static_cast<float>(texture->getPixelsWide()),
                th = static_cast<float>(texture->getPixelsHigh());
    const float u0 = source.getMinX() / tw, u1 = source.getMaxX() / tw;
    const float v0 = source.getMinY() / th, v1 = source.getMaxY() / th;
    const auto quadCount = static_cast<std::size_t>(count);
    particleVertices_.resize(quadCount * 4);
    // Indices depend on the quad's number alone, so existing ones stay valid and only the missing
    // tail is filled. Quad 1 starts at vertex 4 and gets 4, 5, 6 and 4, 6, 7.
    if (particleIndices_.size() < quadCount * 6) {
        std::size_t from = particleIndices_.size() / 6;
        particleIndices_.resize(quadCount * 6);
        for (std::size_t q = from; q < quadCount; ++q) {
            int b = static_cast<int>(q * 4);
            int* idx = &particleIndices_[q * 6];
            idx[0] = b, idx[1] = b + 1, idx[2] = b + 2, idx[3] = b, idx[4] = b + 2, idx[5] = b + 3;
        }
    }
    for (std::size_t i = 0; i < quadCount; ++i) {
        const ParticleQuad& q = quads[i];
        const float half = q.size * 0.5f;
        // Clockwise spin in a y-up space.
        const float rad = degreesToRadians(q.rotation), c = std::cos(rad) * half, s = std::sin(rad) * half;
        // At 90 degrees c is 0 and s is half, so the right-hand axis points down: a clockwise
        // turn.
        const Vec2 ax(c, -s), ay(s, c);  // the quad's half axes
        Vertex* v = &particleVertices_[i * 4];
        // Corners run from bottom left counterclockwise before the transform. The bottom ones take
        // v1 because v grows downward while y grows upward.
        v[0] = {transform.apply(q.center - ax - ay), q.color, {u0, v1}};
        v[1] = {transform.apply(q.center + ax - ay), q.color, {u1, v1}};
        v[2] = {transform.apply(q.center + ax + ay), q.color, {u1, v0}};
        v[3] = {transform.apply(q.center - ax + ay), q.color, {u0, v0}};
    }
    drawTriangles(texture, particleVertices_.data(), count * 4, particleIndices_.data(), count * 6, blend);
}

}  // namespace engine
