// zuna_pack --out DIR --root DIR [--root DIR ...] [--file SOURCE=PATH ...]
// Packs the source trees into the runtime asset tree with the build's asset key.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/pack/AssetPacker.h"

namespace {

// Returns 2 so that a caller can tell a bad command line from a failed pack, which gives 1.
int usage() {
    std::fprintf(stderr, "usage: zuna_pack --out DIR --root DIR [--root DIR ...] [--file SOURCE=PATH ...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    std::vector<std::string> roots;
    std::vector<std::pair<std::string, std::string>> files;
    // Reads options in pairs and stops before a lone last argument, which the parity test below
    // catches: "--out build --root" makes argc 4, and an even count means a value is lacking.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        std::string value = argv[i + 1];
        if (option == "--out") {
            out = value;
        } else if (option == "--root") {
            roots.push_back(value);
        } else if (option == "--file" && value.find('=') != std::string::npos) {
            // Splits at the first equals sign, so the output path may contain another but the
            // source may not: "a=b=c" packs a as b=c.
            files.emplace_back(value.substr(0, value.find('=')), value.substr(value.find('=') + 1));
        } else {
            return usage();
        }
    }
    if (out.empty() || roots.empty() || argc % 2 == 0) return usage();

    AssetPacker packer(ZUNA_ASSET_KEY, out);
    for (const auto& root : roots) packer.addRoot(root);
    for (const auto& file : files) packer.addExtra(file.first, file.second);
    AssetPacker::Report report = packer.run();

    for (const auto& w : report.warnings) std::fprintf(stderr, "zuna_pack: warning: %s\n", w.c_str());
    for (const auto& e : report.errors) std::fprintf(stderr, "zuna_pack: error: %s\n", e.c_str());
    // A run that changed nothing prints no summary, which keeps repeated builds quiet.
    if (report.packed > 0 || report.removed > 0) {
        std::printf("zuna_pack: %d packed (%d encrypted), %d up to date, %d removed\n", report.packed,
                    report.encrypted, report.upToDate, report.removed);
    }
    // Warnings, such as an absent extra, do not fail the build; errors do.
    return report.errors.empty() ? 0 : 1;
}
