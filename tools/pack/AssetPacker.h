#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Builds the runtime asset tree from source trees: every file keeps its path below its root, the
// files the game reads encrypted are enciphered with the asset key, the others are copied. A run
// redoes only what changed since the last one (by each source's size and modification time, kept
// in a manifest beside the output, which is never shipped), everything when the key changed, and
// removes what it made before from sources that are gone.
class AssetPacker {
public:
    struct Extra {
        std::string source;  // a single file outside the roots; skipped with a warning when absent
        std::string path;    // its path in the output
    };
    struct Report {
        int packed = 0;
        int encrypted = 0;
        int upToDate = 0;
        int removed = 0;
        std::vector<std::string> errors;  // a clash of paths stops the run before it writes anything
        std::vector<std::string> warnings;
    };

    static constexpr const char* kManifestSuffix = ".pack-manifest";

    AssetPacker(std::string key, std::string outputDir);
    // Roots that do not exist are skipped (generated trees may not be built yet).
    void addRoot(const std::string& dir);
    void addExtra(const std::string& source, const std::string& path);

    Report run();
    // The output directory's name followed by the suffix above.
    std::string manifestFile() const;

private:
    struct Entry {
        std::string path;
        std::string source;
        std::uintmax_t size = 0;
        std::int64_t mtime = 0;
    };

    std::string keyFingerprint() const;
    bool collect(std::vector<Entry>& entries, Report& report) const;
    bool produce(const Entry& entry, Report& report) const;

    std::string key_;
    std::string output_;
    std::vector<std::string> roots_;
    std::vector<Extra> extras_;
};
