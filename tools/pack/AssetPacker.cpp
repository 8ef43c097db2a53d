/*
 * Brings an output tree in step with its sources. Roots and extras are registered first; run then
 * gathers them into one list without touching the output, compares each entry with the manifest of
 * the previous run, and rewrites those whose size, time, source or key fingerprint differ. Old
 * manifest lines are struck off as their paths are handled, and the files of those left over are
 * deleted. The new manifest is written last, so a run that is cut short is measured against the
 * old one next time.
 */
#include "tools/pack/AssetPacker.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "game/config/AssetFiles.h"
#include "game/config/Xxtea.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kManifestHeader = "zuna-pack 1";

std::int64_t modificationTime(const fs::path& p) {
    return static_cast<std::int64_t>(fs::last_write_time(p).time_since_epoch().count());
}

bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reaching the end of the file is the normal outcome, so only a bad stream counts as a
    // failure.
    return !in.bad();
}

// Writes beside the target and renames, so that a broken run never leaves half a file.
bool writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    // The error is not examined here: if the directory could not be made, opening the temporary
    // file below fails.
    fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    // Appended to the full name, so a.png and a.plist get different temporary files. Being in the
    // same directory, the rename stays on one file system.
    tmp += ".tmp";
    {
        // The enclosing block closes the stream, and so flushes it, before the rename.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    fs::rename(tmp, path, ec);
    return !ec;
}

bool isInside(const fs::path& inner, const fs::path& outer) {
    // weakly_canonical resolves links yet accepts an output that does not exist yet. For /a/b/out
    // in /a/b the result is "out", which is inside; for /a/c it is "../c", which is not. Equal
    // paths give "." and count as inside.
    auto rel = fs::weakly_canonical(inner).lexically_relative(fs::weakly_canonical(outer));
    return !rel.empty() && *rel.begin() != "..";
}

bool hiddenName(const fs::path& rel) {
    // Every component is tested, so a file in a hidden directory is left out too. The path is
    // relative to the root, so a root that itself lies under a hidden directory still works.
    for (const auto& part : rel) {
        if (!part.empty() && part.native()[0] == '.') return true;
    }
    return false;
}

struct Manifest {
    std::string fingerprint;
    std::map<std::string, std::string> lines;  // output path -> "size\tmtime\tsource"
};

// Includes the source, so a path now supplied by another file is packed again even if size and
// time agree.
std::string manifestValue(std::uintmax_t size, std::int64_t mtime, const std::string& source) {
    return std::to_string(size) + "\t" + std::to_string(mtime) + "\t" + source;
}

Manifest readManifest(const std::string& file) {
    Manifest manifest;
    std::ifstream in(file);
    std::string line;
    // A missing or foreign manifest gives an empty fingerprint, which matches no key: everything
    // is packed again, and nothing is removed because no old paths are known.
    if (!std::getline(in, line) || line.rfind(kManifestHeader, 0) != 0) return manifest;
    // Keeps the space that keyFingerprint puts in front, so run can compare the two strings
    // directly.
    manifest.fingerprint = line.substr(std::string(kManifestHeader).size());
    while (std::getline(in, line)) {
        // The output path follows the last tab; what precedes it has exactly the form
        // manifestValue builds, so a plain string comparison shows a change.
        auto tab = line.rfind('\t');
        if (tab != std::string::npos) manifest.lines[line.substr(tab + 1)] = line.substr(0, tab);
    }
    return manifest;
}

void removeEmptyParents(fs::path dir, const fs::path& root) {
    std::error_code ec;
    // Climbs until a directory still holds something, cannot be read, or is the output root, which
    // stays even when empty.
    while (!dir.empty() && dir != root && fs::is_empty(dir, ec) && !ec) {
        fs::remove(dir, ec);
        dir = dir.parent_path();
    }
}

}  // namespace

// Trailing slashes go because "build/res/" would put the manifest inside the tree, as
// build/res/.pack-manifest, and removeEmptyParents would not recognise the root in its comparison.
AssetPacker::AssetPacker(std::string key, std::string outputDir)
    : key_(std::move(key)), output_(std::move(outputDir)) {
    while (output_.size() > 1 && output_.back() == '/') output_.pop_back();
}

std::string AssetPacker::manifestFile() const {
    return output_ + kManifestSuffix;
}

void AssetPacker::addRoot(const std::string& dir) {
    roots_.push_back(dir);
}

void AssetPacker::addExtra(const std::string& source, const std::string& path) {
    extras_.push_back({source, path});
}

