#pragma once

// How a pickup moves when it appears.
enum DropMod : int {
    DropMod_Fall = 0,  // straight down from where it was made
    DropMod_Pop = 1,   // pops up out of the wreck and falls under gravity
};
