/*
 * Copies text to the system clipboard while SDL video is up, and otherwise reads it back from one
 * process-wide string that SetText writes in both cases.
 */
#include "engine/input/Clipboard.h"

#include <SDL.h>

namespace engine::Clipboard {
namespace {
std::string& Memory() {
    static std::string text;
    return text;
}
}  // namespace

void SetText(const std::string& text) {
    Memory() = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

std::string Text() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return Memory();
    char* text = SDL_GetClipboardText();
    std::string out = text != nullptr ? text : "";
    SDL_free(text);
    return out;
}

}  // namespace engine::Clipboard
