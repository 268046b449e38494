#!/usr/bin/env python3
"""Writes the UI templates of the growth screens: targets, investments, the party (with its choice,
success and cooling windows and the frenzy effects), the speed-up window and the secretary's
function notices.

    python3 tools/art/growth_prefabs.py

Layout is for the 1080 x 1920 reference screen; every word is a text widget filled by the code."""
import random

from uikit import GROWTH, Kit, button, write

NAVY, NAVY_L, GOLD_S, RED, RED_S, GREEN = "#1E2A44", "#34476E", "#A86F00", "#E0463A", "#A82E25", "#3FA34D"


kit = Kit(GROWTH)
node, image = kit.node, kit.img


def text(size=40, color=NAVY, bold=False, align="center", value="", **kw):
    return kit.txt(value, size, color, bold, align, **kw)


def label(name, pos, box, **kw):
    return node(name, pos, box, comps=[text(**kw)])


def pill(name, pos, size, sprite, caption_size=44, outline=GOLD_S, gray=True, kids=None, caption="label"):
    k = [label(caption, (0, 4), (size[0] - 40, size[1] - 30), size=caption_size, color="#FFFFFF", bold=True,
               outline=outline)]
    k += kids or []
    if gray:
        k.append(node("gray", (0, 0), (0, 0), anchor="stretch", active=False,
                      comps=[image("btn_grey", slice_=[60, 0, 60, 0], raycast=True)],
                      kids=[label("label", (0, 4), (size[0] - 40, size[1] - 30), size=caption_size, color="#FFFFFF",
                                  bold=True, outline="#6B7075")]))
    return node(name, pos, size, comps=[image(sprite, slice_=[60, 0, 60, 0], raycast=True), button()], kids=k)


def card(size, title_w=600, kids=None, close=True):
    k = [kit.ribbon("", (title_w, 100), (title_w - 140, 80))]
    if close:
        k.append(kit.close_btn())
    return kit.card(size, k + (kids or []))


def panel(name, card_node, extra=None):
    return {"name": name, "rect": {"anchor": "stretch"}, "children": [card_node] + (extra or [])}


def scroll(name, pos, size, cell, spacing=12):
    return node(name, pos, size, comps=[{"type": "ScrollView", "content": "viewport/content", "viewport": "viewport",
                                         "movement": "elastic"}],
                kids=[node("viewport", (0, 0), (0, 0), anchor="stretch",
                           comps=[image(color="#00000000", raycast=True), {"type": "RectMask"}],
                           kids=[node("content", (0, 0), (size[0], 0), anchor="top", pivot=(0.5, 1),
                                      comps=[{"type": "GridLayout", "cell": list(cell), "spacing": [0, spacing],
                                              "columns": 1, "padding": {"top": 8, "left": 0, "bottom": 16,
                                                                        "right": 0}, "fit": True}])])])


def bar(name, pos, size, fill_sprite="bar_fill_green"):
    return node(name, pos, size, comps=[image("bar_bg", slice_=[20, 0, 20, 0]), {"type": "Slider", "fill": "fill",
                                                                                  "value": 0}],
                kids=[node("fill", (0, 0), (0, 0), anchor="stretch", comps=[{"type": "RectMask"}],
                           kids=[node("img", (0, 0), size, anchor="left", pivot=(0, 0.5),
                                      comps=[image(fill_sprite, slice_=[20, 0, 20, 0])])])])


# ----------------------------------------------------------------------------------------------
def target_panel():
    tabs = []
    for k in range(11):
        tabs.append(node("tab%d" % k, (0, 0), (80, 96),
                         comps=[image("tickbox", color="#00000000", raycast=True),
                                {"type": "Toggle", "graphic": "on", "on": k == 0}],
                         kids=[node("on", (0, 0), (0, 0), anchor="stretch",
                                    comps=[image("panel_bg", color="#F5B700", slice_=40)]),
                               node("icon", (0, 2), (72, 72), comps=[image("head_%d" % k, preserve=True)])]))
    strip = node("targetBtn", (0, -310), (940, 110), anchor="top", pivot=(0.5, 1),
                 comps=[image("panel_bg", color="#E8D3A8", slice_=40),
                        {"type": "ToggleGroup"}],
                 kids=[node("content", (0, 0), (920, 96),
                            comps=[{"type": "GridLayout", "cell": [80, 96], "spacing": [3, 0], "columns": 11}],
                            kids=tabs)])
    kids = [
        node("secretary", (-380, -200), (150, 150), anchor="top", comps=[image("avatar_woman", preserve=True)]),
        node("bubble", (80, -200), (700, 110), anchor="top", comps=[image("panel_bg", color="#FFFFFF", slice_=40)],
             kids=[label("dialog", (0, 0), (660, 90), size=40, bold=True)]),
        strip,
        node("name", (0, -470), (900, 70), anchor="top", comps=[text(44, NAVY, True)]),
        scroll("scrollView", (0, -30), (920, 940), (900, 124)),
        bar("slider", (40, -745), (760, 44)),
        label("sliderText", (40, -745), (400, 44), size=32, bold=True, color="#FFFFFF", outline=NAVY),
        node("progressIcon", (-400, -745), (80, 80), comps=[image("icon_target")]),
    ]
    # The rows' list sits under the tabs.
    kids[4]["rect"]["pos"] = [0, -560]
    kids[4]["rect"]["anchor"] = "top"
    kids[4]["rect"]["pivot"] = [0.5, 1]
    return panel("targetPanel", card((1000, 1680), kids=kids))


