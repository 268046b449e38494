/*
 * Sends log lines to an installed sink or, without one, to stderr. Info and Error both pass
 * through Write, which reads the shared sink and quiet flag per call, so a change takes effect
 * from the next line.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {

namespace {
std::function<void(const std::string&, const std::string&)>& Sink() {
    // Allocated once and never freed, so the sink still exists while other static objects are
    // being destroyed.
    static auto* sink = new std::function<void(const std::string&, const std::string&)>();
    return *sink;
}
// Info lines are for developers: a player's terminal shows only what went wrong.
bool& Quiet() {
    static bool quiet = true;
    return quiet;
}
void Write(const char* level, const std::string& line) {
    if (Sink()) {
        Sink()(level, line);
        return;
    }
    // The sink is asked first, so it also receives Info lines that quiet mode keeps off stderr.
    if (Quiet() && level[0] == 'I') return;
    std::fprintf(stderr, "[%s] %s\n", level, line.c_str());
}
}  // namespace

void Log::Info(const std::string& line) { Write("Info", line); }
void Log::Error(const std::string& line) { Write("Error", line); }
void Log::SetSink(std::function<void(const std::string&, const std::string&)> sink) { Sink() = std::move(sink); }
void Log::SetQuiet(bool quiet) { Quiet() = quiet; }
void Log::SetVerbose(bool verbose) { Quiet() = !verbose; }

}  // namespace engine
