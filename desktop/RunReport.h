#pragma once

#include <cstdint>
#include <string>

// The JSON report of a scripted run: frames run, the final scene and the scenes shown on the way,
// how the battle went, the store's counters and the warnings logged. False (with a log line) when
// it cannot be written. `planesLost` counts the player planes destroyed during the run.
bool writeRunReport(const std::string& path, std::uint64_t frames, int planesLost);

// The report's text.
std::string runReportJson(std::uint64_t frames, int planesLost);
