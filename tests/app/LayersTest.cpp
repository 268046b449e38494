// The game's folders are layers: engine <- core <- platform <- screens <- the subsystems <- app.
// A file may include only its own layer and those below; a subsystem may include another
// subsystem's rules headers, never its screens; and no header reaches itself again through its
// includes. This test reads every #include of the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using IncludeMap = std::map<std::string, std::vector<std::string>>;  // file -> quoted includes

const std::map<std::string, int>& Layers() {
    static const std::map<std::string, int> layers = {
        {"engine", 0},  {"core", 1},        {"platform", 2},   {"screens", 3},
        {"economy", 4}, {"street", 4},      {"progression", 4}, {"activities", 4},
        {"tutorial", 4}, {"app", 5},
    };
    return layers;
}

std::string Folder(const std::string& path) {
    const size_t slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string Stem(const std::string& path) {
    const size_t dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(0, dot);
}

// A screen header: the header of a class that drives the scene's widgets or the panel manager,
// i.e. the header or its source includes "screens/View.h" or an engine/ui/ header.
bool IsScreenHeader(const IncludeMap& files, const std::string& header) {
    for (const std::string& file : {header, Stem(header) + ".cpp"}) {
        const auto it = files.find(file);
        if (it == files.end()) continue;
        for (const std::string& inc : it->second)
            if (inc == "screens/View.h" || inc.rfind("engine/ui/", 0) == 0) return true;
    }
    return false;
}

// Every broken rule, one line each ("economy/A.cpp includes app/B.h: upward").
std::vector<std::string> CheckLayers(const IncludeMap& files) {
    std::vector<std::string> faults;
    const auto& layers = Layers();
    for (const auto& [file, includes] : files) {
        const std::string from = Folder(file);
        const auto fromLayer = layers.find(from);
        if (fromLayer == layers.end()) continue;
        for (const std::string& inc : includes) {
            const std::string to = Folder(inc);
            const auto toLayer = layers.find(to);
            if (toLayer == layers.end()) continue;  // a library's header
            if (toLayer->second > fromLayer->second) {
                faults.push_back(file + " includes " + inc + ": upward");
            } else if (toLayer->second == 4 && fromLayer->second == 4 && to != from && IsScreenHeader(files, inc)) {
                faults.push_back(file + " includes " + inc + ": another subsystem's screen");
            }
        }
    }
    // Header cycles: a depth-first walk over the headers known here.
    std::map<std::string, int> state;  // 0 new, 1 on the path, 2 done
    std::vector<std::string> path;
    std::set<std::string> reported;
    std::function<void(const std::string&)> walk = [&](const std::string& node) {
        state[node] = 1;
        path.push_back(node);
        const auto it = files.find(node);
        if (it != files.end()) {
            for (const std::string& inc : it->second) {
                if (!files.count(inc)) continue;
                if (state[inc] == 1) {
                    std::string cycle;
                    for (auto p = std::find(path.begin(), path.end(), inc); p != path.end(); ++p) cycle += *p + " -> ";
                    if (reported.insert(inc).second) faults.push_back("include cycle: " + cycle + inc);
                } else if (state[inc] == 0) {
                    walk(inc);
                }
            }
        }
        path.pop_back();
        state[node] = 2;
    };
    for (const auto& entry : files)
        if (state[entry.first] == 0) walk(entry.first);
    return faults;
}

IncludeMap ReadGame(const fs::path& root) {
    IncludeMap files;
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    for (const auto& [folder, layer] : Layers()) {
        (void)layer;
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path& p = entry.path();
            if (!entry.is_regular_file() || (p.extension() != ".h" && p.extension() != ".cpp")) continue;
            std::vector<std::string>& includes = files[fs::relative(p, root).generic_string()];
            std::ifstream in(p);
            std::string line;
            std::smatch m;
            while (std::getline(in, line))
                if (std::regex_search(line, m, include)) includes.push_back(m[1]);
        }
    }
    return files;
}

TEST(Layers, TheCheckerFindsEachKindOfFaultInMadeUpFiles) {
    const IncludeMap files = {
        {"engine/scene/Node.h", {}},
        {"engine/ui/Text.h", {"engine/scene/Node.h"}},
        {"core/BigNum.h", {"engine/Log.h"}},
        {"core/Bad.cpp", {"core/BigNum.h", "screens/View.h"}},       // upward
        {"screens/View.h", {"core/BigNum.h"}},
        {"economy/Wallet.h", {"core/BigNum.h"}},
        {"economy/Wallet.cpp", {"economy/Wallet.h", "progression/TitleRules.h"}},
        {"economy/Shop.cpp", {"progression/TitlePanel.h"}},          // another subsystem's screen
        {"economy/Own.cpp", {"economy/OwnPanel.h"}},                 // its own screen: fine
        {"economy/OwnPanel.h", {"engine/ui/Text.h"}},
        {"progression/TitleRules.h", {"economy/Wallet.h"}},         // a rules header: fine
        {"progression/TitlePanel.h", {}},
        {"progression/TitlePanel.cpp", {"progression/TitlePanel.h", "screens/View.h"}},
        {"platform/Ads.cpp", {"app/Controller.h"}},                  // upward
        {"app/Controller.h", {"economy/Shop.h", "progression/TitlePanel.h"}},  // the shell: fine
        {"street/A.h", {"street/B.h"}},                              // a cycle
        {"street/B.h", {"street/A.h"}},
    };
    const std::vector<std::string> expected = {
        "core/Bad.cpp includes screens/View.h: upward",
        "economy/Shop.cpp includes progression/TitlePanel.h: another subsystem's screen",
        "platform/Ads.cpp includes app/Controller.h: upward",
        "include cycle: street/A.h -> street/B.h -> street/A.h",
    };
    EXPECT_EQ(CheckLayers(files), expected);
}

TEST(Layers, TheGameKeepsItsLayers) {
    const IncludeMap files = ReadGame(TYCOON_SOURCE_ROOT);
    ASSERT_GT(files.size(), 100u) << "the game's sources were not found under " << TYCOON_SOURCE_ROOT;
    ASSERT_TRUE(files.count("app/Screens.cpp"));
    const std::vector<std::string> faults = CheckLayers(files);
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " include faults:" << all;
}

}  // namespace
