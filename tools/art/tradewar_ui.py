"""Writes the trade war's UI templates (assets/Prefabs/NX/tradeWar*.json):
python3 tools/art/tradewar_ui.py

Layout only: every text the code sets starts empty or with its fixed Chinese text, which the
template loader translates like any other fixed text."""

from uikit import TRADEWAR, Kit, write
from uikit import button as press

NAVY, NAVY_L, RED, RED_S, GOLD_S, GREEN = "#1E2A44", "#34476E", "#E0463A", "#A82E25", "#A86F00", "#3FA34D"
WHITE = "#FFFFFF"


kit = Kit(TRADEWAR)
node, img, txt, close_btn, ribbon = kit.node, kit.img, kit.txt, kit.close_btn, kit.ribbon


def text(name, pos, box, t="", **kw):
    return node(name, pos, box, [txt(t, **kw)])


def picture(name, pos, size, sprite):
    return node(name, pos, size, [img(sprite)])


def button(name, pos, size, sprite, kids=None, depth=8):
    slice_ = [60, 0, 60, 0] if size[1] >= 110 else [44, 0, 44, 0]
    return node(name, pos, size, [img(sprite, slice_=slice_, raycast=True), press(depth)], kids)


def label_button(name, pos, size, sprite, label, outline=GOLD_S, label_size=44):
    return button(name, pos, size, sprite, [text("text", (0, 4), (size[0] - 40, size[1] - 30), label, size=label_size,
                                                color=WHITE, bold=True, outline=outline)])


def card(size, kids, pos=(0, 0)):
    return kit.card(size, kids, pos)


def dim():
    return node("dim", anchor="stretch", comps=[img(color="#00000099", raycast=True)])


def bar(name, pos, size, fill_sprite, value=0):
    return node(name, pos, size, [img("bar_bg", slice_=[20, 0, 20, 0]), {"type": "Slider", "fill": "fill", "value": value}], [
        node("fill", anchor="stretch", comps=[{"type": "RectMask"}], kids=[
            node("img", (0, 0), size, [img(fill_sprite, slice_=[20, 0, 20, 0])], anchor="left", pivot=[0, 0.5])])])


def hub():
    rows = [node("row%d" % i, (0, 270 - 270 * i), (900, 230)) for i in range(3)]
    return node("tradeWarPanel", anchor="stretch", comps=[img(color="#00000000", raycast=True)], kids=[card((980, 1640), [
        ribbon("商战"),
        close_btn(),
        picture("banner", (0, 555), (900, 281), "trade_banner"),
        node("hint", (0, 420), (860, 72), [img("trade_row", color="#1E2A44CC", slice_=32)], [
            text("hintText", (0, 0), (820, 60), "", size=32, color=WHITE)]),
        node("heartBox", (0, 320), (900, 100), kids=[
            picture("heartIcon", (-390, 0), (96, 96), "trade_heart"),
            bar("heartSlider", (-150, 0), (360, 44), "bar_fill_gold", 1),
            text("heartText", (-150, 2), (300, 44), "10/10", size=32, color=WHITE, bold=True, outline=NAVY),
            label_button("addHeartBtn", (80, 0), (96, 96), "btn_small_green", "+", outline="#2D7F3A", label_size=52),
            text("timeText", (290, 0), (260, 60), "", size=40, color=NAVY, bold=True)]),
        node("needBox", (0, 215), (900, 90), [img("trade_row", color="#F5B70033", slice_=32)], [
            text("needLabel", (-250, 0), (340, 60), "投资门槛", size=40, color=NAVY_L, bold=True),
            picture("goldIcon", (-40, 0), (64, 64), "gold"),
            text("needGoldText", (160, 0), (320, 64), "", size=48, color=RED, bold=True, align="left")]),
        node("content", (0, -290), (900, 800), kids=rows),
    ]), choose(), buy_heart()])


def item():
    return node("tradeWarItem", (0, 0), (900, 230), [img("card_item", slice_=40, raycast=True)], [
        node("logoBg", (-350, 22), (150, 150), [img("trade_row", color="#FFFFFF", slice_=32)], [
            picture("logo", (0, 0), (128, 128), "rank_logo_0")]),
        text("enemyName", (-350, -80), (240, 50), "", size=32, color=NAVY, bold=True),
        text("projectText", (10, 55), (460, 60), "", size=40, color=NAVY, bold=True, align="left"),
        picture("pic1", (-160, -40), (100, 100), "trade_0_1"),
        text("vs", (-75, -40), (60, 50), "VS", size=32, color=RED, bold=True),
        picture("pic2", (10, -40), (100, 100), "trade_0_2"),
        label_button("investBtn", (300, -10), (220, 110), "btn_gold", "投资"),
        node("status", (300, -10), (170, 170), [img("tradeWarS")], active=False),
    ])


