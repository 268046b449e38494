#!/usr/bin/env python3
"""Writes the desktop windows' templates into assets/Prefabs/NX/: the quit question (Esc on the
main screen) and the settings window. Run from anywhere: python3 tools/art/desktop_ui.py

Layout only: texts set by code start empty, fixed labels are written in Chinese (templates'
texts go through the game's translation)."""

from renown_ui import (CREAM, GOLD, GREEN, NAVY, NAVY_L, RED, WHITE, card, image, label, node, pill, save)


def icon_btn(name, pos, sprite, size=(110, 110)):
    return node(name, pos, size, [image(sprite, raycast=True), {"type": "Button", "pressDepth": 4}])


def quit_panel():
    kids = [icon_btn("settingsBtn", (-330, 150), "icon_settings", (100, 100)),
            label("question", "确定要退出大亨街吗？", (0, 130), (560, 80), 48, NAVY, True),
            label("hint", "进度已自动保存", (0, 50), (700, 56), 34, NAVY_L),
            pill("stayBtn", (-190, -140), "btn_green", (330, 120), "继续玩"),
            pill("quitBtn", (190, -140), "btn_red", (330, 120), "退出", outline="#A82E25")]
    return card("quitPanel", 860, 560, "退出游戏", kids)


def volume_row(name, y, caption):
    bar = node("bar", (40, 0), (400, 40), [image("bar_bg", slice_=[20, 0, 20, 0]),
                                           {"type": "Slider", "fill": "fill", "value": 0}],
               [node("fill", (0, 0), (0, 0), [{"type": "RectMask"}],
                     [node("img", (0, 0), (400, 40), [image("bar_fill_green", slice_=[20, 0, 20, 0])],
                           anchor="left", pivot=(0, 0.5))], anchor="stretch"),
                label("Text", "", (0, 0), (380, 40), 28, WHITE, True, outline=NAVY, wrap=False)])
    return node(name, (0, y), (860, 120), [image("row_bg", CREAM, slice_=40)], [
        label("label", caption, (-300, 0), (220, 64), 40, NAVY, True, "left"),
        pill("minusBtn", (-220 + 40, 0), "btn_small_gold", (90, 84), "-", outline="#A86F00", fsize=48),
        bar,
        pill("plusBtn", (300, 0), "btn_small_gold", (90, 84), "+", outline="#A86F00", fsize=48)])


def choice_row(name, y, caption, options):
    kids = [label("label", caption, (-300, 0), (220, 64), 40, NAVY, True, "left")]
    for i, (nm, cap) in enumerate(options):
        x = -40 + i * 240
        kids.append(node(nm, (x, 0), (220, 90), [image("btn_small_green", raycast=True, slice_=[60, 0, 60, 0]),
                                                 {"type": "Button", "pressDepth": 4}],
                         [node("off", (0, 0), (220, 90), [image("btn_grey", slice_=[60, 0, 60, 0])]),
                          label("Text", cap, (0, 4), (200, 70), 36, WHITE, True, outline=NAVY, wrap=False)]))
    return node(name, (0, y), (860, 120), [image("row_bg", CREAM, slice_=40)], kids)


def settings_panel():
    kids = [volume_row("music", 420, "音乐"),
            volume_row("sound", 280, "音效"),
            node("fullscreen", (0, 140), (860, 120), [image("row_bg", CREAM, slice_=40)], [
                label("label", "全屏", (-300, 0), (220, 64), 40, NAVY, True, "left"),
                node("switch", (200, 0), (160, 86), [image(color="#00000000", raycast=True),
                                                     {"type": "Button", "pressDepth": 4}], [
                    node("off", (0, 0), (160, 86), [image("switch_off")]),
                    node("choose", (0, 0), (160, 86), [image("switch_on")])])]),
            choice_row("language", 0, "语言", (("zh", "中文"), ("en", "English"))),
            choice_row("numbers", -140, "数字", (("units", "单位"), ("scientific", "1.23e45"))),
            label("saveTitle", "存档", (0, -270), (600, 60), 40, RED, True),
            pill("exportBtn", (-210, -380), "btn_blue", (360, 110), "导出存档", outline="#24508F", fsize=40),
            pill("importBtn", (210, -380), "btn_gold", (360, 110), "导入存档", outline="#A86F00", fsize=40),
            label("saveHint", "", (0, -500), (820, 110), 30, NAVY_L)]
    return card("settingsPanel", 960, 1200, "设置", kids)


def main():
    save("NX/quitPanel", quit_panel())
    save("NX/settingsPanel", settings_panel())


if __name__ == "__main__":
    main()
