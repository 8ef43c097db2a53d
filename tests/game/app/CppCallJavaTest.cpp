/*
 * Checks both directions of the bridge between the game and its platform shell. Calls from the
 * game go through the bridge to the shell the fixture installs, which records them, while log
 * lines are collected beside them. Requests from the shell are checked by their effect on the
 * stored device id and on the director.
 */
#include "game/app/CppCallJava.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/core/Director.h"
#include "game/app/ShellRequests.h"
#include "game/app/TimeText.h"
#include "game/app/userAction.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using CppCallJavaTest = ShellFixture;

TEST_F(CppCallJavaTest, CallsReachTheShell) {
    CppCallJava* bridge = CppCallJava::getInstance();
    EXPECT_EQ(bridge, CppCallJava::getInstance());
    bridge->vibrate(400);
    bridge->vibrate(350);
    EXPECT_EQ(timeTextField(bridge->getSystemTime(), 3), 17);
    bridge->callExitGame();
    EXPECT_THAT(calls_, ElementsAre("vibrate 400", "vibrate 350", "time", "exit dialog"));
    // Of these calls only the time request logs when it succeeds.
    EXPECT_THAT(logLines_, ElementsAre("### java func getSystemTime()### "));
}

// Without a shell, or with one that lacks the methods, every call says so and the game goes on.
TEST_F(CppCallJavaTest, MissingMethodsAreLoggedAndTheTimeIsEmpty) {
    for (bool noShellAtAll : {true, false}) {
        SCOPED_TRACE(noShellAtAll ? "no shell" : "shell without the methods");
        if (noShellAtAll)
            PlatformShell::install(nullptr);
        else
            installShell(false);
        // Both passes share one log, so the first pass's lines must go before the second is
        // compared.
        logLines_.clear();
        CppCallJava* bridge = CppCallJava::getInstance();
        bridge->vibrate(400);
        std::string time = bridge->getSystemTime();
        bridge->callExitGame();
        EXPECT_EQ(time, "");
        // Reading a field from the empty time gives 0 rather than failing, so callers get a usable
        // number.
        EXPECT_EQ(timeTextField(time, 3), 0);
        EXPECT_THAT(logLines_, ElementsAre("### java func vibrate() is not exist ### ",
                                           "### java func getSystemTime()### ",
                                           "### java func getSystemTime() is not exist ### ",
                                           "### java func JniCallExitInterface() is not exist ### "));
    }
    EXPECT_THAT(calls_, IsEmpty());
}

TEST_F(CppCallJavaTest, ShellRequestsStoreTheDeviceIdAndEndTheDirector) {
    ShellRequests::passDevicesInfo("a1b2-c3");
    EXPECT_EQ(userAction::getInstance()->getDevicesId(), "a1b2-c3");
    EXPECT_THAT(logLines_, ElementsAre("javacallcpp\tdevicesId[a1b2-c3]"));

    engine::Director* director = engine::Director::getInstance();
    // Clears any earlier end request, so the one seen below comes from exitGame; the reset at the
    // end keeps it from reaching later tests.
    director->reset();
    ShellRequests::exitGame();
    EXPECT_TRUE(director->isEndRequested());
    director->reset();
}
