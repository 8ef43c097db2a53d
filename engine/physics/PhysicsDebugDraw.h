#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scene/DrawNode.h"

struct cpSpace;

namespace engine {

class Renderer;

// Draws the shapes of a space with a draw node of its own, refilled every frame: static bodies
// blue, bodies that push others orange, bodies that only report contacts red.
class PhysicsDebugDraw {
public:
    PhysicsDebugDraw();
    void draw(cpSpace* space, Renderer& renderer, const AffineTransform& transform);

private:
    RefPtr<DrawNode> canvas_;
};

}  // namespace engine
