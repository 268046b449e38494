#!/usr/bin/env python3
"""Writes the UI templates of the renown screens (rich list, contract scene, achievements,
titles, player profile) into assets/Prefabs/. Run from anywhere: python3 tools/art/renown_ui.py

Layout only: texts set by code start empty, fixed labels are written in Chinese (templates'
texts go through the game's translation)."""

from uikit import RENOWN, Kit, button, write

NAVY, NAVY_L, GOLD, GOLD_L, GOLD_S = "#1E2A44", "#34476E", "#F5B700", "#FFE27A", "#C98F00"
RED, RED_S, GREEN, CREAM, CREAM_B, WHITE = "#E0463A", "#A82E25", "#3FA34D", "#FFF4DC", "#E8D3A8", "#FFFFFF"


kit = Kit(RENOWN)
node, image = kit.node, kit.img


def text(t="", size=40, color=NAVY, bold=False, align="center", outline=None, wrap=True, shrink=True, rich=True):
    return kit.txt(t, size, color, bold, align, outline, shrink, wrap, rich)


def label(name, t, pos, size, fsize=40, color=NAVY, bold=False, align="center", outline=None, **kw):
    return node(name, pos, size, [text(t, fsize, color, bold, align, outline, **kw)])


def pill(name, pos, sprite="btn_green", size=(360, 120), caption="", outline="#2D7F3A", fsize=44, extra=None,
         textname="Text"):
    kids = [node(textname, (0, 4), (size[0] - 60, size[1] - 24), [text(caption, fsize, WHITE, True, outline=outline)])]
    return node(name, pos, size, [image(sprite, raycast=True, slice_=[60, 0, 60, 0]), button()],
                kids + (extra or []))


close_btn = kit.close_btn


def ribbon(title=""):
    return kit.ribbon(title, (640, 108), (480, 84))


def card(name, w, h, title, kids, mask_color="#00000000", pos=(0, 0)):
    """A panel: full-screen catcher (the panel manager's mask dims behind it), a cream card with a
    ribbon title and a close button."""
    body = node("card", pos, (w, h), [image(color="#00000000")],
                [{"template": "Prefabs/Ads/card", "name": "bg"}, ribbon(title), close_btn()] + kids)
    return {"name": name, "rect": {"anchor": "stretch"}, "components": [image(color=mask_color, raycast=True)],
            "children": [body]}


def scroll(name, pos, size, content_kids=None, grid=None, contents=None):
    """A vertical scroll view; `contents` names several page containers (only one is scrolled)."""
    def content(nm, active=True):
        comps = []
        if grid:
            comps.append({"type": "GridLayout", "cell": list(grid[0]), "spacing": [0, grid[1]], "columns": 1,
                          "padding": {"top": 10, "left": 0, "bottom": 20, "right": 0}, "fit": True})
        c = node(nm, (0, 0), (size[0], 0), comps or None, content_kids, anchor="top", pivot=(0.5, 1), active=active)
        return c
    kids = [content(n, i == 0) for i, n in enumerate(contents)] if contents else [content("content")]
    first = (contents or ["content"])[0]
    return node(name, pos, size, [{"type": "ScrollView", "content": "viewport/" + first, "viewport": "viewport",
                                   "movement": "elastic"}],
                [node("viewport", (0, 0), (0, 0), [image(color="#00000000", raycast=True), {"type": "RectMask"}], kids,
                      anchor="stretch")])


save = write


# ------------------------------------------------------------------------------------ rich list

def billboard_panel():
    heads = [label("headRank", "排名", (-390, 0), (150, 56), 34, NAVY_L, True),
             label("headName", "名称", (-90, 0), (300, 56), 34, NAVY_L, True),
             label("headWorth", "净资产", (290, 0), (300, 56), 34, NAVY_L, True)]
    me = node("me", (0, -752), (940, 170), [image("row_bg", GOLD_L, slice_=40)], [
        label("myRankLabel", "我的排名", (-340, 44), (240, 50), 32, NAVY_L, True),
        label("rankText", "", (-340, -16), (240, 70), 52, RED, True),
        node("head", (-150, 0), (130, 130), [image("avatar_man")]),
        label("nameText", "", (110, 34), (360, 56), 40, NAVY, True, "left", wrap=False),
        label("goldText", "", (110, -30), (360, 56), 36, GOLD_S, True, "left", wrap=False)])
    kids = [node("heads", (0, 690), (940, 60), None, heads),
            scroll("scrollView", (0, -5), (960, 1300)),
            me]
    return card("billboardPanel", 1000, 1780, "首富排行榜", kids)


