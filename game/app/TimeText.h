#pragma once

#include <ctime>
#include <string>

// The app shell tells the local time as text: year, month (1 to 12), day of the month, hour,
// minute and second, whole numbers joined by "||". Shells may send fewer fields; daily features
// only read the day.
std::string formatTimeText(const std::tm& local);

// Field 1 to 6 of a time text as a decimal number; 0 when the field is missing or not a number.
int timeTextField(const std::string& text, int field);
