/*
 * Copies a data folder into memory as a list of named files, and writes such a list back into a
 * folder. Reading skips what it cannot use and goes on, while writing stops at the first failure,
 * since a partly restored game is no valid start for a replay.
 */
#include "SavedGameCopy.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

// Far above any saved game; a folder holding more is not a saved game.
constexpr std::uintmax_t kLargestFile = 64u << 20;

// The size is compared first, as the subtraction would wrap round for a text shorter than the
// tail.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::vector<ReplayFile::SavedFile> readSavedGame(const std::string& dir) {
    namespace fs = std::filesystem;
    std::vector<ReplayFile::SavedFile> files;
    std::error_code ec;
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(ec) || endsWith(name, "-shm") || name.empty() || name[0] == '.') continue;
        // A failed size query returns the largest value of its type, so such a file is left out
        // here too.
        if (entry.file_size(ec) > kLargestFile) {
            engine::logWarning("the replay leaves out %s: too large for a saved game", name.c_str());
            continue;
        }
        ReplayFile::SavedFile file;
        file.name = name;
        if (!engine::FileUtils::readRawFile(entry.path().string(), file.bytes)) {
            engine::logWarning("the replay leaves out %s: it cannot be read", name.c_str());
            continue;
        }
        files.push_back(std::move(file));
    }
    // Folder order is the file system's; the replay file should not depend on it.
    std::sort(files.begin(), files.end(),
              [](const ReplayFile::SavedFile& a, const ReplayFile::SavedFile& b) { return a.name < b.name; });
    return files;
}

// An empty list still makes the folder. After a failure, the files written before it stay.
bool writeSavedGame(const std::string& dir, const std::vector<ReplayFile::SavedFile>& files) {
    if (!engine::FileUtils::createDirectories(dir)) {
        engine::logError("the folder %s cannot be made", dir.c_str());
        return false;
    }
    for (const ReplayFile::SavedFile& file : files) {
        const std::string path = dir + "/" + file.name;
        if (!engine::FileUtils::writeFileAtomically(path, file.bytes.data(), file.bytes.size())) {
            engine::logError("the saved game file %s cannot be written", path.c_str());
            return false;
        }
    }
    return true;
}