def rank_item():
    drop = node("drop", (0, 0), (940, 440), [image("row_bg", "#FFF4DC", slice_=40, raycast=True)], [
        node("banner", (0, 96), (900, 225), [image("rank_banner_0")]),
        node("build", (-300, -110), (220, 220), [image("rank_build_0")]),
        label("desc", "", (110, -60), (560, 120), 32, NAVY, False, "left"),
        label("priceLabel", "价格", (-60, -170), (130, 56), 34, NAVY_L, True, "left"),
        label("price", "", (60, -170), (200, 56), 36, GOLD_S, True, "left", wrap=False),
        pill("buyBtn", (300, -165), "btn_green", (240, 96), "收购", fsize=40, extra=[
            node("gray", (0, 0), (240, 96), [image("btn_grey", slice_=[60, 0, 60, 0], raycast=True)],
                 [label("Text", "收购", (0, 4), (180, 72), 40, WHITE, True, outline="#6B7075")]),
            node("red", (108, 36), (36, 36), [image("dot_red")], active=False)])],
        anchor="bottom", pivot=(0.5, 1), active=False)
    row = {"name": "rankItem", "rect": {"anchor": "top", "pivot": [0.5, 1], "size": [940, 150]},
           "components": [image(color="#00000000", raycast=True)],
           "children": [
               node("bg", (0, 0), (940, 140), [image("row_bg", "#D1C2A5", slice_=40)]),
               node("medal", (-400, 0), (96, 96), [image("medal_0")]),
               label("rank", "", (-400, -2), (110, 80), 44, NAVY, True, outline=WHITE),
               node("logo", (-280, 0), (116, 116), [image("row_bg", WHITE, slice_=40)],
                    [node("logo", (0, 0), (128, 128), [image("rank_logo_0")], scale=(0.8, 0.8))]),
               label("name", "", (-40, 0), (330, 70), 38, NAVY, True, "left", wrap=False),
               label("goldText", "", (250, 0), (240, 70), 36, GOLD_S, True, "right", wrap=False),
               node("dropBtn", (420, 0), (88, 88), [image(color="#00000000", raycast=True),
                                                    {"type": "Button", "pressDepth": 4}],
                    [node("arrow", (0, 0), (64, 64), [image("arrow_drop")])]),
               node("red", (448, 40), (36, 36), [image("dot_red")], active=False),
               node("seal", (250, 0), (140, 140), [image("seal_bought")], active=False),
               drop]}
    return row


def buy_success_panel():
    kids = [label("heading", "人物专访：", (-250, 420), (360, 60), 44, NAVY, True, "left"),
            label("playerName", "", (130, 420), (380, 60), 44, RED, True, "left", wrap=False),
            node("light", (0, 140), (560, 560), [image("light_rays", GOLD_L)]),
            node("build", (0, 140), (320, 320), [image("rank_build_0")]),
            label("line", "", (0, -170), (800, 160), 44, NAVY, True, rich=True),
            pill("okBtn", (0, -380), "btn_gold", caption="确定", outline="#A86F00")]
    return card("buySuccessPanel", 900, 1020, "收购成功", kids)


def billboard_msg_panel():
    money = node("money", (-170, -250), (300, 100), None, [
        node("icon", (-90, 0), (96, 96), [image("money")]),
        label("Text", "", (50, 0), (170, 80), 48, GREEN, True, "left")])
    brick = node("brick", (170, -250), (300, 100), None, [
        node("icon", (-90, 0), (96, 96), [image("brick")]),
        label("Text", "", (50, 0), (170, 80), 48, "#C4661A", True, "left")])
    kids = [node("speaker", (-270, 230), (240, 343), [image("loading_figure", preserve=True)]),
            label("speakerName", "多金先生", (-270, 30), (260, 56), 36, NAVY_L, True),
            node("bubble", (150, 250), (520, 300), [image("bubble", slice_=40)],
                 [label("dialog", "你这样下去，早晚要发财的。你太厉害了", (14, 0), (440, 240), 38, NAVY, False)]),
            label("rankText", "", (0, -90), (800, 160), 44, NAVY, True),
            money, brick,
            pill("confirmBtn", (0, -410), "btn_gold", caption="领取", outline="#A86F00")]
    return card("billboardMsgPanel", 900, 1080, "恭喜你", kids)


def contract_panel():
    return {"name": "contractPanel", "rect": {"anchor": "stretch"},
            "components": [image(color="#00000066", raycast=True), {"type": "CanvasGroup", "alpha": 1}],
            "children": [
                node("paper", (0, -40), (624, 804), [image("contract_paper")], [
                    label("heading", "收购合同", (0, 300), (440, 70), 48, NAVY, True),
                    label("partyA", "甲方", (-170, -268), (180, 50), 32, NAVY_L, True),
                    label("partyB", "乙方", (170, -268), (180, 50), 32, NAVY_L, True),
                    node("success", (150, -230), (260, 260), [image("contract_stamp")], active=False)]),
                node("seal", (150, 520), (220, 220), [image("contract_seal")])]}


