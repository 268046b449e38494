"""Writes the UI templates of the street and the reward windows:

  python3 tools/art/prefabs_street.py

assets/Prefabs/extraPanel.json, streetPanel.json, buildItem.json, rewardPanel.json and
assets/Prefabs/NX/newCompanyWindow.json, randomRewardPanel.json, openRedEnvelopeWindow.json.
Layout is for the 1080 x 1920 reference screen; texts written here are the Chinese fixed texts
(the game translates them when it builds the template). The plot positions and the map size must
match tools/art/street.py and street/StreetPanel.cpp.
"""

from uikit import STREET, Kit, button, write

NAVY, NAVY_L, WHITE, RED_S, GOLD_L, CREAM = "#1E2A44", "#34476E", "#FFFFFF", "#A82E25", "#FFE27A", "#FFF4DC"
PLOTS = [(-310, 1368), (304, 1033), (-300, 750), (368, 356), (-336, 206), (-103, 86), (310, -230), (20, -390),
         (-260, -820), (251, -1127), (-251, -1376), (0, -1500)]
MAP_W, MAP_H = 1080, 4000
SKY = 300  # sky above the map, so the first building's bubble clears the top bar


kit = Kit(STREET)
node, img, txt = kit.node, kit.img, kit.txt


def pill(name, pos, size, sprite, label="", label_name="text", icon=None, outline="#A86F00", text_size=44):
    kids = []
    if icon:
        kids.append(node(icon[0], (-size[0] / 2 + 70, 4), (64, 64), [img(icon[1])]))
        kids.append(node(label_name, (32, 4), (size[0] - 150, size[1] - 30),
                         [txt(label, text_size, WHITE, True, outline=outline)]))
    else:
        kids.append(node(label_name, (0, 4), (size[0] - 60, size[1] - 30), [txt(label, text_size, WHITE, True, outline=outline)]))
    return node(name, pos, size, [img(sprite, raycast=True, slice=[60, 0, 60, 0]), button()], kids)


def card(name, size, title, children, close=True, rays_y=None):
    kids = []
    if rays_y is not None:
        kids.append(node("rays", (0, rays_y), (560, 560), [img("light_rays", color=GOLD_L)]))
    kids += children
    kids.append(kit.ribbon(title))
    if close:
        kids.append(kit.close_btn())
    return kit.card(size, kids, name=name)


def window(name, card_node):
    return node(name, kids=[card_node], anchor="stretch")


def red_dot(pos):
    return node("red", pos, (36, 36), [img("dot_red")], active=False)


# ------------------------------------------------------------------------------------- windows

def reward_panel():
    rows = []
    for k in range(2):
        rows.append(node("row_%d" % k, (0, 140), (300, 260), None, [
            node("icon", (0, 40), (170, 170), [img("money")]),
            node("count", (0, -90), (300, 70), [txt("x0", 52, NAVY, True)]),
        ]))
    c = card("card", (860, 960), "恭喜您获得了", rows + [
        node("tip", (0, -110), (760, 60), [txt("看一段视频，再领一份", 36, NAVY_L)]),
        pill("videoBtn", (0, -300), (440, 130), "btn_gold", "双倍领取", "adText", ("adImg", "video_icon")),
    ], rays_y=160)
    return window("rewardPanel", c)


def random_reward_panel():
    c = card("card", (860, 1040), "发财啦", [
        node("pic", (0, 230), (240, 240), [img("random_gold")]),
        node("info", (0, 30), (760, 110), [txt("", 40, NAVY)]),
        node("effect", (0, -80), (760, 80), [txt("", 52, "#E0463A", True)]),
        pill("videoBtn", (0, -330), (440, 130), "btn_gold", "领取", "adText", ("adImg", "video_icon")),
    ], rays_y=230)
    return window("randomRewardPanel", c)


def envelope(name, x, label, video):
    kids = [
        node("closed", (0, 40), (240, 240), [img("envelope_red", raycast=True)]),
        node("open", (0, 40), (240, 240), [img("envelope_open", raycast=True)], active=False),
        node("amount", (0, -110), (320, 60), [txt("", 40, "#C98F00", True)], active=False),
    ]
    if video:
        kids.append(node("label", (0, -170), (320, 64), [txt(label, 40, WHITE, True, outline="#A86F00")],
                         [node("adImg", (-120, 0), (56, 56), [img("video_icon")])]))
    else:
        kids.append(node("label", (0, -170), (320, 64), [txt(label, 40, WHITE, True, outline="#2D7F3A")]))
    return node(name, (x, -120), (340, 420), [img(color="#00000000", raycast=True), button(6)], kids)


