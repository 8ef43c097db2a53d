#pragma once

#include <string>

// The folder a replay's saved game is restored into, in the temporary folder. It goes when the
// run ends, also when the run is stopped by SIGINT, SIGTERM or SIGHUP (the run then ends after
// its frame); the folders of runs killed outright are cleared by the next replay.
class ReplayScratch {
public:
    ReplayScratch() = default;
    ~ReplayScratch() { remove(); }
    ReplayScratch(const ReplayScratch&) = delete;
    ReplayScratch& operator=(const ReplayScratch&) = delete;

    // Clears what killed runs left behind, then makes a fresh folder; false (with a log line)
    // when none can be made.
    bool create();
    void remove();
    const std::string& path() const { return path_; }

    // The signal that asked the run to stop, or 0.
    static int stopSignal();

    // "zuna-replay-<pid>-", the start of every scratch folder's name.
    static std::string namePrefix();
    // Removes the scratch folders in `folder` of this user's runs that are no longer running.
    static void removeLeftovers(const std::string& folder);

private:
    std::string path_;
};
