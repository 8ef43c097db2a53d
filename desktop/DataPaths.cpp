#include "DataPaths.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "engine/platform/FileUtils.h"

std::string defaultResourcesDir(const char* argv0) {
    // Installed layouts keep Resources next to the program; a build tree has it one level up.
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    std::string exe = n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string(argv0 ? argv0 : "");
    std::string dir = exe.substr(0, exe.find_last_of('/') + 1);
    for (const std::string& candidate : {dir + "Resources", dir + "../Resources"}) {
        if (engine::FileUtils::fileExistsAtPath(candidate + "/.stamp") ||
            ::access(candidate.c_str(), R_OK) == 0)
            return candidate;
    }
    return ZUNA_DEFAULT_RESOURCES;
}

std::string defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/zuna";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/zuna";
    return "/tmp/zuna";
}
