#include "engine/assets/Resources.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {
std::string& RootStorage() {
    static std::string root;
    return root;
}

// The game's folder (the one holding data/ and assets/), found from where the binary lies, so
// an installed game can be moved anywhere and no path of the machine that built it is kept:
// TYCOON_ROOT when set; a build tree's note "tycoonrow.root" beside the binary naming its
// sources; an installed layout's <prefix>/share/tycoonrow beside <prefix>/games or bin; else
// the nearest folder above the binary that holds the data.
std::string DefaultRoot() {
    if (const char* env = std::getenv("TYCOON_ROOT"); env && *env) return env;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return ".";
    auto holdsData = [](const fs::path& dir) {
        std::error_code e;
        return fs::exists(dir / "data" / "count.txt", e) && fs::exists(dir / "assets", e);
    };
    const fs::path bin = exe.parent_path();
    if (std::ifstream note(bin / "tycoonrow.root"); note) {
        std::string line;
        std::getline(note, line);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty() && holdsData(line)) return line;
    }
    if (const fs::path shared = bin.parent_path() / "share" / "tycoonrow"; holdsData(shared))
        return shared.string();
    for (fs::path dir = bin; !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
        if (holdsData(dir)) return dir.string();
    return ".";
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

const std::string& Resources::Root() {
    std::string& root = RootStorage();
    // Empty means not set yet, so SetRoot with an empty string makes the next call search again.
    if (root.empty()) root = DefaultRoot();
    return root;
}

void Resources::SetRoot(const std::string& root) { RootStorage() = root; }

std::string Resources::ResolvePath(const std::string& name) {
    // Resource names never climb out of the game folder.
    if (name.empty() || name.find("..") != std::string::npos || name[0] == '/') return {};
    const fs::path root = Root();
    // Returns the first candidate that is a regular file, so the order of the list is the
    // priority: .svg wins over .png, and .ogg over .wav.
    auto first = [](std::initializer_list<fs::path> candidates) -> std::string {
        std::error_code ec;
        for (const auto& c : candidates)
            if (fs::is_regular_file(c, ec)) return c.string();
        return {};
    };
    if (StartsWith(name, "Data/")) return first({root / "data" / (name.substr(5) + ".txt")});
    if (StartsWith(name, "Prefabs/")) return first({root / "assets" / (name + ".json")});
    if (StartsWith(name, "Sprite/") || StartsWith(name, "SpriteDynamic/"))
        return first({root / "assets" / (name + ".svg"), root / "assets" / (name + ".png")});
    if (StartsWith(name, "Music/"))
        return first({root / "assets" / (name + ".ogg"), root / "assets" / (name + ".wav")});
    // Other names are taken relative to the root and must carry their own extension.
    return first({root / name});
}

std::optional<std::string> Resources::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    // An empty file gives an empty string, which callers can tell apart from the nullopt of a file
    // that did not open.
    return ss.str();
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    std::string path = ResolvePath(name);
    if (path.empty()) return std::nullopt;
    return ReadFile(path);
}

}  // namespace engine