def target_list_item():
    return {"name": "targetListItem", "rect": {"size": [900, 124]},
            "components": [image("panel_bg", color="#D0C2A5", slice_=40)],
            "children": [
                node("head", (70, 0), (100, 100), anchor="left", comps=[image("panel_bg", color="#FFF4DC", slice_=40)],
                     kids=[node("icon", (0, 0), (88, 88), comps=[image("head_0", preserve=True)])]),
                label("lv", (210, 24), (200, 56), size=40, bold=True, color=NAVY, align="left"),
                label("des", (300, -26), (380, 50), size=34, color=NAVY_L, align="left"),
                node("finish", (-70, 0), (80, 80), anchor="right", comps=[image("tick")]),
            ]}


def _fix_row_anchors(row):
    # lv and des hang from the left edge.
    for c in row["children"]:
        if c["name"] in ("lv", "des"):
            c["rect"]["anchor"] = "left"
            c["rect"]["pivot"] = [0, 0.5]
            c["rect"]["pos"][0] = 130
    return row


# ----------------------------------------------------------------------------------------------
def invest_panel():
    frame = node("frame", (0, -130), (940, 1280), anchor="top", pivot=(0.5, 1),
                 comps=[image("panel_bg", color="#F3E3BF", slice_=40)],
                 kids=[node("scrollView", (0, 0), (920, 0), anchor="stretch",
                            comps=[{"type": "ScrollView", "content": "viewport/content", "viewport": "viewport",
                                    "movement": "elastic"}],
                            kids=[node("viewport", (0, 0), (0, 0), anchor="stretch",
                                       comps=[image(color="#00000000", raycast=True), {"type": "RectMask"}],
                                       kids=[node("content", (0, 0), (920, 0), anchor="top", pivot=(0.5, 1),
                                                  comps=[{"type": "GridLayout", "cell": [900, 150],
                                                          "spacing": [0, 12], "columns": 1,
                                                          "padding": {"top": 10, "left": 0, "bottom": 16,
                                                                      "right": 0}, "fit": True}])])])])
    one_key = pill("btn", (0, 70), (460, 120), "btn_red", outline=RED_S)
    one_key["rect"]["anchor"] = "bottom"
    one_key["rect"]["pivot"] = [0.5, 0]
    return panel("investPanel", card((1000, 1560), kids=[frame, one_key]))


def invest_item():
    price = node("price", (160, -30), (340, 50), anchor="left", pivot=(0, 0.5),
                 kids=[node("gold", (22, 0), (44, 44), anchor="left", comps=[image("gold")]),
                       node("text", (54, 0), (250, 50), anchor="left", pivot=(0, 0.5),
                            comps=[text(36, GOLD_S, True, "left")])])
    btn = pill("btn", (-110, 0), (200, 100), "btn_green", caption_size=40, outline="#2C7A37")
    btn["rect"]["anchor"] = "right"
    return {"name": "investItem", "rect": {"size": [900, 150]},
            "components": [image("panel_bg", color="#FFF4DC", slice_=40)],
            "children": [
                node("head", (80, 0), (120, 120), anchor="left",
                     comps=[image("panel_bg", color="#FFE27A", slice_=40)],
                     kids=[node("icon", (0, 0), (104, 104), comps=[image("head_0", preserve=True)])]),
                node("des", (160, 26), (470, 60), anchor="left", pivot=(0, 0.5),
                     comps=[text(38, NAVY, True, "left")]),
                price, btn,
            ]}


