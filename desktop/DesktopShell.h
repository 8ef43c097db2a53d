#pragma once

#include "game/app/PlatformShell.h"

// The app shell of the desktop program: the local clock, vibration and analytics written to the
// log, and the exit dialog as a confirmation box in the window (headless runs quit at once).
class DesktopShell : public PlatformShell {
public:
    // Installs the desktop shell for the rest of the run.
    static void install();

    bool vibrate(long ms) override;
    bool currentTimeText(std::string& text) override;
    bool exitDialog() override;
    bool callFunction(const std::string& kind, const std::string& a, const std::string& b,
                      const std::string& c) override;

private:
    static bool playerConfirmsQuit();
};
