#pragma once

#include "game/app/PlatformShell.h"

// The app shell of the desktop program: the local clock, vibration and analytics written to the
// log, and the exit dialog as a confirmation box in the window (headless runs quit at once).
class DesktopShell : public PlatformShell {
public:
    // Installs the desktop shell for the rest of the run.
    static void install();
    // Recorded and replayed runs see one local time throughout, the one the recording began at,
    // so that nothing daily depends on the day a replay is played. Empty: the real clock.
    static void setFixedTime(const std::string& text) { fixedTime() = text; }
    // The local time as the shell reports it.
    static std::string localTimeText();

    bool vibrate(long ms) override;
    bool currentTimeText(std::string& text) override;
    bool exitDialog() override;
    bool callFunction(const std::string& kind, const std::string& a, const std::string& b,
                      const std::string& c) override;

private:
    static bool playerConfirmsQuit();
    static std::string& fixedTime();
};
