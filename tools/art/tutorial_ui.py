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


# The comic: each picture sits where its reveal ends (anchored position 0 at its slot's centre);
# the comic moves, fades and turns them from their start states.
TOP = 1920


def slot(name, sprite, cx, cy, w, h, rot=0.0):
    n = {"name": name, "rect": {"anchorMin": [cx / 1080, cy / TOP], "anchorMax": [cx / 1080, cy / TOP],
                                "pos": [0, 0], "size": [w, h]},
         "components": [image(sprite)]}
    if rot:
        n["rect"]["rot"] = rot
    return n


ROWS = {"top": 1640, "r2": 1160, "r3": 700, "bottom": 260}


def page1():
    return [slot("Image_7", "comic1_7", 540, 960, 1080, 1920),
            slot("Image_0", "comic1_0", 540, ROWS["top"], 1000, 470),
            slot("Image_1", "comic1_1", 290, ROWS["r2"], 490, 450),
            slot("Image_2", "comic1_2", 790, ROWS["r2"], 490, 450),
            slot("Image_3", "comic1_3", 210, ROWS["r3"], 330, 430),
            slot("Image_4", "comic1_4", 545, ROWS["r3"], 330, 430),
            slot("Image_5", "comic1_5", 878, ROWS["r3"], 320, 430),
            slot("Image_6", "comic1_6", 540, ROWS["bottom"], 1000, 430)]


def page2():
    return [slot("Image_0", "comic2_0", 540, ROWS["top"], 1000, 470),
            slot("Image_1", "comic2_1", 210, ROWS["r2"], 330, 450),
            slot("Image_2", "comic2_2", 545, ROWS["r2"], 330, 450),
            slot("Image_3", "comic2_3", 878, ROWS["r2"], 320, 450),
            slot("Image_4", "comic2_4", 210, ROWS["r3"], 330, 430),
            slot("Image_5", "comic2_5", 540, ROWS["bottom"], 1000, 430),
            slot("Image_6", "comic2_6", 545, ROWS["r3"], 330, 430),
            slot("Image_7", "comic2_7", 878, ROWS["r3"], 320, 430),
            slot("Image_8", "comic2_8", 560, 930, 640, 360, rot=-4)]


def page3():
    coin = slot("Image_2", "comic3_2", 1080, 960, 180, 180)
    return [slot("Image_0", "comic3_0_0", 540, ROWS["top"], 1000, 470),
            slot("Image_6", "comic3_6", 540, ROWS["r2"], 1000, 450),
            slot("Image_1", "comic3_1", 210, ROWS["r3"], 330, 430),
            slot("Image_3", "comic3_3", 545, ROWS["r3"], 330, 430),
            slot("Image_4", "comic3_4", 878, ROWS["r3"], 320, 430),
            slot("Image_5", "comic3_5", 540, ROWS["bottom"], 1000, 430),
            coin,
            slot("Image_7", "comic3_7", 930, 1820, 120, 120)]


def cutscenes():
    def page(name, kids, bg):
        return {"name": name, "rect": {"anchor": "stretch"},
                "children": [node("bg", (0, 0), (0, 0), anchor="stretch", comps=[image(color=bg)])] + kids}
    return {"name": "cutscenesPanpel", "rect": {"anchor": "stretch"},
            "components": [image(color="#1E2A44", raycast=True)],
            "children": [page("page_1", page1(), "#FFF4DC"), page("page_2", page2(), "#E8EEF6"),
                         page("page_3", page3(), "#FFF4DC"),
                         node("btn", (0, 0), (0, 0), anchor="stretch",
                              comps=[image(color="#00000000", raycast=True), {"type": "Button", "pressDepth": 0}])]}


def write(rel, obj):
    path = os.path.join(ROOT, "assets", "Prefabs", rel + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    write("guide", guide())
    write("NX/guideOverPanel", guide_over_panel())
    write("NX/cutscenesPanpel", cutscenes())
    print("wrote 3 templates")


if __name__ == "__main__":
    main()
