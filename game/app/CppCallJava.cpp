/*
 * Forwards vibration, clock and exit requests to the platform shell. The shell may be absent or
 * may report that it cannot serve a request; both cases end in a logged warning, and callers of
 * the two void methods are not told.
 */
#include "game/app/CppCallJava.h"

#include "engine/base/Log.h"
#include "game/app/PlatformShell.h"

CppCallJava* CppCallJava::getInstance() {
    static CppCallJava* instance = new CppCallJava();
    return instance;
}

void CppCallJava::vibrate(long ms) {
    PlatformShell* shell = PlatformShell::get();
    if (!shell || !shell->vibrate(ms)) engine::logWarning("### java func vibrate() is not exist ### ");
}

std::string CppCallJava::getSystemTime() {
    engine::log("### java func getSystemTime()### ");
    std::string text;
    PlatformShell* shell = PlatformShell::get();
    if (!shell || !shell->currentTimeText(text)) {
        engine::logWarning("### java func getSystemTime() is not exist ### ");
        return {};
    }
    // The shell filled this string through the reference; on failure an empty one is returned
    // instead, whatever was written to it.
    return text;
}

void CppCallJava::callExitGame() {
    PlatformShell* shell = PlatformShell::get();
    if (!shell || !shell->exitDialog())
        engine::logWarning("### java func JniCallExitInterface() is not exist ### ");
}
