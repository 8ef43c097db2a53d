#pragma once

// Names kept from the game's own vocabulary (Explison): see docs/glossary.md.

#include "game/battle/PhysicsUnit.h"

// The player's screen-clearing explosion: a body the size of the screen that destroys every
// enemy plane and enemy bullet for as long as it lives, half a second after a burst over the
// player plane, under a storm of blasts.
class ExplisonScreen : public PhysicsUnit {
public:
    static constexpr float kDuration = 0.6f;
    static constexpr float kFuse = 0.5f;
    static constexpr float kBodyRebuildInterval = 0.05f;
    static constexpr int kHurts = -2010;

    static ExplisonScreen* create();
    // A box of the window's size.
    void initBody() override;
    void onEnter() override;

    void StartExp();

private:
    void playBlastSound();
};
