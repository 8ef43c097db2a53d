/*
 * Formats printf-style calls into one string and passes it on: warnings and errors are first
 * copied to a bounded list, then the text goes to the installed sink, or to stderr when there is
 * none. The variadic functions share one macro body and meet in logMessage, where ready-made text
 * can also enter. Sink, quiet flag and kept list live in one state object built on first use.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

constexpr std::size_t kMaxKeptWarnings = 1000;

struct LogState {
    LogSink sink;
    bool quiet = false;
    std::vector<std::string> warnings;
};

LogState& state() {
    static LogState s;
    return s;
}

// The first pass consumes a copy of the arguments, because a text of 512 characters or more needs
// them again for a second pass into a string of the exact length.
std::string formatv(const char* format, va_list args) {
    char stackBuf[512];
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(stackBuf, sizeof stackBuf, format, copy);
    va_end(copy);
    if (n < 0) return format;
    if (static_cast<std::size_t>(n) < sizeof stackBuf) return std::string(stackBuf, n);
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(n);
    return out;
}

}  // namespace

void logMessage(LogLevel level, const std::string& text) {
    LogState& s = state();
    // Kept ahead of the sink and quiet checks, so neither affects the list; past the limit the
    // earliest warnings stay and later ones are only output.
    if (level != LogLevel::Info && s.warnings.size() < kMaxKeptWarnings) s.warnings.push_back(text);
    if (s.sink) {
        s.sink(level, text);
        return;
    }
    if (s.quiet && level == LogLevel::Info) return;
    const char* prefix =
        level == LogLevel::Info ? "" : (level == LogLevel::Warning ? "warning: " : "error: ");
    std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
}

#define ENGINE_LOG_BODY(level)                \
    va_list args;                             \
    va_start(args, format);                   \
    std::string text = formatv(format, args); \
    va_end(args);                             \
    logMessage(level, text);

void log(const char* format, ...) {
    ENGINE_LOG_BODY(LogLevel::Info)
}
void logWarning(const char* format, ...) {
    ENGINE_LOG_BODY(LogLevel::Warning)
}
void logError(const char* format, ...) {
    ENGINE_LOG_BODY(LogLevel::Error)
}

#undef ENGINE_LOG_BODY

void setLogSink(LogSink sink) {
    state().sink = std::move(sink);
}
void setLogQuiet(bool quiet) {
    state().quiet = quiet;
}
const std::vector<std::string>& loggedWarnings() {
    return state().warnings;
}
void clearLoggedWarnings() {
    state().warnings.clear();
}

}  // namespace engine