def red_envelope_window():
    c = card("card", (920, 1160), "开业大吉", [
        node("head", (-300, 300), (170, 170), [img("head_1")]),
        node("bubble", (90, 300), (580, 230), [img("speech_bubble", slice=30)], [
            node("bubbleText", (0, 6), (520, 190), [txt("", 34, NAVY)]),
        ]),
        envelope("envelope_1", -200, "免费领取", False),
        envelope("envelope_10", 200, "x10", True),
        node("tip", (0, -470), (800, 56), [txt("点击红包拆开", 32, NAVY_L)]),
    ])
    return window("openRedEnvelopeWindow", c)


def new_company_window():
    c = card("card", (900, 1200), "开业大吉", [
        node("icon", (0, 280), (300, 300), [img("head_1")]),
        node("des", (0, 60), (800, 80), [txt("", 48, NAVY, True)]),
        node("streetReward", (0, -130), (800, 220), None, [
            node("label", (0, 70), (600, 56), [txt("获取奖励", 36, NAVY_L)]),
            node("peopleBox", (-200, -30), (360, 100), None, [
                node("icon", (-120, 0), (80, 80), [img("people")]),
                node("people", (50, 0), (240, 80), [txt("+0", 44, NAVY, True, align="left")]),
            ]),
            node("goldBox", (200, -30), (360, 100), None, [
                node("icon", (-120, 0), (80, 80), [img("gold")]),
                node("gold", (50, 0), (240, 80), [txt("+0", 44, "#C98F00", True, align="left")]),
            ]),
        ]),
        node("btn", (0, -430), (440, 130), [img("btn_gold", raycast=True, slice=[60, 0, 60, 0]), button()], [
            node("btnText", (0, 4), (380, 100), [txt("", 44, WHITE, True, outline="#A86F00")]),
            node("ad", (0, 4), (380, 100), None, [
                node("adImg", (-90, 0), (64, 64), [img("video_icon")]),
                node("adText", (40, 0), (200, 90), [txt("领取", 44, WHITE, True, outline="#A86F00")]),
            ]),
        ]),
    ], rays_y=280)
    return window("newCompanyWindow", c)


# ------------------------------------------------------------------------------------- extra panel

def entry(name, y, icon, title, tagline, lock_text):
    return node(name, (0, y), (800, 330), [img("card_item", raycast=True, slice=40), button(6)], [
        node("icon", (-260, 0), (220, 220), [img(icon)]),
        node("name", (110, 50), (500, 90), [txt(title, 56, NAVY, True, align="left")]),
        node("tagline", (110, -50), (500, 110), [txt(tagline, 34, NAVY_L, align="left")]),
        node("mask", (0, 0), (800, 330), [img("lock_cover", raycast=True, slice=40)], [
            node("lock", (-260, 10), (150, 150), [img("lock")]),
            node("lockBar", (110, -50), (520, 96), [img(color="#1E2A44D0")], [
                node("lockText", (0, 0), (490, 86), [txt(lock_text, 38, GOLD_L, True)]),
            ]),
        ]),
        red_dot((370, 140)),
    ])


def extra_panel():
    c = card("card", (920, 1400), "扩张", [
        entry("street", 380, "icon_street", "商业街", "用金条盖楼，楼越高收益越多", "{0}达到{1}级"),
        entry("game", 10, "icon_esports", "电竞大赛", "和对手比拼收益，赢取钞票和金条", "{0}达到{1}级"),
        entry("moon", -360, "icon_more", "更多玩法", "更多精彩玩法即将登场", "富豪榜前3名开启"),
    ])
    return window("extraPanel", c)


# ------------------------------------------------------------------------------------- street

def build_item():
    return node("buildItem", (0, 0), (320, 320), [img(color="#00000000", raycast=True), button(0)], [
        node("build", (0, 0), (320, 320), [img("SpriteDynamic/build_0_1", raycast=True)], anchor="bottom",
             pivot=[0.5, 0]),
        node("currency", (0, 310), (120, 120), [img("goldAnim", raycast=True)], anchor="bottom", pivot=[0.5, 0],
             scale=(1.6, 1.6), active=False),
        node("slider", (0, 24), (250, 34), [img("bar_bg", slice=[16, 0, 16, 0]), {"type": "Slider", "fill": "fill", "value": 0}], [
            node("fill", None, None, [{"type": "RectMask"}], [
                node("img", (0, 0), (250, 34), [img("bar_fill_green", slice=[16, 0, 16, 0])], anchor="left", pivot=[0, 0.5]),
            ], anchor="stretch"),
            node("sliderText", (0, 46), (320, 50), [txt("", 32, WHITE, True, outline=NAVY, wrap=False)]),
        ], anchor="bottom", active=False),
        node("anim", (110, 120), (96, 96), [img("hammer")], anchor="bottom", pivot=[0.2, 0.2], active=False),
    ], pivot=[0.5, 0])


