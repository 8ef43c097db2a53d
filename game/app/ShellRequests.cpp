/*
 * Hands the shell's requests to two singletons: the device id is logged and then stored in
 * userAction, and quitting goes to the director.
 */
#include "game/app/ShellRequests.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "game/app/userAction.h"

void ShellRequests::passDevicesInfo(const std::string& deviceId) {
    engine::log("javacallcpp\tdevicesId[%s]", deviceId.c_str());
    userAction::getInstance()->setDevicesId(deviceId);
}

void ShellRequests::exitGame() {
    engine::Director::getInstance()->end();
}