# ----------------------------------------------------------------------------------------------
def party_panel():
    info = []
    for i, (name, y) in enumerate([("honor", -560), ("rate", -640)]):
        info.append(node(name, (0, y), (860, 70), anchor="top",
                         kids=[node("caption", (0, 0), (360, 64), anchor="left", pivot=(0, 0.5),
                                    comps=[text(40, NAVY_L, False, "left")]),
                               node("value", (0, 0), (480, 64), anchor="right", pivot=(1, 0.5),
                                    comps=[text(44, RED, True, "right")])]))
    reward = node("reward", (0, -1010), (860, 90), anchor="top",
                  comps=[image("panel_bg", color="#F5B70033", slice_=40)],
                  kids=[node("caption", (24, 0), (260, 70), anchor="left", pivot=(0, 0.5),
                             comps=[text(38, NAVY_L, False, "left")]),
                        node("gold", (-380, 0), (56, 56), anchor="right", comps=[image("gold")]),
                        node("text", (-24, 0), (330, 70), anchor="right", pivot=(1, 0.5),
                             comps=[text(44, GOLD_S, True, "right")])])
    income = node("income", (0, -1112), (860, 90), anchor="top",
                  comps=[image("panel_bg", color="#3FA34D26", slice_=40)],
                  kids=[node("caption", (24, 0), (300, 70), anchor="left", pivot=(0, 0.5),
                             comps=[text(38, NAVY_L, False, "left")]),
                        node("text", (-24, 0), (480, 70), anchor="right", pivot=(1, 0.5),
                             comps=[text(44, GREEN, True, "right")])])
    desc = node("desc", (0, -830), (860, 250), anchor="top", comps=[text(34, NAVY, False, "center")])
    start = pill("startBtn", (0, 80), (420, 130), "btn_red", caption_size=52, outline=RED_S)
    start["rect"]["anchor"] = "bottom"
    start["rect"]["pivot"] = [0.5, 0]
    cooling = node("coolingPanel", (0, 236), (860, 130), anchor="bottom", pivot=(0.5, 0), active=False,
                   comps=[image("bar_round_bg", color="#1E2A44E6", slice_=[20, 20, 20, 20], raycast=True)],
                   kids=[node("time", (40, 0), (460, 120), anchor="left", pivot=(0, 0.5),
                              comps=[text(36, "#FFF4DC", True, "left")]),
                         pill("speedUpBtn", (-150, 0), (260, 100), "btn_gold", caption_size=40, gray=False,
                              kids=[node("adIcon", (-100, 4), (52, 52), comps=[image("video_icon")])])])
    cooling["children"][1]["rect"]["anchor"] = "right"
    cooling["children"][1]["children"][0]["rect"]["pos"] = [24, 4]
    cooling["children"][1]["children"][0]["rect"]["size"] = [160, 70]
    kids = [node("rays", (0, -330), (520, 520), anchor="top", comps=[image("light_rays", color="#FFE27A")]),
            node("banquet", (0, -330), (420, 330), anchor="top", comps=[image("party_banquet", preserve=True)]),
            *info, desc, reward, income, start, cooling]
    return panel("partyPanel", card((1000, 1560), kids=kids),
                 extra=[start_window(), success_window()])


def start_window():
    ordinary = pill("ordinaryBtn", (-200, -140), (340, 120), "btn_green", outline="#2C7A37", gray=False)
    luxury = pill("luxuryBtn", (200, -140), (340, 120), "btn_gold", gray=False,
                  kids=[node("adIcon", (-130, 4), (56, 56), comps=[image("video_icon")])])
    luxury["children"][0]["rect"]["pos"] = [30, 4]
    luxury["children"][0]["rect"]["size"] = [240, 90]
    c = card((900, 700), title_w=560,
             kids=[node("banquet", (0, 130), (300, 230), comps=[image("party_banquet", preserve=True)]),
                   label("text", (0, -10), (800, 110), size=40, bold=True, color=RED), ordinary, luxury])
    return {"name": "startPanel", "active": False, "rect": {"anchor": "stretch"}, "children": [c]}


def success_window():
    c = card((900, 980), title_w=560,
             kids=[node("rays", (0, 240), (560, 560), comps=[image("light_rays", color="#FFE27A")]),
                   node("banquet", (0, 240), (360, 280), comps=[image("party_banquet", preserve=True)]),
                   node("double", (250, 330), (150, 150), active=False, comps=[image("party_double")]),
                   node("bonus", (0, 20), (800, 80), kids=[
                       node("caption", (0, 0), (340, 70), anchor="left", pivot=(0, 0.5),
                            comps=[text(40, NAVY_L, False, "left")]),
                       node("value", (0, 0), (440, 70), anchor="right", pivot=(1, 0.5),
                            comps=[text(52, RED, True, "right")])]),
                   node("honor", (0, -70), (800, 70), kids=[
                       node("caption", (0, 0), (340, 64), anchor="left", pivot=(0, 0.5),
                            comps=[text(40, NAVY_L, False, "left")]),
                       node("value", (0, 0), (440, 64), anchor="right", pivot=(1, 0.5),
                            comps=[text(44, NAVY, True, "right")])]),
                   label("text", (0, -220), (800, 180), size=38, color=NAVY)])
    return {"name": "successPanel", "active": False, "rect": {"anchor": "stretch"}, "children": [c]}


