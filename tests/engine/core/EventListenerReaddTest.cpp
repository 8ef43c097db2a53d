/*
 * Checks that a listener which takes itself out and registers again from its own end handler is
 * left with exactly one registration.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "tests/engine/EngineFixture.h"

namespace {

class EventListenerReaddTest : public EngineFixture {};

TEST_F(EventListenerReaddTest, AListenerRemovedAndAddedBackInsideAHandlerIsHeardOnce) {
    engine::EventDispatcher* input = director()->getEventDispatcher();
    engine::Node* node = engine::Node::create();
    scene()->addChild(node);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    int began = 0;
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++began;
        return true;
    };
    listener->onTouchEnded = [&](engine::Touch*, engine::Event*) {
        input->removeEventListener(listener);
        input->addEventListenerWithSceneGraphPriority(listener, node);
    };
    input->addEventListenerWithSceneGraphPriority(listener, node);
    input->touchBegan(1, engine::Vec2(10, 10));
    input->touchEnded(1, engine::Vec2(10, 10));
    // Brings the count to 2 if the swap left one registration; a leftover second one would make it
    // 3.
    input->touchBegan(2, engine::Vec2(10, 10));
    EXPECT_EQ(began, 2);
    // Runs the swap once more, so that the single removal below has to undo a registration made
    // inside a handler.
    input->touchEnded(2, engine::Vec2(10, 10));
    input->removeEventListener(listener);
    input->touchBegan(3, engine::Vec2(10, 10));
    EXPECT_EQ(began, 2);
}

}  // namespace
