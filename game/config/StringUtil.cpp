/*
 * Cuts separated text into fields and converts fields to integers, floats or a point. The number
 * lists go through SplitString and then one conversion for each field, so they have as many
 * numbers as the text has fields, and a field such as "abc" gives 0 rather than an error.
 */
#include "game/config/StringUtil.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/base/Types.h"

void SplitString(const std::string& text, const std::string& separator, std::vector<std::string>& out) {
    // text must not be an element of out, which is emptied before text is read.
    out.clear();
    // An empty separator would be found at start again and again without moving it, and the loop
    // would never end.
    if (separator.empty()) {
        out.push_back(text);
        return;
    }
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            // For "a|b|" start ends at 4, the size of the text, which the string constructor
            // accepts and turns into the last, empty field.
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
    return engine::saturatedIntFromText(text.c_str());
}

float StringToFloat(const std::string& text) {
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
}

int StringToTruncatedInt(const std::string& text) {
    const double value = std::strtod(text.c_str(), nullptr);
    // A nan would fail both comparisons below and reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    // The limits are applied before the cast for the same reason: "3e9" gives 2147483647.
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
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
    // Missing fields count as 0 and extra ones are ignored: "5" gives (5, 0) and "5|6|7" gives (5,
    // 6).
    point.x = values.size() > 0 ? values[0] : 0.f;
    point.y = values.size() > 1 ? values[1] : 0.f;
}
