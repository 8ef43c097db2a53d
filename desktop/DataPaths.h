#pragma once

#include <string>
#include <vector>

// The folders the Resources may be in, in the order they are tried: next to the program (an
// installed layout), one level up (a build tree), and where the build put them.
std::vector<std::string> resourcesCandidates(const char* argv0);
// The first of the folders that holds the game's data; empty when none does.
std::string firstGameDataFolder(const std::vector<std::string>& folders);
// What to tell the player when none of the folders holds the game's data.
std::string missingDataMessage(const std::vector<std::string>& folders);
// Where the saved game and settings live unless told otherwise.
std::string defaultDataDir();
