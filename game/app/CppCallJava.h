#pragma once

#include <string>

#include "engine/base/Ref.h"

// The game's calls into the app shell. Stateless; lives until the process ends.
class CppCallJava : public engine::Ref {
public:
    static CppCallJava* getInstance();

    void vibrate(long ms);
    // The shell's local time text, or "" when the shell cannot tell it (every day stamp is then 0).
    std::string getSystemTime();
    // The shell's exit dialog (the main menu's back key).
    void callExitGame();

private:
    CppCallJava() = default;
};
