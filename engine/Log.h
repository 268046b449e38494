#pragma once

#include <functional>
#include <string>

namespace engine {

// The engine's debug log: one line per call on stderr, and to any sink a test installs. Info
// lines reach stderr only when verbose (the command line's --verbose); errors always do.
class Log {
public:
    static void Info(const std::string& line);
    static void Error(const std::string& line);
    // Replaces where lines go (nullptr restores stderr). Tests use it to read what was logged.
    static void SetSink(std::function<void(const std::string& level, const std::string& line)> sink);
    // Mutes Info lines on stderr (the default), or lets them through.
    static void SetQuiet(bool quiet);
    static void SetVerbose(bool verbose);
};

}  // namespace engine
