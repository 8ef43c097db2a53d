#pragma once

#include <memory>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine {
class PhysicsWorld;
}
class EnemyPlaneController;
class MainPlane;

// The battle: the layer that holds every plane, bullet and drop, steps the physics world each
// frame, places the walls and the screen edges, brings in the player plane and starts the level.
// It owns the level runner, which lives from its enter hook to its exit hook.
class PhysicsLayer : public engine::Layer {
public:
    static constexpr float kGravity = -500.f;
    static constexpr const char* kPauseWidgetName = "pauseWidget";
    static constexpr float kPauseDelay = 0.15f;
    static constexpr float kPlaneDelay = 0.5f;
    static constexpr float kWallSize = 3000.f;
    // The inner edge runs this far outside each border of the screen.
    static constexpr float kInnerEdgeMargin = 50.f;

    // The whole battle scene: its physics world and its layers, registered with UIController.
    static engine::Scene* createScene();
    static PhysicsLayer* create() { return engine::createAndInit<PhysicsLayer>(); }
    bool init() override;
    PhysicsLayer();
    // The battle's particle files are forgotten with it.
    ~PhysicsLayer() override;

    void setPhysicsWorld(engine::PhysicsWorld* world) { world_ = world; }
    engine::PhysicsWorld* getPhysicsWorld() const { return world_; }

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    // Claimed only while the battle runs.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // The back key (or backspace) opens the settings widget.
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

    void doPause();
    void addPlane();
    void addPlaneWithProtect();
    void delayAddPlane();
    void delayAddPlaneWithProtect();
    void addEdgeBox();
    void initEdge();
    // Darkens the background for t real seconds.
    void ToBlack(float t);
    // The boss has made its entrance: its warning shows (the boss brings the warning's node).
    void BossIn(engine::Node* warning);
    void addWarning(engine::Node* warning);

private:
    // The player plane of the selected role with its trail, on this layer; null while the planes
    // do not exist.
    MainPlane* createMainPlane();

    engine::PhysicsWorld* world_ = nullptr;
    std::unique_ptr<EnemyPlaneController> runner_;
};
