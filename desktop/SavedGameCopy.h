#pragma once

#include <string>
#include <vector>

#include "ReplayFile.h"

// The saved game a recorded run starts from travels in its replay file, so that the replay
// plays on the same lives, upgrades and level progress wherever it runs.

// The files of a data folder (none when it does not exist yet). SQLite's shared-memory index
// is left out: it is rebuilt from the database and its log.
std::vector<ReplayFile::SavedFile> readSavedGame(const std::string& dir);
// Writes them into a folder; false (with a log line) when one cannot be written.
bool writeSavedGame(const std::string& dir, const std::vector<ReplayFile::SavedFile>& files);
