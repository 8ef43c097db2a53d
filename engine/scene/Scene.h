#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace engine {

class PhysicsWorld;

// The root of what is on screen. It covers the whole design area; its position is its origin.
class Scene : public Node {
public:
    static Scene* create();
    // A scene that owns a physics world: the bodies of its nodes live there.
    static Scene* createWithPhysics();
    bool init() override;
    bool initWithPhysics();

    // Null for a scene made without physics.
    PhysicsWorld* getPhysicsWorld() const { return physicsWorld_.get(); }

    void onEnter() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty) override;

    Scene();
    ~Scene() override;

private:
    std::unique_ptr<PhysicsWorld> physicsWorld_;
};

}  // namespace engine
