/*
 * Writes a local time as joined numbers and reads single fields back by position, counting from 1.
 */
#include "game/app/TimeText.h"

#include <cstdlib>

namespace {
constexpr const char* kSeparator = "||";
constexpr std::size_t kSeparatorLength = 2;
}  // namespace

std::string formatTimeText(const std::tm& local) {
    // std::tm counts years from 1900 and months from 0, so March 2024 is held as 124 and 2 and
    // written as "2024||3".
    const int fields[] = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                          local.tm_hour,        local.tm_min,     local.tm_sec};
    std::string text;
    for (int value : fields) {
        if (!text.empty()) text += kSeparator;
        text += std::to_string(value);
    }
    return text;
}

int timeTextField(const std::string& text, int field) {
    if (field < 1 || text.empty()) return 0;
    std::size_t start = 0;
    // Steps over field - 1 separators: in "2024||3||8" field 3 starts after the second one and
    // gives 8, while field 4 finds no third and gives 0.
    for (int i = 1; i < field; ++i) {
        std::size_t separator = text.find(kSeparator, start);
        if (separator == std::string::npos) return 0;
        start = separator + kSeparatorLength;
    }
    // Base 10 on purpose: shells may pad with zeros ("08" is the eighth, not an octal error).
    return static_cast<int>(std::strtol(text.c_str() + start, nullptr, 10));
}
