"""Writes every sprite of the game: python3 tools/art/gen.py [groups...]

Groups: ui heads scenes scene_anims loading street icons rivals daily tradewar renown. Without arguments all are written,
and assets/Sprite/README.md is regenerated.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svg import Writer  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
GROUPS = ["ui", "heads", "scenes", "scene_anims", "loading", "street", "icons", "rivals", "daily", "tradewar", "renown"]
GROUPS.append("growth")


def main():
    wanted = sys.argv[1:] or GROUPS
    w = Writer(ROOT)
    for g in GROUPS:
        if g not in wanted:
            continue
        try:
            mod = __import__(g)
        except ModuleNotFoundError as e:
            if e.name != g:
                raise
            print("skip", g)
            continue
        mod.make(w)
    if not sys.argv[1:]:
        import readme
        readme.write(ROOT, w.items)
    print("wrote", len(w.items), "sprites")


if __name__ == "__main__":
    main()
