#pragma once

#include <string>

// Which asset files are stored encrypted. The packer and the game's file reader both decide by
// these rules, so a file is always read the way it was written.
namespace assetfiles {

// Level data read as text: waves, trajectories, barrages and items.
bool isLevelConfigFile(const std::string& path);
// Pictures, decrypted before they are decoded.
bool isImgFile(const std::string& path);
// The balance tables, which their loader decrypts itself.
bool isCsvTable(const std::string& path);

// True for the files the build stores encrypted (path relative to the Resources root).
bool isStoredEncrypted(const std::string& path);

}  // namespace assetfiles
