/*
 * Makes a temporary folder for a replay, named with the process id, and clears it away. create
 * first deletes folders of runs that are gone, then installs the stop handlers and makes the
 * folder; remove deletes it. A signal clears nothing itself: it leaves its number for stopSignal,
 * which the caller has to poll.
 */
#include "ReplayScratch.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include "engine/base/Log.h"

namespace {

constexpr const char* kNameStart = "zuna-replay-";
volatile std::sig_atomic_t stopRequest = 0;

void requestStop(int signal) {
    stopRequest = signal;
}

// A run is gone when no process has its id (a process of another user still counts).
bool isRunning(pid_t pid) {
    // Signal 0 sends nothing and just tests whether the process exists. Ids of 0 and below are
    // kept out because kill takes them for groups of processes.
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

// The run id in a scratch folder's name, or 0.
pid_t runOf(const std::string& name) {
    const std::string start = kNameStart;
    if (name.rfind(start, 0) != 0) return 0;
    std::size_t end = start.size();
    pid_t pid = 0;
    // The bound keeps pid at 999999999 or less, so it cannot overflow 32 bits; a tenth digit of a
    // longer number then stands where the dash is needed and the name gives 0. A name ending in
    // 4321-ab gives 4321.
    for (; end < name.size() && name[end] >= '0' && name[end] <= '9' && pid < 100000000; ++end)
        pid = pid * 10 + (name[end] - '0');
    return end < name.size() && name[end] == '-' ? pid : 0;
}

}  // namespace

std::string ReplayScratch::namePrefix() {
    return kNameStart + std::to_string(::getpid()) + "-";
}

void ReplayScratch::removeLeftovers(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const pid_t pid = runOf(entry.path().filename().string());
        struct stat st {};
        // lstat does not follow a link, so a link with a fitting name is no directory here and
        // stays. Folders of other users stay too.
        if (!pid || isRunning(pid) || ::lstat(entry.path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            st.st_uid != ::getuid())
            continue;
        std::error_code removing;
        fs::remove_all(entry.path(), removing);
        if (!removing) engine::log("removed %s, left by a replay that did not end", entry.path().c_str());
    }
}

bool ReplayScratch::create() {
    std::error_code ec;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(ec);
    const std::string folder = ec ? std::string("/tmp") : temporary.string();
    removeLeftovers(folder);
    // Caught before the folder exists, so a stop that comes once it is there always clears it.
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, requestStop);
    std::string pattern = folder + "/" + namePrefix() + "XXXXXX";
    // mkdtemp replaces the X's in pattern itself, so afterwards it holds the real path.
    if (!::mkdtemp(pattern.data())) {
        engine::logError("no scratch folder for the replay's saved game in %s", folder.c_str());
        return false;
    }
    path_ = pattern;
    return true;
}

void ReplayScratch::remove() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    path_.clear();
}

int ReplayScratch::stopSignal() {
    return stopRequest;
}
