// The platform log and the trace of what the app does. Every line goes to one sink: the
// desktop prints log lines to stderr, the script driver prints every kind with its time.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Kinds used by the engine: "log", "missing", "sound", "music", "scene", "message".
// The shell adds "host". Tab and newline inside a text are escaped by the sink, not here.
using TraceSink = std::function<void(std::string_view kind, std::string_view text)>;

void set_trace_sink(TraceSink sink);
void trace(std::string_view kind, std::string_view text);

// printf-style diagnostic line, as the scenes write them.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A resource that was asked for and is not there; the caller goes on with an empty result.
void log_missing(std::string_view path);

}  // namespace engine
