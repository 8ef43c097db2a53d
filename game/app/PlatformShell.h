#pragma once

#include <memory>
#include <string>

// What the app shell around the game offers: the Android activity through JNI, or the desktop
// program. Each call returns false when the shell lacks it, so the caller can say so and go on.
class PlatformShell {
public:
    virtual ~PlatformShell() = default;

    virtual bool vibrate(long ms) = 0;
    // The local time as up to six whole numbers joined by "||" (see TimeText.h).
    virtual bool currentTimeText(std::string& text) = 0;
    // Asks the player whether to quit; on yes the shell calls ShellRequests::exitGame().
    virtual bool exitDialog() = 0;
    // Forwards an analytics event of four texts.
    virtual bool callFunction(const std::string& kind, const std::string& a, const std::string& b,
                              const std::string& c) = 0;

    // The installed shell, or null before a platform installs one (every call then counts as
    // missing). Installing replaces and frees the previous shell.
    static PlatformShell* get();
    static void install(std::unique_ptr<PlatformShell> shell);
};
