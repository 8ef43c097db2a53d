/*
 * Checks both ways a replay's scratch folder disappears: with the ReplayScratch object that made
 * it, or through removeLeftovers, which tells from the process id in a folder's name whether its
 * run has ended. The tests use real processes and real folders under /tmp.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "ReplayScratch.h"

namespace {

// The id of a process that has ended.
pid_t endedProcess() {
    // The child leaves through _exit so that it does not run the test program's exit handlers.
    // Until waitpid collects it, an ended child still holds its id and could pass for a running
    // process.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// A set, because the directory iterator gives names in no fixed order.
std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

}  // namespace

// Only the scratch folders of runs that have ended go; those of running replays, other files and
// folders that merely look alike stay.
TEST(ReplayScratchTest, LeftoversOfEndedRunsAreRemoved) {
    char pattern[] = "/tmp/zuna-scratch-test-XXXXXX";
    const std::string dir = ::mkdtemp(pattern);
    const std::string ended = "zuna-replay-" + std::to_string(endedProcess()) + "-aB3xYz";
    const std::string mine = ReplayScratch::namePrefix() + "Qw12er";
    const std::string running = "zuna-replay-1-Qw12er";  // init is always there
    for (const std::string& name : {ended, mine, running, std::string("zuna-replay-test-a1b2c3"),
                                    std::string("zuna-replay-12x-abcdef"), std::string("other")}) {
        std::filesystem::create_directories(dir + "/" + name + "/data");
    }
    // A plain file stays even though the id in its name belongs to an ended process.
    const std::string endedFile = "zuna-replay-" + std::to_string(endedProcess()) + "-file";
    std::ofstream(dir + "/" + endedFile) << "not a folder";

    ReplayScratch::removeLeftovers(dir);
    EXPECT_EQ(namesIn(dir), (std::set<std::string>{mine, running, "zuna-replay-test-a1b2c3",
                                                   "zuna-replay-12x-abcdef", "other", endedFile}));
    std::filesystem::remove_all(dir);
}

TEST(ReplayScratchTest, TheFolderGoesWithTheScratch) {
    std::string path;
    {
        ReplayScratch scratch;
        ASSERT_TRUE(scratch.create());
        path = scratch.path();
        // Searching backwards from position 0 can match only at the start, so 0 means the name
        // begins with the prefix.
        EXPECT_EQ(std::filesystem::path(path).filename().string().rfind(ReplayScratch::namePrefix(), 0), 0u);
        std::filesystem::create_directories(path + "/data");
        EXPECT_TRUE(std::filesystem::is_directory(path + "/data"));
    }
    // The inner block has ended the scratch's life, and its folder must be gone together with the
    // data folder inside; the path was copied out beforehand.
    EXPECT_FALSE(std::filesystem::exists(path));
}
