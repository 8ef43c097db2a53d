/*
 * Works out where the game's read-only data may lie and where its saves go. The resource folders
 * are listed first, then probed in that order, and the same list serves the message shown when
 * none of them fits.
 */
#include "DataPaths.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "game/config/GameDataFiles.h"

std::vector<std::string> resourcesCandidates(const char* argv0) {
    char buf[PATH_MAX];
    // readlink writes no terminating zero, so the string is built from the returned length; on
    // failure argv0 stands in.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    std::string exe = n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string(argv0 ? argv0 : "");
    // Keeps the trailing slash. Without any slash, npos + 1 wraps to 0 and the folder is empty,
    // making the candidates relative to the working directory.
    std::string dir = exe.substr(0, exe.find_last_of('/') + 1);
    std::vector<std::string> folders;
    for (const std::string& folder :
         {dir + "Resources", dir + "../Resources", std::string(ZUNA_DEFAULT_RESOURCES)}) {
        // Normalising lets duplicates compare equal: "/b/bin/../Resources" becomes "/b/Resources".
        const std::string tidy = std::filesystem::path(folder).lexically_normal().string();
        if (std::find(folders.begin(), folders.end(), tidy) == folders.end()) folders.push_back(tidy);
    }
    return folders;
}

std::string firstGameDataFolder(const std::vector<std::string>& folders) {
    for (const std::string& folder : folders)
        if (gamedatafiles::isGameDataAt(folder)) return folder;
    return "";
}

std::string missingDataMessage(const std::vector<std::string>& folders) {
    std::string files;
    const std::vector<std::string> essential = gamedatafiles::essentialFiles();
    for (std::size_t i = 0; i < essential.size(); ++i) files += (i ? " or " : "") + essential[i];
    std::string places;
    // Three folders read "A, B or C".
    for (std::size_t i = 0; i < folders.size(); ++i)
        places += (i == 0 ? "" : i + 1 == folders.size() ? " or " : ", ") + folders[i];
    return "The game's data is missing: there is no " + files + " in " + places +
           ". Build the game, or give its Resources folder with --resources DIR.";
}

std::string defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/zuna";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/zuna";
    return "/tmp/zuna";
}