def gold_loop_rain():
    rng = random.Random(13)
    kids = []
    for i in range(24):
        x = -500 + (i % 8) * 140 + rng.randint(-40, 40)
        y = (i // 8) * 420 + rng.randint(0, 200)
        s = rng.choice([1.0, 1.25, 1.5])
        kids.append({"name": "coin%d" % i, "rect": {"anchor": "center", "pos": [x, y], "size": [64, 64],
                                                     "scale": [s, s]},
                     "components": [image("goldAnim")]})
    return {"name": "goldLoopRain", "rect": {"anchor": "center", "size": [1080, 10]}, "children": kids}


def congratulation():
    sparks = []
    for i, (x, y, s) in enumerate([(-300, 120, 1.2), (280, 160, 1.0), (-180, -140, 0.8), (220, -120, 1.4),
                                   (0, 220, 1.0), (-360, -20, 0.9), (360, 20, 1.1)]):
        sparks.append({"name": "spark%d" % i, "rect": {"anchor": "center", "pos": [x, y], "size": [64, 64],
                                                        "scale": [s, s]}, "components": [image("sparkle")]})
    return {"name": "congratulation", "rect": {"anchor": "center", "size": [800, 400]},
            "children": [node("rays", (0, 0), (700, 700), comps=[image("light_rays", color="#FFE27A88")]),
                         node("badge", (0, 0), (360, 280), comps=[image("party_frenzy", preserve=True)]),
                         node("x10", (0, -150), (400, 120), comps=[text(96, "#FFE27A", True, "center",
                                                                        outline=RED_S, value="X10")])] + sparks}


# ----------------------------------------------------------------------------------------------
def reduce_time_panel():
    line = node("line", (0, 0), (760, 180), kids=[
        node("before", (0, 50), (700, 70), comps=[text(40, NAVY, False, "center")]),
        node("icon", (-140, -40), (64, 64), comps=[image("money")]),
        node("priceText", (-100, -40), (200, 80), pivot=(0, 0.5), comps=[text(48, RED, True, "left")]),
        node("after", (30, -40), (160, 80), pivot=(0, 0.5), comps=[text(40, NAVY, False, "left")])])
    ok = pill("okBtn", (0, -190), (340, 120), "btn_green", outline="#2C7A37", gray=False)
    return panel("reduceTimePanel", card((880, 680), title_w=520,
                                         kids=[node("clock", (0, 180), (110, 110), comps=[image("offline_clock")]),
                                               line, ok]))


def func_unlock_panel():
    c = card((900, 1000), title_w=640, close=False, kids=[
        node("secretary", (-290, 250), (220, 220), comps=[image("avatar_woman", preserve=True)]),
        label("who", (-290, 110), (260, 60), size=36, bold=True, color=NAVY_L),
        node("bubble", (130, 250), (560, 220), comps=[image("panel_bg", color="#FFFFFF", slice_=40)],
             kids=[label("des_0", (0, 40), (520, 70), size=38, color=NAVY),
                   label("des_1", (0, -40), (520, 70), size=38, color=NAVY)]),
        label("where", (0, 20), (800, 60), size=36, color=NAVY_L),
        node("place", (0, -140), (640, 200), comps=[image("panel_bg", color="#F5B70033", slice_=40)],
             kids=[node("icon_1", (-140, 0), (150, 150), comps=[image("icon_trade")]),
                   node("icon_2", (-140, 0), (150, 150), active=False, comps=[image("icon_party")]),
                   node("icon_3", (-140, 0), (150, 150), active=False, comps=[image("icon_street")]),
                   node("iconName", (110, 0), (300, 80), comps=[text(48, RED, True, "center")])]),
        pill("okBtn", (0, -370), (360, 120), "btn_red", outline=RED_S, gray=False)])
    return panel("funcUnlockPanel", c)


def main():
    write("targetPanel", target_panel())
    write("targetListItem", _fix_row_anchors(target_list_item()))
    write("investPanel", invest_panel())
    write("investItem", invest_item())
    write("partyPanel", party_panel())
    write("Effect/goldLoopRain", gold_loop_rain())
    write("Effect/congratulation", congratulation())
    write("NX/reduceTimePanel", reduce_time_panel())
    write("funcUnlockPanel", func_unlock_panel())
    print("wrote 9 templates")


if __name__ == "__main__":
    main()
