// zuna_check_content [--resources DIR] [--skip-assets]
// Loads the built Resources tree the way the game does and lists everything the game would miss:
// what the tables and level files name, and every asset name the code registers (AssetManifest.h).
// Exits with 1 when it found anything.
#include <cstdio>
#include <string>

#include "engine/platform/FileUtils.h"
#include "game/config/ContentChecker.h"
#include "game/config/DecryptUtil.h"

int main(int argc, char** argv) {
    std::string resources = ZUNA_DEFAULT_RESOURCES;
    bool checkAssets = true;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--resources" && i + 1 < argc) {
            resources = argv[++i];
        } else if (arg == "--skip-assets") {
            checkAssets = false;
        } else {
            std::fprintf(stderr, "usage: zuna_check_content [--resources DIR] [--skip-assets]\n");
            return 2;
        }
    }
    engine::FileUtils::getInstance()->setResourceRoot(resources);
    DecryptUtil::installFileReadHook();

    ContentChecker::Report report = ContentChecker(checkAssets).run();
    for (const auto& p : report.problems) std::printf("%s\n", p.c_str());
    for (const auto& m : report.missingAssets) std::printf("missing %s\n", m.c_str());
    std::size_t total = report.problems.size() + report.missingAssets.size();
    std::printf("content check of %s: %zu data problems, %zu missing assets\n", resources.c_str(),
                report.problems.size(), report.missingAssets.size());
    return total == 0 ? 0 : 1;
}
