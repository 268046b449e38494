/*
 * Keeps the window's placement in a small JSON file. Read accepts the file only if all four
 * numbers are present and in range, and otherwise returns a default placement; a missing or odd
 * full-screen flag alone does not reject it. Write fills a temporary file and renames it over the
 * real one.
 */
#include "app/WindowState.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace WindowState {

engine::WindowPlacement Read(const std::string& saveDir) {
    std::ifstream in(fs::path(saveDir) / fileName, std::ios::binary);
    if (!in) return {};
    std::stringstream ss;
    ss << in.rdbuf();
    // With exceptions turned off, broken text gives a discarded value, which is no object and so
    // leads to the default.
    const nlohmann::json j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (!j.is_object()) return {};
    engine::WindowPlacement p;
    auto whole = [&j](const char* name, int min, int max, int& out) {
        auto it = j.find(name);
        if (it == j.end() || !it->is_number_integer()) return false;
        const long long v = it->get<long long>();
        // Checked before narrowing, so a width of 4294967496 is refused instead of turning into
        // 200.
        if (v < min || v > max) return false;
        out = static_cast<int>(v);
        return true;
    };
    if (!whole("x", -32768, 32767, p.x) || !whole("y", -32768, 32767, p.y) || !whole("w", 180, 16384, p.w) ||
        !whole("h", 320, 16384, p.h))
        return {};
    if (auto f = j.find("fullscreen"); f != j.end() && f->is_boolean()) p.fullscreen = f->get<bool>();
    return p;
}

void Write(const std::string& saveDir, const engine::WindowPlacement& placement) {
    if (!placement.Usable()) return;
    const nlohmann::json j = {{"x", placement.x}, {"y", placement.y}, {"w", placement.w}, {"h", placement.h},
                              {"fullscreen", placement.fullscreen}};
    const fs::path file = fs::path(saveDir) / fileName, temp = file.string() + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << j.dump(1) << "\n";
        if (!out) return;
    }
    // The inner scope has closed the stream by now, so its buffered text is written out before the
    // rename.
    std::error_code ec;
    fs::rename(temp, file, ec);
}

}  // namespace WindowState
