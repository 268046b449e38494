"""Writes the UI templates of the daily screens (assets/Prefabs): python3 tools/art/daily_prefabs.py

Tasks, sign-in, fly box, hourly earnings, daily cash, express deliveries and hires. Layout for
the 1080 x 1920 reference screen; rules live in code, so names here are what the code finds.
"""

from uikit import DAILY, Kit, button, write

NAVY, NAVY_L, WHITE, GOLD_S, RED, GREEN_D = "#1E2A44", "#34476E", "#FFFFFF", "#C98F00", "#E0463A", "#2D7F3A"


kit = Kit(DAILY)
node, img, txt, close_btn = kit.node, kit.img, kit.txt, kit.close_btn


def label(name, text, pos, box, **kw):
    return node(name, pos, box, [txt(text, **kw)])


def picture(name, sprite, pos, box, **kw):
    return node(name, pos, box, [img(sprite, **kw)])


def pill(name, sprite, pos, size, text="", text_name="label", outline=GREEN_D, icon=None, icon_name="icon",
         text_size=44, extra=(), active=None):
    kids = []
    if icon:
        kids.append(node(icon_name, (-size[0] / 2 + 60, 4), (64, 64), [img(icon)]))
        kids.append(label(text_name, text, (30, 4), (size[0] - 130, size[1] - 30), size=text_size, color=WHITE,
                          bold=True, outline=outline))
    else:
        kids.append(label(text_name, text, (0, 4), (size[0] - 40, size[1] - 30), size=text_size, color=WHITE,
                          bold=True, outline=outline))
    kids.extend(extra)
    return node(name, pos, size, [img(sprite, raycast=True, slice=[60, 0, 60, 0]), button()], kids, active=active)


def ribbon(title):
    return kit.ribbon(title, (640, 110), (500, 90), (0, 6))


def card(size, kids, title=""):
    return kit.card(size, [ribbon(title)] + list(kids) + [close_btn()])


def panel(name, size, kids, title=""):
    return node(name, anchor="stretch", kids=[card(size, kids, title)])


def bar(name, pos, size, fill="bar_fill_green", kids=()):
    return node(name, pos, size, [img("bar_bg", slice=[20, 0, 20, 0]), {"type": "Slider", "fill": "fill", "value": 0}], [
        node("fill", anchor="stretch", comps=[{"type": "RectMask"}], kids=[
            node("img", (0, 0), size, [img(fill, slice=[20, 0, 20, 0])], anchor="left", pivot=(0, 0.5))]),
    ] + list(kids))


def scroll(pos, size, cell, spacing=16):
    return node("scrollView", pos, size, [{"type": "ScrollView", "content": "viewport/content", "viewport": "viewport",
                                           "movement": "elastic"}], [
        node("viewport", anchor="stretch", comps=[img(color="#00000000", raycast=True), {"type": "RectMask"}], kids=[
            node("content", (0, 0), (size[0], 0), [{"type": "GridLayout", "cell": list(cell), "spacing": [0, spacing],
                                                    "columns": 1, "padding": {"top": 8, "left": 0, "bottom": 24,
                                                                              "right": 0}, "fit": True}],
                 anchor="top", pivot=(0.5, 1))])])


def currency(name, sprite, pos, width=170):
    return node(name, pos, (width, 56), kids=[
        picture("icon", sprite, (-width / 2 + 26, 0), (52, 52)),
        label("Text", "0", (30, 0), (width - 60, 52), size=36, bold=True, align="left", color=NAVY)])


# -------------------------------------------------------------------------------- daily tasks

def daily_task_panel():
    done = node("xiaoMS", (0, 60), (320, 320), [img("task_alldone")], [
        label("text", "今日任务已全部完成", (0, -210), (700, 70), size=40, bold=True, color=RED)], active=False)
    return panel("dailyTaskPanel", (980, 1560), [
        label("hint", "每天0点刷新任务", (0, 640), (860, 56), size=32, color=NAVY_L),
        scroll((0, -50), (900, 1300), (900, 190)), done], "每日任务")


def daily_task_item():
    btn = pill("btn", "btn_green", (355, 0), (170, 104), "领取", text_size=40, extra=[
        node("gray", anchor="stretch", comps=[img("btn_grey", raycast=True, slice=[60, 0, 60, 0])], kids=[
            label("label", "领取", (0, 4), (130, 74), size=40, color=WHITE, bold=True, outline="#6B7178")])])
    return node("dailyTaskItem", None, (900, 190), [img("card_item", slice=40)], [
        node("type", (-370, 0), (140, 140), kids=[
            node("Image", (0, 0), (128, 128), [img("task_express")])]),
        label("info", "", (-85, 42), (410, 60), size=34, bold=True, align="left"),
        bar("product", (-85, -30), (410, 44), kids=[
            label("productText", "0/1", (0, 2), (390, 40), size=30, bold=True, color=WHITE, outline=NAVY)]),
        currency("money", "money", (195, 34), 140),
        currency("brick", "brick", (195, -34), 140),
        btn])