# --------------------------------------------------------------------------------- achievements

def achievement_panel():
    toggles = []
    for i, ch in enumerate("功名成就"):
        toggles.append(node("btn_%d" % (i + 1), (-330 + i * 220, 0), (200, 96),
                            [image("btn_grey", raycast=True, slice_=[60, 0, 60, 0]),
                             {"type": "Toggle", "graphic": "on", "on": i == 0, "group": True}],
                            [node("on", (0, 0), (200, 96), [image("btn_small_gold", slice_=[60, 0, 60, 0])]),
                             label("Text", ch, (0, 4), (140, 72), 48, WHITE, True, outline=NAVY_L)]))
    kids = [node("pages", (0, 700), (900, 100), [{"type": "ToggleGroup"}], toggles),
            scroll("scrollView", (0, -90), (960, 1500), grid=((940, 230), 16),
                   contents=["content_1", "content_2", "content_3", "content_4"])]
    return card("achievementPanel", 1000, 1780, "成就", kids)


def achievement_item():
    return {"name": "achievementItem", "rect": {"size": [940, 230]},
            "components": [image("card_item", slice_=40)],
            "children": [
                node("icon", (-370, 10), (128, 128), [image("achieve_company")]),
                node("lock", (-330, -30), (64, 64), [image("lock_small")]),
                label("name", "", (-20, 72), (520, 56), 42, NAVY, True, "left", wrap=False),
                node("condition", (-20, 18), (520, 50), None,
                     [label("Text", "", (0, 0), (520, 50), 32, NAVY_L, False, "left", wrap=False)]),
                node("reward", (-20, -34), (520, 50), None,
                     [label("Text", "", (0, 0), (520, 50), 32, GREEN, True, "left", wrap=False)]),
                node("slider", (20, -86), (600, 40), [image("bar_bg", slice_=[20, 0, 20, 0]),
                                                      {"type": "Slider", "fill": "fill", "value": 0}],
                     [node("fill", (0, 0), (0, 0), [{"type": "RectMask"}],
                           [node("img", (0, 0), (600, 40), [image("bar_fill_green", slice_=[20, 0, 20, 0])],
                                 anchor="left", pivot=(0, 0.5))], anchor="stretch"),
                      label("Text", "", (0, 0), (560, 40), 28, WHITE, True, outline=NAVY)]),
                node("new", (390, 76), (120, 56), [image("new_tag")],
                     [label("Text", "新", (-6, 2), (90, 48), 32, WHITE, True)], active=False)]}


# ------------------------------------------------------------------------------------- titles

def title_panel():
    heads = [label("headName", "称号", (-220, 0), (360, 56), 36, NAVY_L, True),
             label("headIncome", "累计收入", (250, 0), (360, 56), 36, NAVY_L, True)]
    kids = [node("heads", (0, 690), (940, 60), None, heads),
            scroll("scrollView", (0, -60), (960, 1500), grid=((920, 120), 10))]
    return card("titlePanel", 1000, 1780, "称号", kids)


def title_item():
    return {"name": "titleItem", "rect": {"size": [920, 120]},
            "components": [image("row_bg", CREAM, slice_=40)],
            "children": [
                node("chooseImg", (-410, 0), (64, 64), [image("tick")], active=False),
                node("unChooseImg", (-410, 0), (64, 64), [image("tickbox")]),
                label("rightText", "", (-170, 0), (380, 70), 40, NAVY, True, "left", wrap=False),
                label("leftText", "", (250, 0), (380, 70), 38, GOLD_S, True, "right", wrap=False)]}


def title_window():
    kids = [label("line", "身价突破", (0, 400), (600, 60), 40, NAVY_L, True),
            label("number", "", (0, 330), (700, 70), 56, RED, True),
            node("crown", (0, 130), (280, 280), [image("title_crown")]),
            label("name", "", (0, -50), (760, 60), 40, NAVY, True, wrap=False),
            label("center", "", (0, -120), (800, 70), 44, NAVY, True),
            label("sponsor", "Quorvex提供特别奖金", (0, -200), (760, 50), 32, NAVY_L),
            node("rewardBox", (0, -275), (600, 90), [image("row_bg", GOLD_L, slice_=40)], [
                node("icon", (-220, 0), (80, 80), [image("gold")]),
                label("reward", "", (40, 0), (440, 76), 48, GOLD_S, True)]),
            pill("videoBtn", (0, -420), "btn_gold", caption="领取", outline="#A86F00",
                 extra=[node("adImg", (-120, 4), (64, 64), [image("video_icon")])])]
    return card("titleWindow", 900, 1080, "好消息", kids)


