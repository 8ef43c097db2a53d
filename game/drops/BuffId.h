#pragma once

// Which timed effect a buff puts on the player plane; 0 is none.
using BuffId = int;

constexpr BuffId BuffId_None = 0;
// Chain lightning with one, two and three links.
constexpr BuffId BuffId_Lighting1 = 6;
constexpr BuffId BuffId_Lighting2 = 7;
constexpr BuffId BuffId_Lighting3 = 8;

// A buff to start and how long it runs, in seconds.
struct BuffStruct {
    BuffId id = BuffId_None;
    float duration = 0.f;
};
