#pragma once

#include <string>

#include "engine/armature/ArmatureData.h"

namespace engine {

// Reads our ".ExportJson" armature description (docs/armature-format.md). `fileName` names the
// file in log lines, gives the default armature name (its stem) and the folder that sprite
// sheets are relative to. False, with a log line, when the text is not a usable armature.
bool parseArmatureData(const std::string& text, const std::string& fileName, ArmatureData& out);

}  // namespace engine
