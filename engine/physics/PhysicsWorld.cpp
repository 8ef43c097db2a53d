#include "engine/physics/PhysicsWorld.h"

#include <chipmunk/chipmunk.h>

#include <limits>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/physics/ChipmunkSpace.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsDebugDraw.h"
#include "engine/physics/PhysicsValues.h"
#include "engine/scene/Scene.h"

namespace engine {

using physics::fromCp;
using physics::isFinite;
using physics::toCp;

PhysicsWorld::PhysicsWorld(Scene* scene) : scene_(scene), space_(newChipmunkSpace()), poseSync_(this) {
    cpSpaceSetUserData(space_, this);
    recorder_.install(space_);
}

PhysicsWorld::~PhysicsWorld() {
    while (!bodies_.empty()) removeBody(bodies_.back().get());
    cpSpaceFree(space_);
}

void PhysicsWorld::setGravity(const Vec2& gravity) {
    if (!isFinite(gravity)) {
        logWarning("physics: a gravity that is not finite was refused");
        return;
    }
    cpSpaceSetGravity(space_, toCp(gravity));
}

Vec2 PhysicsWorld::getGravity() const {
    return fromCp(cpSpaceGetGravity(space_));
}

void PhysicsWorld::setSpeed(float speed) {
    if (!isFinite(speed) || speed < 0.f) {
        logWarning("physics: world speed %g refused", speed);
        return;
    }
    speed_ = speed;
}

// ---- bodies and shapes ----

void PhysicsWorld::addBody(PhysicsBody* body) {
    body->world_ = this;
    body->worldIndex_ = bodies_.size();
    bodies_.emplace_back(body);
    poseSync_.add(body);
    cpSpaceAddBody(space_, body->body_);
    for (PhysicsShape* s : body->shapes_) addShape(s);
}

void PhysicsWorld::removeBody(PhysicsBody* body) {
    if (keepingForContacts_) {
        keptForContacts_.emplace_back(body);
        keptForContacts_.emplace_back(body->node_);
    }
    for (PhysicsShape* s : body->shapes_) removeShape(s);
    cpSpaceRemoveBody(space_, body->body_);
    poseSync_.remove(body);
    // Kept to the end: the world may have held the last reference.
    const RefPtr<PhysicsBody> removed = std::move(bodies_[body->worldIndex_]);
    if (body->worldIndex_ + 1 != bodies_.size()) {
        bodies_[body->worldIndex_] = std::move(bodies_.back());
        bodies_[body->worldIndex_]->worldIndex_ = body->worldIndex_;
    }
    bodies_.pop_back();
    body->world_ = nullptr;
}

void PhysicsWorld::addShape(PhysicsShape* shape) {
    for (auto& part : shape->parts_) cpSpaceAddShape(space_, part.shape);
}

void PhysicsWorld::removeShape(PhysicsShape* shape) {
    if (keepingForContacts_) keptForContacts_.emplace_back(shape);
    for (auto& part : shape->parts_) cpSpaceRemoveShape(space_, part.shape);
}

void PhysicsWorld::reindexStatic(PhysicsBody* body) {
    cpSpaceReindexShapesForBody(space_, body->body_);
}

void PhysicsWorld::restartContacts(PhysicsBody* body) {
    for (const RefPtr<PhysicsShape>& shape : body->shapes_) {
        const int added = recorder_.restart(shape.get());
        // The contacts wait for the next step's hand-out; their shapes must live until then.
        const std::vector<ContactRecorder::Contact>& pending = recorder_.pending();
        for (auto c = pending.end() - added; c != pending.end(); ++c) {
            keptForRestarts_.emplace_back(c->a);
            keptForRestarts_.emplace_back(c->b);
        }
    }
}

// ---- stepping ----

void PhysicsWorld::step(float dt) {
    // Both false for NaN: infinities, NaN and negative times are refused.
    if (!(dt >= 0.f && dt <= std::numeric_limits<float>::max())) {
        logWarning("physics: a step of %g s was refused", dt);
        return;
    }
    if (stepping_) {
        logWarning("physics: the world was asked to step inside its own step; ignored");
        return;
    }
    double seconds = static_cast<double>(dt) * speed_;
    if (seconds <= 0.0) return;
    stepping_ = true;
    poseSync_.bodiesFromNodes();
    broadPhase_.fit(space_, bodies_.size());
    cpSpaceStep(space_, seconds);
    // The game's code runs only after this (transform hooks, listeners), and only when a body
    // moved or a contact is due: a quiet step ends here.
    if (poseSync_.hasMovedBodies() || recorder_.hasPending() || !keptForRestarts_.empty())
        finishStep();
    else
        stepping_ = false;
}

void PhysicsWorld::finishStep() {
    // The game's code may drop the last reference to the scene (and so to this world), which
    // then goes when this function returns.
    RefPtr<Scene> keepAlive(scene_);
    keepingForContacts_ = true;
    poseSync_.nodesFromBodies();
    dispatchContacts();
    keepingForContacts_ = false;
    keptForContacts_.clear();
    stepping_ = false;
}

void PhysicsWorld::dispatchContacts() {
    // Restarted contacts keep their shapes until handed out; restarts during the hand-out wait
    // for the next step with their own. The buffers are the world's, so that a step allocates
    // nothing: a step never runs inside another, nor does a hand-out.
    restartedShapes_.swap(keptForRestarts_);
    recorder_.take(handedOut_);
    if (!handedOut_.empty()) handOut();
    handedOut_.clear();
    restartedShapes_.clear();
}

void PhysicsWorld::handOut() {
    auto stillHere = [this](const PhysicsShape* shape) {
        const PhysicsBody* body = shape->getBody();
        return body && body->world_ == this && body->node_;
    };
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchToListeners(
        EventListener::Type::PhysicsContact, [&](const std::vector<EventListener*>& all) {
            listeners_.clear();
            for (EventListener* l : all) {
                Node* node = l->getSceneGraphNode();
                if (!node || node->getScene() == scene_)
                    listeners_.push_back(static_cast<EventListenerPhysicsContact*>(l));
            }
            if (listeners_.empty()) return;
            for (const ContactRecorder::Contact& c : handedOut_) {
                if (!stillHere(c.a) || !stillHere(c.b)) continue;
                PhysicsContact contact(c.a, c.b);
                for (EventListenerPhysicsContact* l : listeners_) {
                    if (!stillHere(c.a) || !stillHere(c.b)) break;
                    if (!EventDispatcher::canHear(l) || !l->onContactBegin) continue;
                    contact.setCurrentTarget(l->getSceneGraphNode());
                    l->onContactBegin(contact);
                    if (contact.isStopped()) break;
                }
            }
        });
}

// ---- debug drawing ----

void PhysicsWorld::setDebugDrawEnabled(bool enabled) {
    if (enabled == isDebugDrawEnabled()) return;
    debugDraw_ = enabled ? std::make_unique<PhysicsDebugDraw>() : nullptr;
}

void PhysicsWorld::drawDebug(Renderer& renderer, const AffineTransform& sceneTransform) {
    if (debugDraw_) debugDraw_->draw(space_, renderer, sceneTransform);
}

}  // namespace engine
