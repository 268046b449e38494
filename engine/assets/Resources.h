#pragma once

#include <optional>
#include <string>

namespace engine {

// Resolves the game's resource names to files under the game root:
//   "Data/count"      -> data/count.txt
//   "Prefabs/x"       -> assets/Prefabs/x.json   ("Prefabs/NX/y" -> assets/Prefabs/NX/y.json)
//   "Sprite/x"        -> assets/Sprite/x.svg or .png ("SpriteDynamic/x" likewise)
//   "Music/x"         -> assets/Music/x.ogg or .wav
class Resources {
public:
    // The folder holding data/ and assets/. Defaults to $TYCOON_ROOT, then the folder next to the
    // executable if it has data/, then the source tree the binary was built from.
    static const std::string& Root();
    static void SetRoot(const std::string& root);

    // Full path of an existing file for a resource name, or empty when there is none.
    static std::string ResolvePath(const std::string& name);
    static bool Exists(const std::string& name) { return !ResolvePath(name).empty(); }
    // Whole text of a text resource ("Data/..", "Prefabs/..") or nothing when it does not exist.
    static std::optional<std::string> LoadText(const std::string& name);
    // Reads any file; nothing when it cannot be read.
    static std::optional<std::string> ReadFile(const std::string& path);
};

}  // namespace engine
