/*
 * Decides from a path's text alone which assets count as encrypted; no file is opened.
 * isStoredEncrypted joins the three narrower tests, and matching is case-sensitive.
 */
#include "game/config/AssetFiles.h"

namespace assetfiles {
namespace {

bool contains(const std::string& path, const char* part) {
    return path.find(part) != std::string::npos;
}

bool endsWith(const std::string& path, const std::string& suffix) {
    // The size test comes first because the unsigned subtraction would wrap for a path shorter
    // than the suffix.
    return path.size() >= suffix.size() &&
           path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

bool isLevelConfigFile(const std::string& path) {
    return contains(path, ".enemy") || contains(path, ".track") || contains(path, "barrage.json") ||
           contains(path, "item.json");
}

bool isImgFile(const std::string& path) {
    return contains(path, ".png") || contains(path, ".jpg");
}

bool isCsvTable(const std::string& path) {
    // Both ends must match: "csv/a.csv" passes, "data/csv/a.csv" doesn't.
    return path.rfind("csv/", 0) == 0 && endsWith(path, ".csv");
}

bool isStoredEncrypted(const std::string& path) {
    return isLevelConfigFile(path) || isImgFile(path) || isCsvTable(path);
}

}  // namespace assetfiles
