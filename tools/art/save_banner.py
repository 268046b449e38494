"""Writes the banner shown while the save cannot be written: python3 tools/art/save_banner.py

assets/Prefabs/saveBanner.json (a red strip under the top bar, never in the way of a tap) and
its warning sign assets/Sprite/save_warning.svg. The text is set by code in both languages.
"""

import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
RED, RED_S, CREAM, GOLD, GOLD_S, NAVY = "#E0463A", "#A82E25", "#FFF4DC", "#F5B700", "#C98F00", "#1E2A44"

SIGN = f"""<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <path d="M64 10 L122 112 H6 Z" fill="{GOLD_S}" stroke="{GOLD_S}" stroke-width="10" stroke-linejoin="round"/>
  <path d="M64 18 L114 106 H14 Z" fill="{GOLD}" stroke="{GOLD}" stroke-width="6" stroke-linejoin="round"/>
  <rect x="56" y="42" width="16" height="40" rx="8" fill="{NAVY}"/>
  <circle cx="64" cy="95" r="9" fill="{NAVY}"/>
</svg>
"""

BANNER = {
    "name": "saveBanner",
    "rect": {"anchor": "topStretch", "pivot": [0.5, 1], "pos": [0, -250], "size": [-40, 170]},
    "active": False,
    "components": [{"type": "Image", "color": RED_S, "raycast": False},
                   {"type": "CanvasGroup", "blocksRaycasts": False}],
    "children": [
        {"name": "face", "rect": {"anchor": "stretch", "pos": [0, 4], "size": [-8, -12]},
         "components": [{"type": "Image", "color": RED, "raycast": False}]},
        {"name": "sign", "rect": {"anchor": "left", "pos": [90, 4], "size": [104, 104]},
         "components": [{"type": "Image", "sprite": "Sprite/save_warning", "raycast": False}]},
        {"name": "des", "rect": {"anchor": "stretch", "pos": [80, 4], "size": [-220, -30]},
         "components": [{"type": "Text", "text": "", "size": 36, "bold": True, "color": CREAM,
                         "align": "left", "wrap": True, "shrink": True, "raycast": False}]},
    ],
}


def main():
    with open(os.path.join(ROOT, "assets", "Sprite", "save_warning.svg"), "w") as f:
        f.write(SIGN)
    with open(os.path.join(ROOT, "assets", "Prefabs", "saveBanner.json"), "w") as f:
        json.dump(BANNER, f, ensure_ascii=False, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