# -------------------------------------------------------------------------------- sign-in

def sign_area(name, pos, icon, title, hours):
    return node(name, pos, (820, 470), [img("card_item", slice=40)], [
        picture("icon", icon, (-270, 90), (180, 180)),
        label("title", title, (90, 160), (460, 70), size=48, bold=True, align="left"),
        label("time", hours, (90, 96), (460, 50), size=34, color=NAVY_L, align="left"),
        node("money", (90, 20), (460, 60), kids=[
            picture("icon", "money", (-200, 0), (56, 56)),
            label("brickCount", "x0", (40, 0), (380, 56), size=40, bold=True, align="left", color=GREEN_D)]),
        node("gold", (90, -48), (460, 60), kids=[
            picture("icon", "gold", (-200, 0), (56, 56)),
            label("goldCount", "", (40, 0), (380, 56), size=40, bold=True, align="left", color=GOLD_S)]),
        pill("canBtn", "btn_gold", (0, -160), (380, 120), "领取", outline="#A86F00", icon="video_icon"),
        pill("cantBtn", "btn_grey", (0, -160), (380, 120), "未开启", outline="#6B7178", text_name="text",
             active=False)])


def sign_in_panel():
    return panel("signInPanel", (920, 1300), [
        sign_area("noon", (0, 250), "signin_noon", "午间登录", "7：00-14：00"),
        sign_area("night", (0, -260), "signin_night", "晚间登录", "16：00-24：00")], "登录奖励")


# -------------------------------------------------------------------------------- fly box

def fly_box():
    return node("flyBox", (900, 300), (200, 200), [img("fly_box", raycast=True), button(0)], [
        node("ad", (70, 70), (80, 80), [img("video_icon")], active=False),
        node("textBg", (0, -120), (260, 64), [img("btn_red", slice=[30, 0, 30, 0])], [
            label("text", "0", (0, 3), (230, 52), size=36, bold=True, color=WHITE, outline="#A82E25")])])


# -------------------------------------------------------------------------------- earnings, cash

def earning_panel():
    claim = node("notInCoolingGroup", (0, -60), (800, 300), kids=[
        label("line1", "996疯狂加班，立即获得", (0, 110), (800, 60), size=40),
        label("line2", "一小时收益", (0, 50), (800, 56), size=36, color=NAVY_L),
        node("incomeRow", (0, -40), (760, 100), kids=[
            picture("goldIcon", "gold", (-260, 0), (90, 90)),
            label("incomeText", "0", (40, 0), (500, 96), size=64, bold=True, align="left", color=GOLD_S)])])
    rest = node("inCoolingGroup", (0, -60), (800, 300), kids=[
        label("line", "体力恢复中······", (0, 90), (800, 60), size=40),
        label("coolingRemainingText", "00:00:00", (0, 10), (400, 70), size=52, bold=True),
        bar("productSlider", (0, -70), (700, 40), fill="bar_fill_gold")], active=False)
    return panel("earningPanel", (900, 1200), [
        picture("rays", "light_rays", (0, 280), (440, 440), color="#FFE27A"),
        picture("overtime", "earning_worker", (0, 280), (300, 300)),
        node("resttime", (0, 240), (300, 300), [img("earning_worker", color="#8C9BB5")], [
            picture("ghost", "earning_ghost", (-35, 137), (110, 110)),
            picture("zzz", "earning_zzz", (62, 130), (90, 90))], active=False),
        claim, rest,
        node("btn", (0, -430), (380, 120), [img("btn_gold", raycast=True, slice=[60, 0, 60, 0]), button()], [
            picture("adImg", "video_icon", (-120, 4), (64, 64)),
            picture("rocketImg", "accel_rocket", (-120, 4), (70, 70)),
            label("btnText", "领取", (30, 4), (240, 90), size=44, color=WHITE, bold=True, outline="#A86F00")]),
        label("tip", "", (0, -530), (800, 50), size=30, color=NAVY_L)], "收益")


def money_panel():
    return panel("moneyPanel", (860, 960), [
        picture("rays", "light_rays", (0, 170), (420, 420), color="#FFE27A"),
        picture("pic", "item_1", (0, 170), (260, 260)),
        node("amount", (0, -80), (760, 80), [txt("", size=44, bold=True)]),
        pill("btn", "btn_gold", (0, -290), (380, 120), "领取", outline="#A86F00", icon="video_icon")], "每日钞票福利")


