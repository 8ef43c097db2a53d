#pragma once

#include <string>
#include <vector>

namespace engine {

// Code points of a UTF-8 text; malformed bytes become U+FFFD.
std::vector<char32_t> utf8ToCodepoints(const std::string& text);
std::string codepointsToUtf8(const std::vector<char32_t>& codepoints);

}  // namespace engine
