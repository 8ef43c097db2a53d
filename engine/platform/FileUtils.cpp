/*
 * Resolves file names to full paths, reads files whole and replaces them atomically. A read by
 * name goes through fullPathForFilename, then readFile, then the optional hook, and the text and
 * plist getters build on that result. One mutex guards the root, the search paths, the path cache,
 * the hook and the writable path. It is not recursive, so methods that hold it must not call
 * others that lock it.
 */
#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "engine/base/Log.h"
#include "engine/platform/Plist.h"

namespace engine {
namespace {

// An empty folder stays empty: adding a slash would turn a relative lookup into one from the file
// system's root.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

// "save.dat" gives ".", "/save.dat" gives "/", and "/a/save.dat" gives "/a".
std::string parentDirectory(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// write may take fewer bytes than asked, so the loop goes on from where it stopped. A signal only
// repeats the call; on other errors errno is left for the caller.
bool writeAll(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() {
    const char* tmp = std::getenv("TMPDIR");
    writablePath_ = withSlash(tmp && *tmp ? tmp : "/tmp") + "zuna/";
}

void FileUtils::setResourceRoot(const std::string& dir) {
    std::lock_guard<std::mutex> lock(mutex_);
    root_ = withSlash(dir);
    // Cached paths were built from the old root. Whatever changes the root or the search paths
    // must clear them under the same lock.
    fullPathCache_.clear();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string p = withSlash(path);
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), p);
    } else {
        searchPaths_.push_back(p);
    }
    fullPathCache_.clear();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(mutex_);
    searchPaths_.clear();
    for (const auto& p : paths) searchPaths_.push_back(withSlash(p));
    fullPathCache_.clear();
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return searchPaths_;
}

// stat follows symbolic links, so a link to a regular file counts and a folder does not.
bool FileUtils::fileExistsAtPath(const std::string& fullPath) {
    struct stat st;
    return ::stat(fullPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The first match wins, with the root tried last: with root "/r/" and search paths "hd/" and
// "/x/", "a.png" is sought as "/r/hd/a.png", "/x/a.png" and "/r/a.png". Misses are not cached, so
// a file that appears later is found. Hits are returned without another check until the cache is
// cleared.
std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return {};
    if (isAbsolutePath(filename)) return fileExistsAtPath(filename) ? filename : std::string();
    std::lock_guard<std::mutex> lock(mutex_);
    auto cached = fullPathCache_.find(filename);
    if (cached != fullPathCache_.end()) return cached->second;
    std::vector<std::string> dirs;
    for (const auto& p : searchPaths_) dirs.push_back(isAbsolutePath(p) ? p : root_ + p);
    dirs.push_back(root_);
    for (const auto& d : dirs) {
        std::string candidate = d + filename;
        if (fileExistsAtPath(candidate)) {
            fullPathCache_[filename] = candidate;
            return candidate;
        }
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& filename) const {
    return !fullPathForFilename(filename).empty();
}

FileUtils::ReadResult FileUtils::readFile(const std::string& fullPath, Bytes& out) {
    out.clear();
    // Non-blocking, so that a pipe in the file's place cannot hang the open.
    int fd = ::open(fullPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // ENOTDIR means that a part of the path is not a folder, so the file cannot exist either.
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
    struct stat st;
    const bool known = ::fstat(fd, &st) == 0;
    if (!known || !S_ISREG(st.st_mode)) {
        // close may overwrite errno, which the caller needs when fstat failed.
        int error = errno;
        ::close(fd);
        errno = error;
        return known ? ReadResult::NotAFile : ReadResult::Failed;
    }
    // The size is only a hint for the allocation; the loop reads until the end, even if the file
    // grew meanwhile.
    out.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t chunk[16384];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd);
            // A failed read hands out no partial content.
            out.clear();
            errno = error;
            return ReadResult::Failed;
        }
        out.insert(out.end(), chunk, chunk + n);
    }
    ::close(fd);
    return ReadResult::Read;
}

std::string FileUtils::asideName(const std::string& path, const std::string& tag,
                                 const std::vector<std::string>& endings) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // lstat does not follow links, so a dangling link also counts as taken.
    auto taken = [&endings](const std::string& name) {
        struct stat st;
        if (::lstat(name.c_str(), &st) == 0) return true;
        for (const auto& ending : endings) {
            if (::lstat((name + ending).c_str(), &st) == 0) return true;
        }
        return false;
    };
    const std::string base = path + "." + tag + "-" + stamp;
    std::string name = base;
    // The numbers start at 2: the plain base is tried first, then base-2, base-3 and so on. An
    // ending that is taken rules out the whole name.
    for (int n = 2; taken(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// A missing or unreadable file gives empty bytes without a call to the hook, while an empty file
// does reach it. The hook is copied under the lock and called after its release, so it may use
// this class itself and other threads need not wait for it.
Bytes FileUtils::readThroughHook(const std::string& filename, ReadMode mode) const {
    std::string full = fullPathForFilename(filename);
    Bytes raw;
    if (full.empty() || !readRawFile(full, raw)) return {};
    ReadHook hook;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        hook = hook_;
    }
    if (hook) return hook(filename, std::move(raw), mode);
    return raw;
}

Bytes FileUtils::getDataFromFile(const std::string& filename) const {
    return readThroughHook(filename, ReadMode::Binary);
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    Bytes b = readThroughHook(filename, ReadMode::Text);
    std::string s(b.begin(), b.end());
    // Decrypted text carries a terminating zero; the text ends there.
    auto zero = s.find('\0');
    if (zero != std::string::npos) s.resize(zero);
    return s;
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    std::string text = getStringFromFile(filename);
    if (text.empty()) {
        logWarning("plist: cannot read %s", filename.c_str());
        return {};
    }
    return parsePlistDictionary(text.data(), text.size(), filename.c_str());
}

void FileUtils::setReadHook(ReadHook hook) {
    std::lock_guard<std::mutex> lock(mutex_);
    hook_ = std::move(hook);
}

void FileUtils::setWritablePath(const std::string& dir) {
    std::lock_guard<std::mutex> lock(mutex_);
    writablePath_ = withSlash(dir);
}

// The path is copied under the lock, and the folders are made outside it on each call, so a folder
// deleted in between comes back.
std::string FileUtils::getWritablePath() const {
    std::string p;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        p = writablePath_;
    }
    createDirectories(p);
    return p;
}

// Makes each level in turn: "/a/b/" tries "/a", "/a/b" and "/a/b/". The search starts past the
// first character, so a leading slash gives no empty name. EEXIST is expected for the levels
// already there.
bool FileUtils::createDirectories(const std::string& dir) {
    if (dir.empty()) return false;
    std::string partial;
    std::size_t pos = 0;
    while (pos != std::string::npos) {
        pos = dir.find('/', pos + 1);
        partial = dir.substr(0, pos);
        if (partial.empty()) continue;
        if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}

bool FileUtils::writeFileAtomically(const std::string& path, const void* data, std::size_t size) {
    std::string dir = parentDirectory(path);
    createDirectories(dir);
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        logError("cannot write %s: %s", tmp.c_str(), std::strerror(errno));
        return false;
    }
    // The content must be on disk before the rename; otherwise a crash could leave the target's
    // name on incomplete data.
    bool ok = writeAll(fd, data, size) && ::fsync(fd) == 0;
    // close comes first in the expression so that the descriptor is released even after a failed
    // write.
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
        logError("cannot write %s: %s", path.c_str(), std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    // Without this the rename itself may not survive a crash.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new content is already in place here, so a folder that cannot be opened or synced does
    // not turn the result into a failure.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

void FileUtils::purgeCachedEntries() {
    std::lock_guard<std::mutex> lock(mutex_);
    fullPathCache_.clear();
}

}  // namespace engine
