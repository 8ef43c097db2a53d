/*
 * Reads a fixed-width local time in one pass, then checks that the date exists before handing it
 * over as a std::tm to formatTimeText(). The output text is written only on success.
 */
#include "ClockOption.h"

#include <cctype>
#include <ctime>

#include "game/app/TimeText.h"

namespace {

constexpr char kFieldSeparator = '-';
// Digits of year, month, day, hour and minute.
constexpr int kFieldWidths[] = {4, 2, 2, 2, 2};
constexpr int kFieldCount = sizeof kFieldWidths / sizeof kFieldWidths[0];

// 2000 is a leap year, 1900 is not.
bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table.
int daysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

bool parseClockOption(const std::string& text, std::string& timeText) {
    int fields[kFieldCount] = {};
    std::size_t at = 0;
    for (int f = 0; f < kFieldCount; ++f) {
        // The length is tested before the character is read, and `at` then stands on the field's
        // first digit.
        if (f > 0 && (at >= text.size() || text[at++] != kFieldSeparator)) return false;
        for (int digit = 0; digit < kFieldWidths[f]; ++digit, ++at) {
            if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) return false;
            fields[f] = fields[f] * 10 + (text[at] - '0');
        }
    }
    // Refuses anything after the minute.
    if (at != text.size()) return false;
    const int year = fields[0], month = fields[1], day = fields[2], hour = fields[3], minute = fields[4];
    // The month is checked before daysInMonth() uses it. Digits alone cannot give a negative hour
    // or minute.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23 ||
        minute > 59)
        return false;
    std::tm local{};
    // std::tm counts years from 1900 and months from 0: 2024-02-29 is stored as 124, 1, 29.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    timeText = formatTimeText(local);
    return true;
}
