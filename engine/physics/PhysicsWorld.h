#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/physics/ChipmunkSpace.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/PoseSync.h"

namespace engine {

class EventListenerPhysicsContact;
class PhysicsBody;
class PhysicsDebugDraw;
class PhysicsShape;
class Renderer;
class Scene;

// The rigid-body world of one scene (Scene::createWithPhysics). A step first moves the bodies
// whose nodes moved, then simulates, then moves the nodes whose bodies moved, and last hands the
// contacts that began to the contact listeners. Listeners may add and remove bodies and nodes
// freely: Chipmunk is never touched while it steps. Bodies never fall asleep.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene* scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Scene* getScene() const { return scene_; }

    void setGravity(const Vec2& gravity);
    Vec2 getGravity() const;
    // Scales every step; 0 freezes the world.
    void setSpeed(float speed);
    float getSpeed() const { return speed_; }
    // When on (the default), the scene steps the world by each frame's time; when off, the game
    // calls step() itself.
    void setAutoStep(bool autoStep) { autoStep_ = autoStep; }
    bool isAutoStep() const { return autoStep_; }

    // Advances the world by dt x speed seconds.
    void step(float dt);

    void setDebugDrawEnabled(bool enabled);
    bool isDebugDrawEnabled() const { return debugDraw_ != nullptr; }
    // Draws every shape over the scene (called by the scene while debug drawing is on).
    void drawDebug(Renderer& renderer, const AffineTransform& sceneTransform);

    // In the order they joined (removals move the last body into the gap).
    const std::vector<RefPtr<PhysicsBody>>& getBodies() const { return bodies_; }

private:
    friend class PhysicsBody;

    void addBody(PhysicsBody* body);
    void removeBody(PhysicsBody* body);
    void addShape(PhysicsShape* shape);
    void removeShape(PhysicsShape* shape);
    void reindexStatic(PhysicsBody* body);
    void restartContacts(PhysicsBody* body);

    // After the simulation: nodes follow their bodies, then the contacts go out.
    void finishStep();
    void dispatchContacts();
    // Calls the listeners of this world's scene with handedOut_.
    void handOut();

    Scene* scene_;
    cpSpace* space_;
    BroadPhaseFit broadPhase_;
    ContactRecorder recorder_;
    std::vector<RefPtr<PhysicsBody>> bodies_;
    PoseSync poseSync_;
    // What leaves the world between the end of a step and the last contact handed out stays
    // alive until then: bodies, their shapes and their nodes.
    std::vector<RefPtr<Ref>> keptForContacts_;
    bool keepingForContacts_ = false;
    std::vector<RefPtr<Ref>> keptForRestarts_;
    // What a hand-out works through, kept from one to the next.
    std::vector<RefPtr<Ref>> restartedShapes_;
    std::vector<ContactRecorder::Contact> handedOut_;
    std::vector<EventListenerPhysicsContact*> listeners_;
    std::unique_ptr<PhysicsDebugDraw> debugDraw_;
    float speed_ = 1.f;
    bool autoStep_ = true;
    bool stepping_ = false;
};

}  // namespace engine
