#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/scene/Node.h"

namespace {

TEST(DirectorExitDeathTest, ObjectsStillInThePoolAtExitAreReleasedCleanly) {
    // A fresh process, so that the singletons are made in this test's order.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            engine::Director::getInstance();
            engine::Node::create();  // autoreleased, never drained before exit
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
