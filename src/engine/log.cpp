/*
 * Formats messages and passes them, with a kind, to one replaceable sink shared by the whole
 * program. A single mutex guards both replacing and calling the sink, so messages from several
 * threads come one at a time.
 */
#include "engine/log.hpp"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace engine {
namespace {

std::mutex sink_mutex;

// Kinds other than these two print nothing.
void print_to_stderr(std::string_view kind, std::string_view text) {
    int n = static_cast<int>(text.size());
    if (kind == "log")
        std::fprintf(stderr, "%.*s\n", n, text.data());
    else if (kind == "missing")
        std::fprintf(stderr, "missing %.*s\n", n, text.data());
}

TraceSink& sink() {
    static TraceSink current = print_to_stderr;
    return current;
}

}  // namespace

// An empty function brings back printing to stderr.
void set_trace_sink(TraceSink s) {
    std::lock_guard lock(sink_mutex);
    sink() = s ? std::move(s) : TraceSink(print_to_stderr);
}

void trace(std::string_view kind, std::string_view text) {
    // Held while the sink runs, so a sink must not itself log or replace the sink.
    std::lock_guard lock(sink_mutex);
    sink()(kind, text);
}

void log(const char* format, ...) {
    char small[512];
    va_list args;
    va_start(args, format);
    va_list again;
    // The first formatting uses up `args`; a second pass needs its own copy.
    va_copy(again, args);
    int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (n < 0) {
        va_end(again);
        return;
    }
    // `n` leaves out the closing zero: 511 characters still fit, 512 take the longer way.
    if (static_cast<size_t>(n) < sizeof small) {
        va_end(again);
        trace("log", std::string_view(small, n));
        return;
    }
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(big.data(), big.size(), format, again);
    va_end(again);
    big.resize(n);
    trace("log", big);
}

void log_missing(std::string_view path) { trace("missing", path); }

}  // namespace engine
