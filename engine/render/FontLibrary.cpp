/*
 * Picks font files through fontconfig and hands out SDL_ttf fonts opened from them. The
 * constructor settles on a regular face, a real bold face if one matches, or any usable font as a
 * fallback, and then starts SDL_ttf. Get opens sizes on demand and keeps them in a small cache. An
 * empty path_ is the shared sign that no text can be drawn. A count of live libraries decides when
 * fontconfig itself is shut down.
 */
#include "engine/render/FontLibrary.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "engine/Log.h"

namespace engine {

namespace {

// Open libraries; the last one to go frees fontconfig's state, which it would otherwise keep
// for the life of the process.
int gLibraries = 0;

// Family and weight travel with the face so the constructor can judge whether a bold match is
// really the bold of the regular font.
struct MatchResult {
    FontLibrary::Face face;
    std::string family;
    int weight = 0;
};

// Failure of any kind shows as an empty face path. With needLanguage set, a match that lacks the
// pattern's language counts as a failure too.
MatchResult MatchPattern(const std::string& text, bool needLanguage) {
    MatchResult out;
    if (!FcInit()) return out;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(text.c_str()));
    if (!pattern) return out;
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Fontconfig expects both substitutions to be done before FcFontMatch; they apply the user's
    // configuration and fill in unset properties.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match) {
        // The match is only the nearest font; it must really cover the language asked for.
        bool languageOk = true;
        const size_t at = text.find(":lang=");
        FcLangSet* covered = nullptr;
        if (needLanguage && at != std::string::npos) {
            // For ":lang=zh-cn:weight=bold", begin is 6 and the next colon is at 11, giving
            // "zh-cn". With no further colon the count is huge and substr stops at the end of the
            // text.
            const size_t begin = at + 6;
            const std::string lang = text.substr(begin, text.find(':', begin) - begin);
            // Comparing against FcLangDifferentLang accepts a font that covers the same language
            // for another territory.
            languageOk = FcPatternGetLangSet(match, FC_LANG, 0, &covered) == FcResultMatch &&
                         FcLangSetHasLang(covered, reinterpret_cast<const FcChar8*>(lang.c_str())) !=
                             FcLangDifferentLang;
        }
        FcChar8* file = nullptr;
        if (languageOk && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            // The strings belong to the match pattern, so they are copied before it is destroyed.
            out.face.path = reinterpret_cast<const char*>(file);
            int index = 0;
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) out.face.index = index;
            FcChar8* family = nullptr;
            if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch)
                out.family = reinterpret_cast<const char*>(family);
            FcPatternGetInteger(match, FC_WEIGHT, 0, &out.weight);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return out;
}

}  // namespace

FontLibrary::Face FontLibrary::Match(const std::string& pattern) {
    return MatchPattern(pattern, true).face;
}

FontLibrary::Face FontLibrary::AnyFont() {
    Face face;
    if (!FcInit()) return face;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // The listed patterns carry just these properties, so the format has to be requested for the
    // check below to see it.
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FONTFORMAT, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    if (set) {
        // Takes the first acceptable file in fontconfig's order, with no regard to language. A
        // font that reports no format is accepted.
        for (int i = 0; i < set->nfont && face.path.empty(); ++i) {
            FcChar8* file = nullptr;
            FcChar8* format = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
            // SDL_ttf reads TrueType and OpenType outlines, not bitmap or Type 1 fonts.
            if (FcPatternGetString(set->fonts[i], FC_FONTFORMAT, 0, &format) == FcResultMatch) {
                const std::string f = reinterpret_cast<const char*>(format);
                if (f != "TrueType" && f != "CFF") continue;
            }
            face.path = reinterpret_cast<const char*>(file);
            int index = 0;
            if (FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return face;
}

FontLibrary::FontLibrary(const std::string& pattern) {
    // Counted before any early return, because the destructor takes one off in every case.
    ++gLibraries;
    MatchResult regular = MatchPattern(pattern, true);
    if (regular.face.path.empty()) {
        Face any = AnyFont();
        if (any.path.empty()) {
            Log::Error("text: no font found through fontconfig for \"" + pattern +
                       "\" nor any other; text is not drawn");
            return;
        }
        Log::Error("text: no font found through fontconfig for \"" + pattern + "\"; falling back to " +
                   any.path);
        regular.face = any;
    } else {
        // Fontconfig returns the nearest font even when no bold exists. The result is kept when
        // the family is the same, the weight is at least bold and the face differs from the
        // regular one; otherwise boldPath_ stays empty and Get asks for synthetic bold.
        MatchResult bold = MatchPattern(pattern + ":weight=bold", true);
        if (!bold.face.path.empty() && bold.family == regular.family && bold.weight >= FC_WEIGHT_BOLD &&
            (bold.face.path != regular.face.path || bold.face.index != regular.face.index)) {
            boldPath_ = bold.face.path;
            boldIndex_ = bold.face.index;
        }
    }
    path_ = regular.face.path;
    index_ = regular.face.index;
    if (TTF_Init() != 0) {
        Log::Error(std::string("text: cannot start the font engine: ") + TTF_GetError());
        // Clearing the path makes Available() false, so Get returns null from then on.
        path_.clear();
        return;
    }
    ttfStarted_ = true;
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit. Pointers
    // given out by Get end here.
    for (Entry& e : fonts_) TTF_CloseFont(e.font);
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
    if (--gLibraries == 0) FcFini();
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold, int outline) {
    // The returned font stays owned by this library and a later call may close it to make room, so
    // callers should not hold on to it.
    if (!Available() || openFailed_) return nullptr;
    // Clamped before the search, so requests for 2000 and 1024 share one entry.
    pixelSize = std::clamp(pixelSize, 2, 1024);
    for (const Entry& e : fonts_)
        if (e.size == pixelSize && e.bold == bold && e.outline == outline) return e.font;
    // Sizes come and go with scale animations; keep the set small.
    if (fonts_.size() >= 48) {
        // The front entry is the one opened longest ago; a cache hit does not move an entry back.
        TTF_CloseFont(fonts_.front().font);
        fonts_.erase(fonts_.begin());
    }
    const bool realBold = bold && !boldPath_.empty();
    TTF_Font* font = TTF_OpenFontIndex(realBold ? boldPath_.c_str() : path_.c_str(), pixelSize,
                                       realBold ? boldIndex_ : index_);
    if (!font) {
        Log::Error("text: cannot open font " + path_ + ": " + TTF_GetError() + "; text is not drawn");
        // Stops later calls at the top of Get, so the error is logged once and not on each frame.
        openFailed_ = true;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (bold && !realBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    fonts_.push_back({pixelSize, bold, outline, font});
    return font;
}

}  // namespace engine
