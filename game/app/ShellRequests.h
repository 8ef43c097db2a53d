#pragma once

#include <string>

// What the app shell asks of the game: the Android activity through the two JNI natives, the
// desktop program directly. Main thread only.
class ShellRequests {
public:
    static void passDevicesInfo(const std::string& deviceId);
    // Ends the director, which quits the game.
    static void exitGame();
};
