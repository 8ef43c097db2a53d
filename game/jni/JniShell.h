#pragma once

#include "game/app/PlatformShell.h"

// The Android shell: the static methods of the Java class org.zuna.game.JniHelp.CppCallJava,
// looked up at each call so a shell that lacks one is reported, not fatal.
class JniShell : public PlatformShell {
public:
    bool vibrate(long ms) override;
    bool currentTimeText(std::string& text) override;
    bool exitDialog() override;
    bool callFunction(const std::string& kind, const std::string& a, const std::string& b,
                      const std::string& c) override;
};