std::string AssetPacker::keyFingerprint() const {
    // FNV-1a: enough to notice a changed key without keeping the key itself.
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : "zuna asset key " + key_) {
        // The cast keeps bytes from 0x80 up from being sign-extended and flipping the hash's upper
        // bits.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char text[24];
    std::snprintf(text, sizeof text, " %016llx", static_cast<unsigned long long>(hash));
    return text;
}

bool AssetPacker::collect(std::vector<Entry>& entries, Report& report) const {
    std::map<std::string, std::string> owner;  // output path -> source, to find clashes
    // Shared by roots and extras, so a clash between any two of them is caught; the first source
    // keeps the path and the second is reported.
    auto add = [&](const std::string& path, const fs::path& source) {
        auto known = owner.find(path);
        if (known != owner.end()) {
            report.errors.push_back(path + " comes from both " + known->second + " and " + source.string());
            return;
        }
        owner[path] = source.string();
        entries.push_back({path, source.string(), fs::file_size(source), modificationTime(source)});
    };
    for (const auto& root : roots_) {
        if (!fs::is_directory(root)) continue;
        // Otherwise a later run would take its own results for sources.
        if (isInside(output_, root)) {
            report.errors.push_back("the output " + output_ + " lies inside the source root " + root);
            continue;
        }
        for (const auto& item :
             fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink)) {
            if (!item.is_regular_file()) continue;
            fs::path rel = item.path().lexically_relative(root);
            if (hiddenName(rel)) continue;
            // The generic form uses forward slashes on each platform, which keeps manifest paths
            // uniform.
            add(rel.generic_string(), item.path());
        }
    }
    for (const auto& extra : extras_) {
        // Only a warning, so the run goes on; if an earlier run produced this path, its old
        // manifest line stays unmatched and run deletes the file.
        if (!fs::is_regular_file(extra.source)) {
            report.warnings.push_back(extra.source + " is missing; " + extra.path + " is not produced");
            continue;
        }
        add(extra.path, extra.source);
    }
    return report.errors.empty();
}

bool AssetPacker::produce(const Entry& entry, Report& report) const {
    std::vector<std::uint8_t> bytes;
    if (!readFile(entry.source, bytes)) {
        report.errors.push_back("cannot read " + entry.source);
        return false;
    }
    // Decided by the output path, not the source's name, so an extra follows the rule of the place
    // it is packed to.
    if (assetfiles::isStoredEncrypted(entry.path)) {
        if (bytes.empty())
            report.warnings.push_back(entry.source + " is empty; the game will find it unreadable");
        bytes = xxtea::encrypt(bytes.data(), bytes.size(), xxtea::keyFromString(key_));
        ++report.encrypted;
    }
    if (!writeFile(fs::path(output_) / entry.path, bytes)) {
        report.errors.push_back("cannot write " + (fs::path(output_) / entry.path).string());
        return false;
    }
    ++report.packed;
    return true;
}

AssetPacker::Report AssetPacker::run() {
    Report report;
    std::vector<Entry> entries;
    if (!collect(entries, report)) return report;

    Manifest previous = readManifest(manifestFile());
    const bool keyChanged = previous.fingerprint != keyFingerprint();

    std::ostringstream manifest;
    manifest << kManifestHeader << keyFingerprint() << "\n";
    for (const auto& entry : entries) {
        std::string value = manifestValue(entry.size, entry.mtime, entry.source);
        auto old = previous.lines.find(entry.path);
        // The existence test restores an output that was deleted by hand although its source is
        // unchanged.
        bool current = !keyChanged && old != previous.lines.end() && old->second == value &&
                       fs::exists(fs::path(output_) / entry.path);
        if (current) {
            ++report.upToDate;
        } else if (!produce(entry, report)) {
            // The old line stays in previous.lines, so the loop below deletes the outdated output;
            // with no new line written, the next run tries the entry again.
            continue;
        }
        if (old != previous.lines.end()) previous.lines.erase(old);
        manifest << value << "\t" << entry.path << "\n";
    }
    for (const auto& gone : previous.lines) {
        fs::path file = fs::path(output_) / gone.first;
        std::error_code ec;
        if (fs::remove(file, ec)) ++report.removed;
        removeEmptyParents(file.parent_path(), output_);
    }
    std::string text = manifest.str();
    if (!writeFile(manifestFile(), std::vector<std::uint8_t>(text.begin(), text.end()))) {
        report.errors.push_back("cannot write " + manifestFile());
    }
    return report;
}
