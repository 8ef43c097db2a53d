/*
 * Hands the director a renderer that records triangle vertices instead of painting them, then
 * looks for vertices where the outlines of the shapes must lie. The record is emptied whenever a
 * frame begins, so each check sees the last drawn scene alone.
 */
#include "PhysicsFixture.h"
#include "engine/render/Renderer.h"

namespace engine::test {
namespace {

// Keeps the vertices of every triangle drawn.
class VertexRecorder : public Renderer {
public:
    void beginFrame(const Color4B&) override { vertices.clear(); }
    void endFrame() override {}
    void drawTexture(Texture2D*, const Rect&, const Size&, const AffineTransform&, const Color4B&,
                     const BlendFunc&, bool, bool) override {}
    void drawTriangles(Texture2D*, const Vertex* v, int count, const int*, int, const BlendFunc&) override {
        vertices.insert(vertices.end(), v, v + count);
    }
    void pushClip(const ClipRequest&) override {}
    void popClip() override {}

    bool drewNear(const Vec2& p, float radius) const {
        for (const Vertex& v : vertices)
            if (v.position.distance(p) <= radius) return true;
        return false;
    }
    std::vector<Vertex> vertices;
};

using PhysicsDebugDrawTest = PhysicsFixture;

TEST_F(PhysicsDebugDrawTest, ShapesAreDrawnWhereTheyAreOnlyWhileSwitchedOn) {
    PhysicsBody* body = PhysicsBody::createCircle(10);
    body->setVelocity(Vec2(60, 0));
    addBody("ball", body, Vec2(100, 100));
    addBody("edge", PhysicsBody::createEdgeBox(Size(200, 100), kDefaultPhysicsMaterial, 4), Vec2(400, 400));
    VertexRecorder renderer;
    Director* director = Director::getInstance();

    director->drawScene(renderer);
    EXPECT_TRUE(renderer.vertices.empty());

    world->setDebugDrawEnabled(true);
    // One second at 60 units per second takes the ball from x 100 to 160, so its rim spans 150 to
    // 170. The checks below fail if the drawing stays at the starting place.
    steps(60);
    director->drawScene(renderer);
    EXPECT_TRUE(renderer.drewNear(Vec2(170, 100), 1.f));
    EXPECT_FALSE(renderer.drewNear(Vec2(100, 100), 9.f));
    // A 200 x 100 box centred on (400, 400) has its lower left corner at (300, 350).
    EXPECT_TRUE(renderer.drewNear(Vec2(300, 350), 3.f));

    world->setDebugDrawEnabled(false);
    director->drawScene(renderer);
    EXPECT_TRUE(renderer.vertices.empty());
}

}  // namespace
}  // namespace engine::test