# ------------------------------------------------------------------------------------ profile

def player_info_panel():
    switches = []
    for i, (nm, sprite, cap) in enumerate((("music", "sw_music", "音乐"), ("effect", "sw_sound", "音效"),
                                           ("vibrate", "sw_vibrate", "震动"))):
        switches.append(node(nm, (-300 + i * 300, 0), (260, 300),
                             [image(color="#00000000", raycast=True), {"type": "Button", "pressDepth": 4}], [
            node("icon", (0, 80), (120, 120), [image(sprite)]),
            label("label", cap, (0, -10), (240, 56), 38, NAVY, True),
            node("off", (0, -90), (160, 86), [image("switch_off")]),
            node("choose", (0, -90), (160, 86), [image("switch_on")])]))
    rows = [label("headItem", "项目", (-220, 300), (380, 56), 36, NAVY_L, True),
            label("headValue", "资产", (220, 300), (380, 56), 36, NAVY_L, True)]
    for i in range(1, 7):
        y = 230 - (i - 1) * 90
        rows.append(node("row_%d" % i, (0, y), (860, 80), [image("row_bg", CREAM if i % 2 else "#F6E7C8", slice_=40)]))
        rows.append(label("rightText_%d" % i, "", (-220, y), (380, 64), 36, NAVY, False))
        rows.append(label("leftText_%d" % i, "", (220, y), (380, 64), 36, NAVY, True, wrap=False))
    kids = [node("avatarBox", (-300, 620), (220, 220), [image(color="#00000000")], [
                node("avatar", (0, 0), (200, 200), [image("avatar_man")]),
                pill("avatarBtn", (0, -150), "btn_small_green", (200, 84), "替换", fsize=36)]),
            label("name", "", (120, 660), (480, 80), 52, NAVY, True, "left", wrap=False, rich=False),
            pill("nameBtn", (120, 530), "btn_small_gold", (200, 84), "修改", outline="#A86F00", fsize=36),
            node("settingsBtn", (400, 580), (100, 100), [image("icon_settings", raycast=True),
                                                         {"type": "Button", "pressDepth": 4}]),
            node("switches", (0, 250), (900, 300), None, switches),
            node("report", (0, -400), (900, 760), [image("row_bg", WHITE, slice_=40)],
                 [label("title", "公司报表", (0, 340), (600, 64), 44, RED, True)] + rows)]
    return card("playerInfoPanel", 1000, 1780, "个人", kids)


def change_name_window():
    field = node("name", (-40, 60), (560, 110), [image("row_bg", WHITE, slice_=40, raycast=True),
                                                  {"type": "Button", "pressDepth": 0},
                                                  {"type": "InputField", "label": "Text", "placeholder": "输入名字",
                                                   "limit": 40}],
                 [label("Text", "", (0, 0), (500, 90), 44, NAVY, True, "left", wrap=False, rich=False)])
    kids = [label("hint", "最多12个字", (0, 170), (600, 50), 32, NAVY_L),
            field,
            node("diceBtn", (300, 60), (110, 110), [image("dice", raycast=True), {"type": "Button", "pressDepth": 4}]),
            pill("confirmBtn", (0, -160), "btn_gold", caption="确定", outline="#A86F00")]
    return card("changeNameWindow", 860, 640, "修改名字", kids)


def change_avatar_window():
    def pick(nm, x, sprite):
        return node(nm, (x, 40), (240, 240), [image("row_bg", WHITE, slice_=40, raycast=True),
                                             {"type": "Button", "pressDepth": 4}], [
            node("pic", (0, 0), (200, 200), [image(sprite)]),
            node("choose", (90, -90), (64, 64), [image("tick")], active=False)])
    kids = [pick("man", -170, "avatar_man"), pick("woman", 170, "avatar_woman"),
            pill("confirmBtn", (0, -220), "btn_gold", caption="确定", outline="#A86F00")]
    return card("changeAvatarWindow", 860, 720, "更换头像", kids)


def main():
    save("billboardPanel", billboard_panel())
    save("rankItem", rank_item())
    save("buySuccessPanel", buy_success_panel())
    save("billboardMsgPanel", billboard_msg_panel())
    save("contractPanel", contract_panel())
    save("achievementPanel", achievement_panel())
    save("achievementItem", achievement_item())
    save("NX/titlePanel", title_panel())
    save("NX/titleItem", title_item())
    save("NX/titleWindow", title_window())
    save("NX/playerInfoPanel", player_info_panel())
    save("NX/changeNameWindow", change_name_window())
    save("NX/changeAvatarWindow", change_avatar_window())


if __name__ == "__main__":
    main()
