#pragma once

#include <string>
#include <vector>

// The data without which there is no game at all: a Resources folder that holds none of these
// files is not the game's (missing, empty, or some other folder).
namespace gamedatafiles {

// Relative to the Resources root.
std::vector<std::string> essentialFiles();
// True when the folder holds at least one of them.
bool isGameDataAt(const std::string& root);

}  // namespace gamedatafiles