# -------------------------------------------------------------------------------- express

def express_panel():
    boxes = node("boxes", (0, 500), (900, 260), kids=[
        picture("box%d" % i, "expressUnlock", (-300 + 300 * (i - 1), 0), (230, 230)) for i in (1, 2, 3)])
    return panel("expressPanel", (1000, 1720), [
        node("bubble", (0, 690), (860, 90), [img("card_item", slice=40)], [
            label("hint", "", (0, 0), (820, 70), size=34, color=NAVY_L)]),
        boxes,
        pill("videoBtn", "btn_gold", (0, 300), (420, 120), "开快递", outline="#A86F00", icon="video_icon"),
        label("doneText", "今天的快递都拆完啦，明天再来", (0, 300), (860, 60), size=36, color=NAVY_L),
        label("collection", "我的收藏", (0, 195), (860, 60), size=44, bold=True),
        scroll((0, -345), (920, 990), (920, 360))], "快递")


def article(name, x):
    return node(name, (x, -10), (240, 260), kids=[
        picture("bg", "expressArticleLock", (0, 20), (170, 170)),
        picture("pic", "express_0", (0, 20), (124, 124)),
        node("badge", (70, 92), (56, 56), [img("grayTip")], [
            label("count", "0", (0, 0), (52, 44), size=28, bold=True, color=WHITE)]),
        label("name", "???", (0, -86), (270, 44), size=32, bold=True),
        label("effect", "", (0, -126), (280, 40), size=28, color=RED)])


def express_item():
    return node("expressItem", None, (920, 360), [img("card_item", slice=40)], [
        label("title", "", (0, 146), (860, 50), size=38, bold=True, color=NAVY_L),
        article("express1", -290), article("express2", 0), article("express3", 290)])


def express_show_window():
    return node("expressShowWindow", anchor="stretch", comps=[img(color="#000000B0", raycast=True)], kids=[
        picture("light", "light_rays", (0, 140), (700, 700), color="#FFE27A"),
        picture("box", "expressUnlock", (0, 140), (360, 360)),
        node("article", (0, 140), (700, 700), active=False, kids=[
            picture("pic", "express_0", (0, 0), (320, 320)),
            label("name", "", (0, -260), (800, 80), size=56, bold=True, color=WHITE, outline=NAVY),
            label("info", "", (0, -340), (800, 64), size=44, bold=True, color="#FFE27A", outline=NAVY)]),
        pill("closeBtn", "btn_green", (0, -520), (360, 120), "收下")])


# -------------------------------------------------------------------------------- hires

def invite_panel():
    return panel("invitePanel", (1000, 1660), [
        node("totals", (0, 660), (900, 90), [img("card_item", slice=40)], [
            label("people", "", (-220, 0), (420, 64), size=38, bold=True),
            label("buff", "", (220, 0), (420, 64), size=38, bold=True, color=GREEN_D)]),
        scroll((0, -90), (920, 1380), (920, 230), spacing=50)], "招聘")


def invite_item():
    return node("inviteItem", None, (920, 230), [img("partTime", slice=40)], [
        picture("pic", "recruit_0", (-360, 0), (170, 170)),
        node("kind", (-175, 70), (150, 52), [img("btn_red", slice=[24, 0, 24, 0])], [
            label("text", "", (0, 3), (130, 40), size=28, bold=True, color=WHITE)]),
        label("name", "", (60, 70), (290, 60), size=36, bold=True, align="left"),
        label("desc", "", (-20, -25), (460, 90), size=34, align="left", color=NAVY_L),
        node("buyBtn", (330, -10), (200, 110), [img("btn_green", raycast=True, slice=[60, 0, 60, 0]), button()], [
            picture("icon", "money", (-55, 4), (52, 52)),
            label("price", "0", (25, 4), (110, 80), size=40, bold=True, color=WHITE, outline=GREEN_D)])])


def main():
    write("NX/dailyTaskPanel", daily_task_panel())
    write("NX/dailyTaskItem", daily_task_item())
    write("NX/signInPanel", sign_in_panel())
    write("flyBox", fly_box())
    write("NX/earningPanel", earning_panel())
    write("moneyPanel", money_panel())
    write("NX/expressPanel", express_panel())
    write("NX/expressItem", express_item())
    write("NX/expressShowWindow", express_show_window())
    write("NX/invitePanel", invite_panel())
    write("NX/inviteItem", invite_item())


if __name__ == "__main__":
    main()
