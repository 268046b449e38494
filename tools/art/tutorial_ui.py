#!/usr/bin/env python3
"""Writes the UI templates of the first run: the tutorial overlay (dark mask with its hole, the
tap catcher, finger, tip, the secretary's dialog and the skip button), its completion window, and
the intro comic's three pages.

    python3 tools/art/tutorial_ui.py

Layout is for the 1080 x 1920 reference screen; every word is a text widget filled by the code."""
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
NAVY, NAVY_L, GOLD_S, RED_S, GREEN_S = "#1E2A44", "#34476E", "#A86F00", "#A82E25", "#2B7A37"


def node(name, pos=(0, 0), size=(100, 100), anchor=None, pivot=None, comps=None, kids=None, active=True):
    rect = {"pos": list(pos), "size": list(size)}
    if anchor:
        rect["anchor"] = anchor
    if pivot:
        rect["pivot"] = list(pivot)
    n = {"name": name, "rect": rect}
    if not active:
        n["active"] = False
    if comps:
        n["components"] = comps
    if kids:
        n["children"] = kids
    return n


def image(sprite=None, color=None, raycast=False, slice_=None):
    c = {"type": "Image", "raycast": raycast}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if slice_ is not None:
        c["slice"] = slice_
    return c


def text(size=40, color=NAVY, bold=False, align="center", outline=None, value=""):
    c = {"type": "Text", "text": value, "size": size, "color": color, "bold": bold, "align": align,
         "raycast": False, "shrink": True, "wrap": True}
    if outline:
        c["outline"] = outline
    return c


def button(name, pos, size, sprite, caption, caption_size=44, outline=GOLD_S, anchor=None, pivot=None):
    return node(name, pos, size, anchor=anchor, pivot=pivot,
                comps=[image(sprite, slice_=[60, 0, 60, 0], raycast=True), {"type": "Button", "pressDepth": 6}],
                kids=[node("Text", (0, 4), (size[0] - 40, size[1] - 24),
                           comps=[text(caption_size, "#FFFFFF", True, outline=outline, value=caption)])])


def guide():
    dialog = node("dialogBg", (0, -300), (980, 360), comps=[image("panel_bg", slice_=[40, 40, 40, 40], raycast=True)],
                  kids=[
                      node("avatar", (-350, 20), (220, 220), comps=[image("avatar_woman")]),
                      node("name", (-350, -125), (240, 56), comps=[image("btn_small_gold", slice_=[30, 0, 30, 0])],
                           kids=[node("Text", (0, 2), (200, 48),
                                      comps=[text(32, "#FFFFFF", True, outline=GOLD_S, value="小秘书")])]),
                      node("des", (110, 30), (680, 230), comps=[text(40, NAVY, False, "left")]),
                      button("continue", (270, -120), (260, 96), "btn_green", "继续", 38, GREEN_S),
                  ])
    tip = node("tip", (0, 200), (900, 150), comps=[image("speech_bubble", color="#FFF4DCF2")],
               kids=[node("Text", (0, 12), (820, 110), comps=[text(42, NAVY, True)])])
    # Everything sits in "body", which steps aside while another window is over the screen.
    return {"name": "guide", "rect": {"anchor": "stretch"}, "children": [node("body", (0, 0), (0, 0), anchor="stretch", kids=[
        node("mask", (0, 0), (0, 0), anchor="stretch",
             comps=[{"type": "ScreenMask", "color": "#000000B8", "shape": "none", "raycast": False}]),
        # Every tap lands here first; the tutorial passes the ones inside the hole on to its target.
        node("catcher", (0, 0), (0, 0), anchor="stretch",
             comps=[image(color="#00000000", raycast=True), {"type": "Button", "pressDepth": 0}]),
        node("nullImg", (0, 0), (8, 8), comps=[image(color="#00000000")]),
        tip,
        dialog,
        node("finger", (0, 0), (150, 150), pivot=(0.2, 0.95), comps=[image("hand_pointer")]),
        button("jump", (-30, -150), (220, 84), "btn_grey", "", 36, "#6B7075", anchor="topRight", pivot=(1, 1)),
    ])]}


def guide_over_panel():
    card = node("card", (0, 0), (860, 900), comps=[image(color="#00000000", raycast=True)], kids=[
        {"template": "Prefabs/Ads/card", "name": "bg"},
        node("ribbon", (0, 0), (600, 100), anchor="top", comps=[image("panel_ribbon")],
             kids=[node("title", (0, 5), (460, 80), comps=[text(56, "#FFFFFF", True, outline=RED_S)])]),
        node("rays", (0, 170), (420, 420), comps=[image("light_rays", color="#FFE27A")]),
        node("icon", (0, 170), (200, 200), comps=[image("money")]),
        node("amount", (0, 20), (500, 80), comps=[text(60, "#3FA34D", True)]),
        node("desc", (0, -120), (740, 160), comps=[text(40, NAVY)]),
        button("videoImg", (0, -320), (380, 120), "btn_green", "", 48, GREEN_S),
    ])
    return {"name": "guideOverPanel", "rect": {"anchor": "stretch"}, "children": [card]}


def write(rel, obj):
    path = os.path.join(ROOT, "assets", "Prefabs", rel + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    write("guide", guide())
    write("NX/guideOverPanel", guide_over_panel())
    print("wrote 2 templates")


if __name__ == "__main__":
    main()