def branch(i, x):
    return node("branch%d" % i, (x, -250), (400, 600), [img("card_item", slice_=40)], [
        picture("pic", (0, 140), (240, 240), "trade_0_%d" % i),
        text("name", (0, -20), (360, 60), "", size=40, color=NAVY, bold=True),
        node("stakeRow", (0, -100), (360, 60), kids=[
            picture("goldIcon", (-120, 0), (56, 56), "gold"),
            text("stakeText", (40, 0), (260, 56), "", size=36, color=RED, bold=True, align="left")]),
        label_button("investBtn", (0, -210), (300, 120), "btn_gold", "投资"),
    ])


def choose():
    return node("tradeWarChoosePanel", anchor="stretch", active=False, kids=[dim(), card((960, 1440), [
        close_btn(),
        node("rival", (0, 490), (880, 340), kids=[
            node("logoBg", (-300, 40), (200, 200), [img("trade_row", color="#FFFFFF", slice_=32)], [
                picture("logo", (0, 0), (160, 160), "rank_logo_0")]),
            text("enemyName", (-300, -110), (280, 60), "", size=40, color=NAVY, bold=True),
            text("synopsisLabel", (110, 130), (500, 50), "简介", size=32, color=NAVY_L, bold=True, align="left"),
            text("synopsis", (110, 50), (500, 110), "", size=32, color=NAVY, align="left"),
            text("priceLabel", (110, -40), (500, 50), "净资产", size=32, color=NAVY_L, bold=True, align="left"),
            text("price", (110, -95), (500, 56), "", size=40, color=RED, bold=True, align="left")]),
        node("taunt", (0, 240), (860, 110), [img("trade_row", color="#E0463A22", slice_=32)], [
            text("tauntText", (0, 0), (800, 96), "", size=36, color=RED_S, bold=True)]),
        text("ask", (0, 110), (860, 110), "", size=40, color=NAVY, bold=True),
        branch(1, -220),
        branch(2, 220),
    ])])


def buy_heart():
    return node("tradeWarBuyHeartWindow", anchor="stretch", active=False, kids=[dim(), card((820, 820), [
        ribbon("购买体力"),
        close_btn(),
        picture("heartIcon", (0, 200), (150, 150), "trade_heart"),
        text("countText", (0, 90), (300, 70), "x0", size=52, color=NAVY, bold=True),
        label_button("minusBtn", (-300, -10), (96, 96), "btn_small_green", "-", outline="#2D7F3A", label_size=52),
        bar("countSlider", (0, -10), (440, 44), "bar_fill_green"),
        label_button("plusBtn", (300, -10), (96, 96), "btn_small_green", "+", outline="#2D7F3A", label_size=52),
        node("priceRow", (0, -110), (500, 70), kids=[
            picture("moneyIcon", (-90, 0), (64, 64), "money"),
            text("moneyText", (40, 0), (200, 64), "0", size=44, color=GREEN, bold=True, align="left")]),
        label_button("buyBtn", (0, -270), (360, 120), "btn_gold", "购买"),
    ])])


def side(prefix, x, logo):
    return [
        node(prefix + "Pic", (x, 50), (200, 200), [img("trade_row", color="#FFFFFF", slice_=32)], [
            picture("img", (0, 0), (170, 170), logo)]),
        text(prefix + "Name", (x, -90), (340, 56), "", size=36, color=NAVY, bold=True),
        node(prefix + "Project", (x, -200), (340, 140), kids=[
            picture("pic", (-110, 0), (120, 120), "trade_0_1"),
            text("name", (60, 0), (210, 100), "", size=32, color=NAVY_L, bold=True, align="left")]),
    ]


def news_row(i):
    return node("news%d" % i, (0, -90 * i), (880, 84), [img("trade_row", color="#FFFFFF" if i % 2 else "#FFF9EC",
                                                          slice_=32)], [
        text("newsText", (0, 0), (840, 76), "", size=30, color=NAVY, align="left")])


def pk_item():
    return node("tradeWarPKItem", (0, 0), (880, 84), [img("trade_row", color="#FFF9EC", slice_=32)], [
        text("newsText", (0, 0), (840, 76), "", size=30, color=NAVY, align="left")])


