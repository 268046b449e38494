// make_icon SVG PNG: draws the game's icon into a PNG at the SVG's own size (256 px), at build
// time, so no bitmap of it is kept in the sources.
#include <cstdio>

#include <SDL.h>
#include <SDL_image.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icon SVG PNG\n");
        return 2;
    }
    SDL_Surface* icon = IMG_Load(argv[1]);
    if (icon == nullptr) {
        std::fprintf(stderr, "make_icon: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    const int status = IMG_SavePNG(icon, argv[2]) == 0 ? 0 : 1;
    if (status != 0) std::fprintf(stderr, "make_icon: cannot write %s: %s\n", argv[2], IMG_GetError());
    SDL_FreeSurface(icon);
    return status;
}
