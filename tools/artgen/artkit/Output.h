#pragma once

#include <functional>
#include <string>

namespace artkit {

// Where a generator writes: the runtime path of each file under the generated folder.
class Output {
public:
    explicit Output(std::string root) : root_(std::move(root)) {}
    // The full path of a runtime file, its folders created.
    std::string path(const std::string& runtimePath) const;
    // Counts a file as written, or reports the failure.
    void wrote(const std::string& runtimePath, bool ok);
    // Reports a generator that cannot do its job at all (a missing font, say).
    void fail(const std::string& why);
    bool ok() const { return failures_ == 0; }
    int written() const { return written_; }

private:
    std::string root_;
    int written_ = 0;
    int failures_ = 0;
};

// The main of a generator program: `<program> <generated folder>`; exit code 1 when any file
// failed.
int runGenerator(int argc, char** argv, const std::function<void(Output&)>& generate);

}  // namespace artkit
