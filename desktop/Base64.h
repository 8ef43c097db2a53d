#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Standard base64 (with padding), for binary files inside text files.
std::string encodeBase64(const std::vector<std::uint8_t>& bytes);
// False for anything but well-formed standard base64.
bool decodeBase64(const std::string& text, std::vector<std::uint8_t>& out);
