#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// printf-style logging. Warnings and errors are also kept (up to a limit) so that scripted runs
// can report what went wrong.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logMessage(LogLevel level, const std::string& text);

using LogSink = std::function<void(LogLevel, const std::string&)>;
// Replaces the sink that prints to stderr; pass an empty function to restore it.
void setLogSink(LogSink sink);
void setLogQuiet(bool quiet);

const std::vector<std::string>& loggedWarnings();
void clearLoggedWarnings();

}  // namespace engine
