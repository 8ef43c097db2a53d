/*
 * Resolves output paths and tallies results for a generator, whose exit code then depends on
 * whether any failure was counted. A generator asks for a path, writes the file itself and reports
 * the outcome through wrote().
 */
#include "Output.h"

#include <cstdio>
#include <filesystem>

namespace artkit {

std::string Output::path(const std::string& runtimePath) const {
    std::filesystem::path full = std::filesystem::path(root_) / runtimePath;
    // With an error code, a folder that cannot be created does not throw here.
    std::error_code ec;
    std::filesystem::create_directories(full.parent_path(), ec);
    return full.string();
}

void Output::wrote(const std::string& runtimePath, bool ok) {
    if (ok) {
        ++written_;
    } else {
        ++failures_;
        std::fprintf(stderr, "artgen: could not write %s\n", runtimePath.c_str());
    }
}

void Output::fail(const std::string& why) {
    ++failures_;
    std::fprintf(stderr, "artgen: %s\n", why.c_str());
}

int runGenerator(int argc, char** argv, const std::function<void(Output&)>& generate) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <generated folder>\n", argc > 0 ? argv[0] : "generator");
        // Wrong usage returns 2, distinct from 1 for failed output.
        return 2;
    }
    Output out(argv[1]);
    generate(out);
    return out.ok() ? 0 : 1;
}

}  // namespace artkit
