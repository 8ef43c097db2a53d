/*
 * Sets up a root node of the director's window size that may own a physics world. The physics
 * route runs the plain init first and then makes the world; onEnter schedules the update that
 * steps it, and visit adds its debug shapes.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Scene::Scene() = default;
Scene::~Scene() = default;

Scene* Scene::create() {
    return createAndInit<Scene>();
}

Scene* Scene::createWithPhysics() {
    auto* scene = new Scene();
    if (!scene->initWithPhysics()) {
        delete scene;
        return nullptr;
    }
    // Autoreleased only after success, so the failure path above can delete the scene itself.
    scene->autorelease();
    return scene;
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

bool Scene::initWithPhysics() {
    if (!init()) return false;
    physicsWorld_ = std::make_unique<PhysicsWorld>(this);
    return true;
}

void Scene::onEnter() {
    Node::onEnter();
    // The world steps itself from the scene's frame update unless the game steps it.
    if (physicsWorld_ && !Director::getInstance()->getScheduler()->hasUpdate(this)) scheduleUpdate();
}

void Scene::update(float dt) {
    if (physicsWorld_ && physicsWorld_->isAutoStep()) physicsWorld_->step(dt);
}

void Scene::visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty) {
    Node::visit(renderer, parentTransform, parentDirty);
    // Submitted after the scene's nodes.
    if (visible_ && physicsWorld_ && physicsWorld_->isDebugDrawEnabled())
        physicsWorld_->drawDebug(renderer, modelTransform_);
}

}  // namespace engine
