#pragma once

#include <string>

// The local time a run is given with --clock YYYY-MM-DD-hh-mm, as the app shell's time text
// (seconds 0). False when the text is not exactly that form or names no real minute.
bool parseClockOption(const std::string& text, std::string& timeText);
