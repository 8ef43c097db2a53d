#include "game/config/StringUtil.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "game/config/DataNumbers.h"

void SplitString(const std::string& text, const std::string& separator, std::vector<std::string>& out) {
    out.clear();
    if (separator.empty()) {
        out.push_back(text);
        return;
    }
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            out.emplace_back(text, start);
            return;
        }
        out.emplace_back(text, start, at - start);
        start = at + separator.size();
    }
}

void StringToStringVec(const std::string& text, const std::string& separator, std::vector<std::string>& out) {
    SplitString(text, separator, out);
}

int StringToInt(const std::string& text) {
    int value = 0;
    StringToIntInRange(text, value);
    return value;
}

float StringToFloat(const std::string& text) {
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
}

int StringToTruncatedInt(const std::string& text) {
    int value = 0;
    StringToTruncatedIntInRange(text, value);
    return value;
}

bool StringToIntInRange(const std::string& text, int& out) {
    // strtol reads what atoi reads, and says when the number is too long for it.
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    out = datanumbers::clampToInt(static_cast<double>(value));
    return errno != ERANGE && value == out;
}

bool StringToTruncatedIntInRange(const std::string& text, int& out) {
    const double value = std::strtod(text.c_str(), nullptr);
    out = datanumbers::clampToInt(value);
    return std::isfinite(value) && std::trunc(value) == static_cast<double>(out);
}

bool StringToFiniteFloat(const std::string& text, float& out) {
    const double value = std::strtod(text.c_str(), nullptr);
    const bool fits = std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
    out = fits ? static_cast<float>(value) : 0.f;
    return fits;
}

bool IsIntText(const std::string& text) {
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    if (start == text.size()) return false;
    for (std::size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    int value = 0;
    return StringToIntInRange(text, value);
}

bool IsNumberText(const std::string& text) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return *end == '\0' && std::isfinite(value);
}

namespace {

template <typename Number, typename Convert>
void splitNumbers(const std::string& text, const std::string& separator, std::vector<Number>& out,
                  Convert convert) {
    std::vector<std::string> fields;
    SplitString(text, separator, fields);
    out.clear();
    out.reserve(fields.size());
    for (const auto& f : fields) out.push_back(convert(f));
}

}  // namespace

void StringToIntVec(const std::string& text, const std::string& separator, std::vector<int>& out) {
    splitNumbers(text, separator, out, StringToInt);
}

void StringToFloatVec(const std::string& text, const std::string& separator, std::vector<float>& out) {
    splitNumbers(text, separator, out, StringToFloat);
}

void StringToCCPoint(const std::string& text, engine::Vec2& point) {
    if (text.empty()) {
        point = engine::Vec2();
        return;
    }
    std::vector<float> values;
    StringToFloatVec(text, "|", values);
    point.x = values.size() > 0 ? values[0] : 0.f;
    point.y = values.size() > 1 ? values[1] : 0.f;
}
