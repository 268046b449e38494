#pragma once
// Runs a driver script through the real binary, headless, and hands back what it printed as JSON
// objects, so a test can compute what it expects from the formulas and compare.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace driver_run {

struct Output {
    int status = -1;
    std::vector<nlohmann::json> lines;
    std::string err;
};

inline std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline Output Run(const std::filesystem::path& script, const std::string& name, const std::string& args) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("tycoon_drive_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path out = dir.string() + ".out", err = dir.string() + ".err";
    const std::string cmd = std::string("SDL_AUDIODRIVER=dummy ") + Quote(TYCOON_BINARY) + " --headless --save-dir " +
                            Quote(dir.string()) + " --script " + Quote(script.string()) + " " + args + " >" +
                            Quote(out.string()) + " 2>" + Quote(err.string()) + " </dev/null";
    const int raw = std::system(cmd.c_str());
    Output o;
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream in(ReadAll(out));
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) o.lines.push_back(nlohmann::json::parse(line, nullptr, false));
    o.err = ReadAll(err);
    fs::remove(out);
    fs::remove(err);
    fs::remove_all(dir);
    return o;
}

// The n-th `pref NAME` answer (0 = first) among the lines.
inline const nlohmann::json* Pref(const Output& o, const std::string& name, int n) {
    for (const auto& j : o.lines)
        if (j.is_object() && j.value("pref", "") == name && n-- == 0) return &j["entries"];
    return nullptr;
}

// An entry whose name ends with `suffix` (the save prefix is left out).
inline const nlohmann::json* Entry(const nlohmann::json* entries, const std::string& suffix) {
    if (!entries) return nullptr;
    for (auto it = entries->begin(); it != entries->end(); ++it) {
        const std::string& k = it.key();
        if (k.size() >= suffix.size() && k.compare(k.size() - suffix.size(), suffix.size(), suffix) == 0)
            return &it.value();
    }
    return nullptr;
}

// A stored big number (mantissa x 1000^exponent) as a double; NaN when absent.
inline double BigValue(const Output& o, const std::string& name, int n) {
    const nlohmann::json* e = Pref(o, name, n);
    const nlohmann::json* m = Entry(e, name + "FloatArray0");
    const nlohmann::json* x = Entry(e, name + "FloatArray1");
    if (!m || !x) return NAN;
    return m->get<double>() * std::pow(1000.0, x->get<double>());
}

inline double Number(const Output& o, const std::string& name, int n, const std::string& suffix = "") {
    const nlohmann::json* v = Entry(Pref(o, name, n), name + suffix);
    return v && v->is_number() ? v->get<double>() : NAN;
}

}  // namespace driver_run