def street_panel():
    plots = [node("plot_%d" % i, (x, y), (320, 320), [img("SpriteDynamic/build_empty")], pivot=[0.5, 0])
             for i, (x, y) in enumerate(PLOTS)]
    cars = [node("car_%d" % k, (700, 0), (128, 72), [img("car_up_0")]) for k in range(10)]
    walkers = [node("walker_%d" % k, (0, 0), (48, 96), [img("walker_%d" % (k % 6))], pivot=[0.5, 0], active=False)
               for k in range(24)]
    # The plots, cars and buildings are placed from the map's centre.
    content = node("content", (0, 0), (MAP_W, MAP_H + SKY), [img(color="#8FD3F4")], [
        node("map", (0, 0), (MAP_W, MAP_H), [img("street_map", raycast=True)], [
            node("plots", None, None, None, plots, anchor="stretch"),
            node("parent", None, None, None, cars + walkers, anchor="stretch"),
            node("builds", None, None, None, None, anchor="stretch"),
        ], anchor="bottom", pivot=[0.5, 0]),
    ], anchor="top", pivot=[0.5, 1])
    scroll = node("scrollView", None, None, [{"type": "ScrollView", "content": "viewport/content", "viewport": "viewport",
                                              "movement": "clamped"}], [
        node("viewport", None, None, [img(color="#A8D98A", raycast=True), {"type": "RectMask"}], [content],
             anchor="stretch"),
    ], anchor="stretch")
    top = node("top", (0, 0), (1080, 250), [img("topbar_bg", raycast=True)], [
        node("level", (110, -125), (180, 180), None, [
            node("icon", (0, 0), (170, 170), [img("level_star")]),
            node("star", (0, -6), (120, 80), [txt("1", 56, "#A86F00", True, outline=WHITE, wrap=False)]),
        ], anchor="topLeft"),
        node("peopleBox", (470, -80), (520, 90), None, [
            node("icon", (-220, 0), (84, 84), [img("people")]),
            node("slider", (50, -4), (420, 44), [img("bar_bg", slice=[20, 0, 20, 0]), {"type": "Slider", "fill": "fill", "value": 0}], [
                node("fill", None, None, [{"type": "RectMask"}], [
                    node("img", (0, 0), (420, 44), [img("bar_fill_gold", slice=[20, 0, 20, 0])], anchor="left", pivot=[0, 0.5]),
                ], anchor="stretch"),
                node("peopleText", (0, 0), (400, 44), [txt("0/0", 32, WHITE, True, outline=NAVY, wrap=False)]),
            ]),
        ], anchor="topLeft"),
        node("brickBox", (470, -180), (520, 90), None, [
            node("icon", (-220, 0), (84, 84), [img("brick")]),
            node("label", (-80, 0), (180, 70), [txt("金条", 38, WHITE, True, align="left", wrap=False)]),
            node("brickText", (110, 0), (220, 80), [txt("0", 52, GOLD_L, True, align="left", wrap=False)]),
        ], anchor="topLeft"),
        node("closeBtn", (-30, -30), (110, 110), [img("btn_close", raycast=True), button(4)], anchor="topRight",
             pivot=[1, 1]),
    ], anchor="top", pivot=[0.5, 1])
    bottom = node("bottom", (0, 0), (1080, 380), [img("panel_bg", raycast=True, slice=60)], [
        node("des", (0, 110), (960, 70), [txt("", 44, NAVY, True)]),
        node("detail", (0, 40), (960, 60), [txt("", 34, NAVY_L)]),
        node("price", (0, -20), (960, 56), [txt("", 36, "#C98F00", True)]),
        node("btn", (0, -110), (520, 140), [img("btn_green", raycast=True, slice=[60, 0, 60, 0]), button()], [
            node("icon", (-170, 4), (80, 80), [img("brick")]),
            node("text", (40, 4), (320, 100), [txt("建造", 52, WHITE, True, outline="#2D7F3A")]),
        ]),
    ], anchor="bottom", pivot=[0.5, 0])
    done = node("allDone", (0, 60), (960, 120), [img(color="#1E2A44B0")], [
        node("text", (0, 0), (920, 100), [txt("整条街都建好了！", 44, GOLD_L, True)]),
    ], anchor="bottom", pivot=[0.5, 0], active=False)
    return node("streetPanel", None, None, [img(color="#A8D98A", raycast=True)], [scroll, top, bottom, done],
                anchor="stretch")


def main():
    write("rewardPanel", reward_panel())
    write("NX/randomRewardPanel", random_reward_panel())
    write("NX/openRedEnvelopeWindow", red_envelope_window())
    write("NX/newCompanyWindow", new_company_window())
    write("extraPanel", extra_panel())
    write("buildItem", build_item())
    write("streetPanel", street_panel())
    print("wrote 7 templates")


if __name__ == "__main__":
    main()
