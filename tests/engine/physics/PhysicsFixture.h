/*
 * Puts a fresh director and a running physics scene under each test, which then places bodies,
 * advances the world and reads back the contacts. The director is reset before and after, so no
 * scene carries over into the next test. Call listen() before the steps that matter, because
 * contacts stays empty without it.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace engine::test {

constexpr float kFrame = 1.f / 60.f;

// A running physics scene stepped by hand, and a listener that writes down every contact by the
// names of the two nodes.
class PhysicsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        scene = Scene::createWithPhysics();
        world = scene->getPhysicsWorld();
        // With automatic stepping off, the director's loop does not advance the world, and a test
        // knows exactly how many steps have passed.
        world->setAutoStep(false);
        world->setGravity(Vec2(0, 0));
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->mainLoop(0.f);
    }
    void TearDown() override { Director::getInstance()->reset(); }

    // A node at `position` carrying `body`, added to the scene (or to `parent`).
    Node* addBody(const std::string& name, PhysicsBody* body, const Vec2& position, Node* parent = nullptr) {
        Node* node = Node::create();
        node->setName(name);
        node->setPosition(position);
        node->setPhysicsBody(body);
        (parent ? parent : scene)->addChild(node);
        return node;
    }

    EventListenerPhysicsContact* listen(std::function<void(PhysicsContact&)> extra = nullptr) {
        auto* l = EventListenerPhysicsContact::create();
        l->onContactBegin = [this, extra](PhysicsContact& c) {
            contacts.push_back(nameOf(c.getShapeA()) + "+" + nameOf(c.getShapeB()));
            // The names are stored before extra runs, so extra may take the nodes out of the
            // scene.
            if (extra) extra(c);
            return true;
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, scene);
        return l;
    }

    // The shape must belong to a body, and that body to a node.
    static std::string nameOf(PhysicsShape* shape) { return shape->getBody()->getNode()->getName(); }

    void steps(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) world->step(dt);
    }

    Scene* scene = nullptr;
    PhysicsWorld* world = nullptr;
    std::vector<std::string> contacts;
};

}  // namespace engine::test
