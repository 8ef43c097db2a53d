#pragma once

// Puts the menus' widgets behind what the progression systems show: the reward tips, and the
// goods system's goods information screen for a shortfall and its closing of the current screen.
void installMenuHooks();
