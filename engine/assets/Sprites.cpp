/*
 * Finds the drawn size of a sprite from its file's leading data or root tag, without decoding the
 * picture. NaturalSize resolves the name, reads the bytes and passes them to SizeFromBytes, which
 * tries the PNG header first and then the SVG text. The outcome, found or not, goes into a
 * process-wide cache keyed by resource name.
 */
#include "engine/assets/Sprites.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/assets/Resources.h"

namespace engine {

namespace {
std::unordered_map<std::string, std::optional<Vec2>>& Cache() {
    static auto* cache = new std::unordered_map<std::string, std::optional<Vec2>>();
    return *cache;
}

// The caller must make sure that four bytes exist from `at`. Going through unsigned char keeps
// bytes of 0x80 and above from being sign-extended into the higher bits.
uint32_t BigEndian32(const std::string& b, size_t at) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

std::optional<Vec2> PngSize(const std::string& b) {
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    // 24 bytes cover the signature (8), the chunk length (4), the type IHDR (4), and the width and
    // height (4 each), hence the reads at 16 and 20.
    if (b.size() < 24 || b.compare(0, 8, kSignature, 8) != 0 || b.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    const uint32_t w = BigEndian32(b, 16), h = BigEndian32(b, 20);
    if (w == 0 || h == 0) return std::nullopt;
    return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

// Value of attribute `name` inside one tag's text, or nothing.
std::optional<std::string> Attribute(const std::string& tag, const std::string& name) {
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string::npos) {
        // Must be a whole attribute name: preceded by white space, followed by optional spaces and '='.
        const bool startOk = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1]));
        size_t eq = pos + name.size();
        while (eq < tag.size() && std::isspace(static_cast<unsigned char>(tag[eq]))) ++eq;
        if (startOk && eq < tag.size() && tag[eq] == '=') {
            size_t q = eq + 1;
            while (q < tag.size() && std::isspace(static_cast<unsigned char>(tag[q]))) ++q;
            if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
                // The value ends at the same kind of quote that opened it, so the other kind may
                // appear inside.
                size_t end = tag.find(tag[q], q + 1);
                if (end == std::string::npos) return std::nullopt;
                return tag.substr(q + 1, end - q - 1);
            }
        }
        // Goes on past a rejected match: looking for "width", the one inside "stroke-width" fails
        // the white space test and a later real one is still found.
        pos += name.size();
    }
    return std::nullopt;
}

// An SVG length in user units ("128", "128px", "96pt"); percentages and unknown units give nothing.
std::optional<float> Length(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const float v = std::strtof(begin, &end);
    // Written as a negated comparison so that NaN is refused along with zero and negative lengths.
    if (end == begin || !(v > 0.0f)) return std::nullopt;
    std::string unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.pop_back();
    if (unit.empty() || unit == "px") return v;
    // 96pt becomes 96 * 4 / 3 = 128 units.
    if (unit == "pt") return v * 4.0f / 3.0f;
    return std::nullopt;
}

std::optional<Vec2> SvgSize(const std::string& b) {
    // Skips longer tag names that merely begin with "<svg"; the real tag has white space or '>'
    // right after it.
    size_t open = b.find("<svg");
    while (open != std::string::npos && open + 4 < b.size() &&
           !std::isspace(static_cast<unsigned char>(b[open + 4])) && b[open + 4] != '>')
        open = b.find("<svg", open + 4);
    if (open == std::string::npos) return std::nullopt;
    const size_t close = b.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    const std::string tag = b.substr(open, close - open);
    // A side stays empty when its attribute is absent or unusable, such as "100%", and the viewBox
    // then fills it in.
    std::optional<float> w, h;
    if (auto a = Attribute(tag, "width")) w = Length(*a);
    if (auto a = Attribute(tag, "height")) h = Length(*a);
    if (w && h) return Vec2{*w, *h};
    if (auto vb = Attribute(tag, "viewBox")) {
        float n[4];
        const char* p = vb->c_str();
        // The four numbers are min x, min y, width and height, parted by commas or white space;
        // fewer than four give no size.
        for (float& value : n) {
            while (*p == ',' || std::isspace(static_cast<unsigned char>(*p))) ++p;
            char* end = nullptr;
            value = std::strtof(p, &end);
            if (end == p) return std::nullopt;
            p = end;
        }
        if (n[2] > 0.0f && n[3] > 0.0f) {
            // One given side keeps the viewBox's aspect.
            if (w) return Vec2{*w, *w * n[3] / n[2]};
            // With viewBox "0 0 200 100" and only a height of 50, the width is 50 * 200 / 100 =
            // 100.
            if (h) return Vec2{*h * n[2] / n[3], *h};
            return Vec2{n[2], n[3]};
        }
    }
    return std::nullopt;
}
}  // namespace

std::optional<Vec2> Sprites::SizeFromBytes(const std::string& bytes) {
    if (auto png = PngSize(bytes)) return png;
    return SvgSize(bytes);
}

std::optional<Vec2> Sprites::NaturalSize(const std::string& resourceName) {
    auto& cache = Cache();
    // A hit may hold nullopt, a remembered failure, which is returned without logging again.
    if (auto it = cache.find(resourceName); it != cache.end()) return it->second;
    std::optional<Vec2> size;
    const std::string path = Resources::ResolvePath(resourceName);
    if (path.empty()) {
        Log::Error("sprite " + resourceName + " not found");
    } else if (auto bytes = Resources::ReadFile(path); !bytes) {
        Log::Error("sprite " + resourceName + " (" + path + ") cannot be read");
    } else if (size = SizeFromBytes(*bytes); !size) {
        Log::Error("sprite " + resourceName + " (" + path + ") has no readable size");
    }
    // Failures are stored too, so a file added or changed later, or a new root, is noticed only
    // after ClearCache.
    cache.emplace(resourceName, size);
    return size;
}

void Sprites::ClearCache() {
    Cache().clear();
}

}  // namespace engine