def pk():
    return node("tradeWarPKPanel", anchor="stretch", comps=[img(color="#00000000", raycast=True)], kids=[card((1000, 1780), [
        ribbon("商战"),
        close_btn(),
        node("vsBox", (0, 560), (960, 480), kids=side("player", -260, "avatar_man") + side("rival", 260, "rank_logo_0") + [
            node("vsPic", (-6, 25), (170, 170), [img("trade_vs")], [
                text("vsText", (0, 0), (120, 80), "VS", size=56, color=WHITE, bold=True, outline=RED_S)])]),
        node("race", (0, 210), (900, 220), kids=[
            text("totalCaption", (-160, 70), (560, 56), "", size=36, color=NAVY_L, bold=True, align="left"),
            text("totalText", (300, 70), (260, 64), "", size=48, color=RED, bold=True),
            node("track", (0, -20), (800, 48), [img("bar_bg", color="#3FA34D", slice_=[24, 0, 24, 0])], [
                node("fill", (0, 0), (400, 48), [img("bar_fill_gold", color="#E0463A", slice_=[24, 0, 24, 0])],
                     anchor="left", pivot=[0, 0.5]),
                node("stripeMask", anchor="stretch", comps=[{"type": "RectMask"}], kids=[
                    picture("stripe0", (0, 0), (800, 48), "trade_stripes"),
                    picture("stripe1", (800, 0), (800, 48), "trade_stripes")]),
                picture("fire", (0, 15), (96, 96), "trade_fire")]),
            text("timeCaption", (-130, -95), (300, 56), "剩余时间:", size=36, color=NAVY_L, bold=True, align="right"),
            text("timeText", (150, -95), (220, 56), "", size=40, color=NAVY, bold=True, align="left")]),
        node("report", (0, -230), (920, 640), kids=[
            picture("newsIcon", (-400, 275), (64, 64), "trade_news"),
            text("reportTitle", (-150, 275), (420, 56), "项目报告", size=40, color=NAVY, bold=True, align="left"),
            node("list", (0, 185), (880, 540))]),
        node("adBox", (0, -690), (920, 260), kids=[
            text("adHint", (0, 95), (860, 56), "", size=32, color=NAVY),
            button("videoBtn", (-210, -10), (400, 120), "btn_gold", [
                picture("adImg", (-140, 4), (64, 64), "video_icon"),
                text("adText", (40, 4), (280, 90), "增加收益率", size=40, color=WHITE, bold=True, outline=GOLD_S)]),
            text("adCountText", (-210, -100), (200, 50), "0/3", size=36, color=NAVY, bold=True),
            label_button("lookBtn", (230, -10), (380, 120), "btn_red", "查看结果", outline=RED_S)]),
    ]), end()])


def end():
    return node("tradeWarEnd", anchor="stretch", active=False, kids=[dim(), card((960, 1420), [
        ribbon(""),
        node("mine", (-230, 330), (420, 520), [img("card_item", slice_=40)], [
            picture("pic", (0, 130), (200, 200), "trade_0_1"),
            text("rateText", (0, -40), (380, 60), "", size=36, color=NAVY, bold=True),
            text("goldText", (0, -130), (380, 90), "", size=36, color=NAVY, bold=True)]),
        node("theirs", (230, 330), (420, 520), [img("card_item", slice_=40)], [
            picture("logo", (0, 130), (180, 180), "rank_logo_0"),
            text("rateText", (0, -40), (380, 60), "", size=36, color=NAVY, bold=True),
            text("goldText", (0, -130), (380, 90), "", size=36, color=NAVY, bold=True)]),
        text("newsLabel", (0, 20), (860, 56), "竞争对手动态", size=36, color=NAVY_L, bold=True),
        node("words", (0, -80), (860, 120), [img("trade_row", color="#E0463A22", slice_=32)], [
            text("wordsText", (0, 0), (800, 100), "", size=36, color=RED_S, bold=True)]),
        text("everyText", (0, -210), (860, 56), "每次商战结束后都会获得", size=32, color=NAVY_L),
        node("brickRow", (0, -290), (400, 80), kids=[
            picture("brickIcon", (-60, 0), (80, 80), "brick"),
            text("brickText", (60, 0), (160, 70), "", size=44, color=NAVY, bold=True, align="left")]),
        label_button("claimBtn", (0, -520), (400, 130), "btn_gold", "领取"),
    ])])


def main():
    for name, fn in (("tradeWarPanel", hub), ("tradeWarItem", item), ("tradeWarPKPanel", pk),
                     ("tradeWarPKItem", pk_item)):
        write("NX/" + name, fn())
    print("wrote trade war templates")


if __name__ == "__main__":
    main()
