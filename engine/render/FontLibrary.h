#pragma once

#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The one UI typeface, found through fontconfig, opened once per pixel size and style.
// A font that cannot be found logs one error line; text then falls back to any font
// fontconfig knows, and when there is none at all, text is not drawn.
class FontLibrary {
public:
    // pattern: a fontconfig pattern; the game asks for ":lang=zh-cn".
    explicit FontLibrary(const std::string& pattern);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool Available() const { return !path_.empty(); }
    const std::string& Path() const { return path_; }
    // The face at a pixel size; bold is the bold face when there is one, else synthetic bold.
    // outline > 0 gives the glyphs' outline of that width. Nothing when the font cannot open.
    TTF_Font* Get(int pixelSize, bool bold, int outline);

    struct Face {
        std::string path;
        int index = 0;
    };
    // The best face for a pattern; empty path when none suits (the pattern's language, if it names
    // one, must be covered).
    static Face Match(const std::string& pattern);
    // Any scalable font at all.
    static Face AnyFont();

private:
    struct Entry {
        int size = 0;
        bool bold = false;
        int outline = 0;
        TTF_Font* font = nullptr;
    };

    std::string path_;
    int index_ = 0;
    std::string boldPath_;  // a real bold face of the same family, when installed
    int boldIndex_ = 0;
    std::vector<Entry> fonts_;
    bool ttfStarted_ = false;
    bool openFailed_ = false;
};

}  // namespace engine
