#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/Value.h"

namespace engine {

using Bytes = std::vector<std::uint8_t>;

// File access for the game: relative names are looked up under the search paths (by default
// the Resources root), and every read goes through an optional hook that may transform the
// bytes by file name (the game decrypts its assets there). Safe to call from worker threads.
class FileUtils {
public:
    enum class ReadMode { Text, Binary };
    // Gets the name as the caller gave it, the raw bytes and the kind of read; returns the bytes
    // to hand on.
    using ReadHook = std::function<Bytes(const std::string& filename, Bytes raw, ReadMode mode)>;

    static FileUtils* getInstance();

    // The Resources folder: the first search path. Relative search paths are taken under it.
    void setResourceRoot(const std::string& dir);
    const std::string& getResourceRoot() const { return root_; }
    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    std::vector<std::string> getSearchPaths() const;

    // The existing file that a name stands for, or "" when there is none.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    static bool isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

    Bytes getDataFromFile(const std::string& filename) const;
    std::string getStringFromFile(const std::string& filename) const;
    ValueMap getValueMapFromFile(const std::string& filename) const;
    void setReadHook(ReadHook hook);

    // The folder for saved data; always ends with "/". Created on demand.
    void setWritablePath(const std::string& dir);
    std::string getWritablePath() const;

    // Writes the whole file so that a crash leaves either the old or the new content: a
    // temporary file in the same folder, fsync, rename over the target, fsync of the folder.
    static bool writeFileAtomically(const std::string& path, const void* data, std::size_t size);
    enum class ReadResult { Read, Missing, NotAFile, Failed };
    // Reads a whole regular file. Anything else in its place (a folder, a device) is NotAFile and
    // is never read; Failed leaves errno telling why.
    static ReadResult readFile(const std::string& fullPath, Bytes& out);
    static bool readRawFile(const std::string& fullPath, Bytes& out) {
        return readFile(fullPath, out) == ReadResult::Read;
    }
    // A name beside path that nothing holds yet, for keeping a damaged file: path, "." and the tag,
    // "-<date>-<time>", and a running number when that is taken, also when any of the endings
    // added to it is.
    static std::string asideName(const std::string& path, const std::string& tag,
                                 const std::vector<std::string>& endings = {});
    static bool createDirectories(const std::string& dir);
    static bool fileExistsAtPath(const std::string& fullPath);

    void purgeCachedEntries();

private:
    FileUtils();
    Bytes readThroughHook(const std::string& filename, ReadMode mode) const;

    mutable std::mutex mutex_;
    std::string root_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    ReadHook hook_;
    mutable std::unordered_map<std::string, std::string> fullPathCache_;
};

}  // namespace engine
