#pragma once

#include <cstddef>

#include "engine/platform/Value.h"

namespace engine {

// Parses an XML property list whose root is a dictionary. Returns an empty map (and logs) when
// the document is not one.
ValueMap parsePlistDictionary(const char* data, std::size_t size, const char* nameForLog);

}  // namespace engine
