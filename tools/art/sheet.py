"""Checks the sprites and renders contact sheets.

  python3 tools/art/sheet.py [pattern]   -> docs/art/contact-sheet.png (all) or
                                           /tmp/art-sheet-<pattern>.png (only names containing it)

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
    return errs, (int(m.group(1)), int(m.group(2)))


def sdl_loader():
    name = ctypes.util.find_library("SDL2_image-2.0") or "libSDL2_image-2.0.so.0"
    try:
        lib = ctypes.CDLL(name)
    except OSError:
        return None
    lib.IMG_Load.restype = ctypes.c_void_p
    sdl = ctypes.CDLL(ctypes.util.find_library("SDL2-2.0") or "libSDL2-2.0.so.0")
    sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]

    class Surface(ctypes.Structure):
        _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int),
                    ("h", ctypes.c_int)]

    def load(path):
        p = lib.IMG_Load(path.encode())
        if not p:
            return None
        srf = ctypes.cast(p, ctypes.POINTER(Surface)).contents
        size = (srf.w, srf.h)
        sdl.SDL_FreeSurface(p)
        return size
    return load


def main():
    pat = sys.argv[1] if len(sys.argv) > 1 else ""
    files = sorted(glob.glob(os.path.join(ROOT, "assets", "Sprite", "*.svg")) +
                   glob.glob(os.path.join(ROOT, "assets", "SpriteDynamic", "*.svg")))
    files = [f for f in files if pat in os.path.basename(f) and not os.path.basename(f).startswith("demo_")]
    load = sdl_loader()
    bad = 0
    tmp = tempfile.mkdtemp(prefix="artsheet")
    pngs = []
    for f in files:
        errs, size = check(f)
        if size and load:
            got = load(f)
            if got != size:
                errs.append("SDL2_image gives %s" % (got,))
        if errs:
            bad += 1
            print(os.path.relpath(f, ROOT), "; ".join(errs))
        out = os.path.join(tmp, os.path.basename(f)[:-4] + ".png")
        subprocess.run(["rsvg-convert", "-w", "180", "-h", "180", "--keep-aspect-ratio", "-o", out, f], check=True)
        pngs.append(out)
    dest = os.path.join(ROOT, "docs", "art", "contact-sheet.png") if not pat else "/tmp/art-sheet-%s.png" % pat
    os.makedirs(os.path.dirname(dest), exist_ok=True)
    cols = 12 if len(pngs) > 60 else 8
    cmd = ["montage"]
    for p in pngs:
        cmd += ["-label", os.path.basename(p)[:-4], p]
    cmd += ["-tile", "%dx" % cols, "-geometry", "180x180+6+6", "-background", "#F3E9D6", "-pointsize", "13", dest]
    subprocess.run(cmd, check=True)
    print("%d sprites, %d with problems, sheet %s" % (len(files), bad, dest))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
