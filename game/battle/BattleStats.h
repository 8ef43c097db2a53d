#pragma once

// What happened in one battle, counted as it happens, for the reports of scripted runs.
struct BattleStats {
    int enemiesSpawned = 0;
    // Destroyed by damage; planes that flew off the screen are not counted.
    int enemiesKilled = 0;
    int wavesSent = 0;
    int wavesInLevel = 0;
    int dropsMade = 0;
    int dropsCollected = 0;
    // The frame the battle began on, by the director's count.
    unsigned long long startFrame = 0;
    bool begun = false;
};
