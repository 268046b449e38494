"""Checks the sprites and renders contact sheets.

  python3 tools/art/sheet.py [--game] [pattern]
      -> docs/art/contact-sheet.png (all) or /tmp/art-sheet-<pattern>.png (only names containing it);
         --game renders through SDL2_image instead of rsvg-convert (/tmp/contact-sheet-game.png)

Each SVG is checked for the allowed element set and for width/height matching the viewBox,
loaded through SDL2_image (the game's own rasteriser) when the library is present to confirm
its native size, and rendered with rsvg-convert for the sheet.
"""

import ctypes
import ctypes.util
import glob
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ALLOWED = {"svg", "defs", "g", "path", "rect", "circle", "ellipse", "polygon", "line", "linearGradient",
           "radialGradient", "stop"}


def check(path):
    txt = open(path, encoding="utf-8").read()
    errs = []
    for tag in set(re.findall(r"<([a-zA-Z]+)", txt)):
        if tag not in ALLOWED:
            errs.append("element <%s>" % tag)
    m = re.search(r'<svg[^>]*width="(\d+)px" height="(\d+)px" viewBox="0 0 (\d+) (\d+)"', txt)
    if not m or m.group(1) != m.group(3) or m.group(2) != m.group(4):
        errs.append("size/viewBox mismatch")
        return errs, None
    if "class=" in txt or "style=" in txt:
        errs.append("css")
    for g in re.findall(r"<(?:linear|radial)Gradient[^>]*>", txt):
        if re.search(r'(?:x1|y1|x2|y2|cx|cy|r)="[0-9.]+"', g):
            errs.append("gradient coordinate without %")
    return errs, (int(m.group(1)), int(m.group(2)))


def sdl_loader():
    name = ctypes.util.find_library("SDL2_image-2.0") or "libSDL2_image-2.0.so.0"
    try:
        lib = ctypes.CDLL(name)
    except OSError:
        return None
    lib.IMG_Load.restype = ctypes.c_void_p
    lib.IMG_SavePNG.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    sdl = ctypes.CDLL(ctypes.util.find_library("SDL2-2.0") or "libSDL2-2.0.so.0")
    sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]

    class Surface(ctypes.Structure):
        _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int),
                    ("h", ctypes.c_int)]

    def load(path, png=None):
        p = lib.IMG_Load(path.encode())
        if not p:
            return None
        srf = ctypes.cast(p, ctypes.POINTER(Surface)).contents
        size = (srf.w, srf.h)
        if png:
            lib.IMG_SavePNG(p, png.encode())
        sdl.SDL_FreeSurface(p)
        return size
    return load


def main():
    args = sys.argv[1:]
    game = "--game" in args
    args = [a for a in args if a != "--game"]
    pat = args[0] if args else ""
    files = sorted(glob.glob(os.path.join(ROOT, "assets", "Sprite", "*.svg")) +
                   glob.glob(os.path.join(ROOT, "assets", "SpriteDynamic", "*.svg")))
    files = [f for f in files if pat in os.path.basename(f) and not os.path.basename(f).startswith("demo_")]
    load = sdl_loader()
    bad = 0
    tmp = tempfile.mkdtemp(prefix="artsheet")
    pngs = []
    for f in files:
        errs, size = check(f)
        out = os.path.join(tmp, os.path.basename(f)[:-4] + ".png")
        if size and load:
            got = load(f, out if game else None)
            if got != size:
                errs.append("SDL2_image gives %s" % (got,))
        if errs:
            bad += 1
            print(os.path.relpath(f, ROOT), "; ".join(errs))
        if not game:
            subprocess.run(["rsvg-convert", "-w", "150", "-h", "150", "--keep-aspect-ratio", "-o", out, f], check=True)
        pngs.append(out)
    if game:
        dest = "/tmp/contact-sheet-game%s.png" % ("-" + pat if pat else "")
    else:
        dest = os.path.join(ROOT, "docs", "art", "contact-sheet.png") if not pat else "/tmp/art-sheet-%s.png" % pat
    os.makedirs(os.path.dirname(dest), exist_ok=True)
    cols = 12 if len(pngs) > 60 else 8
    cmd = ["montage"]
    for p in pngs:
        cmd += ["-label", os.path.basename(p)[:-4], p]
    cmd += ["-tile", "%dx" % cols, "-geometry", "150x150+5+5", "-background", "#F3E9D6", "-pointsize", "13", "-depth", "8", dest]
    subprocess.run(cmd, check=True)
    print("%d sprites, %d with problems, sheet %s" % (len(files), bad, dest))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
