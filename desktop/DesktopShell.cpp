/*
 * Answers the game's platform requests on the desktop: time, vibration, analytics and quitting.
 * The time comes from one shared text when that is set, otherwise from the system clock. An exit
 * request goes through a confirmation, and only a yes is passed on to ShellRequests.
 */
#include "DesktopShell.h"

#include <SDL2/SDL.h>

#include <ctime>
#include <memory>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "game/app/ShellRequests.h"
#include "game/app/TimeText.h"

void DesktopShell::install() {
    PlatformShell::install(std::make_unique<DesktopShell>());
}

bool DesktopShell::vibrate(long ms) {
    engine::log("vibrate %ld ms", ms);
    return true;
}

// Handed out by reference, so setFixedTime writes the same string that localTimeText reads.
std::string& DesktopShell::fixedTime() {
    static std::string text;
    return text;
}

std::string DesktopShell::localTimeText() {
    if (!fixedTime().empty()) return fixedTime();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return formatTimeText(local);
}

bool DesktopShell::currentTimeText(std::string& text) {
    text = localTimeText();
    return true;
}

// The result is true even when the player cancels: it says the dialog was dealt with, not that the
// game is ending.
bool DesktopShell::exitDialog() {
    if (playerConfirmsQuit()) ShellRequests::exitGame();
    return true;
}

bool DesktopShell::callFunction(const std::string& kind, const std::string& a, const std::string& b,
                                const std::string& c) {
    engine::log("analytics %s [%s] [%s] [%s]", kind.c_str(), a.c_str(), b.c_str(), c.c_str());
    return true;
}

bool DesktopShell::playerConfirmsQuit() {
    // Only the window runner starts SDL's video; headless runs have nobody to ask.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        engine::log("exit dialog: no window, quitting");
        return true;
    }
    // Escape picks Cancel and Return picks Quit; the ids 0 and 1 are what chosen receives.
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Cancel"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Quit"},
    };
    engine::View* view = engine::Director::getInstance()->getView();
    std::string title = view ? view->getTitle() : "zuna";
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                                 SDL_GetKeyboardFocus(),
                                 title.c_str(),
                                 "quit the game?",
                                 SDL_arraysize(buttons),
                                 buttons,
                                 nullptr};
    int chosen = 0;
    // A box that cannot be shown counts as a refusal, so the game keeps running.
    if (SDL_ShowMessageBox(&box, &chosen) != 0) {
        engine::logWarning("exit dialog cannot be shown: %s", SDL_GetError());
        return false;
    }
    // Anything but Quit's id, including a box closed without a choice, means stay.
    return chosen == 1;
}
