#pragma once

#include <functional>
#include <string>

namespace engine {

// The engine's debug log: one line per call on stderr, and to any sink a test installs.
class Log {
public:
    static void Info(const std::string& line);
    static void Error(const std::string& line);
    // Replaces where lines go (nullptr restores stderr). Tests use it to read what was logged.
    static void SetSink(std::function<void(const std::string& level, const std::string& line)> sink);
    // Mutes Info lines on stderr (the driver keeps stdout/stderr for its own output).
    static void SetQuiet(bool quiet);
};

}  // namespace engine
