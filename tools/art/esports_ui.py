"""Writes the UI templates of the e-sports contest and the rich goal (assets/Prefabs/NX):
python3 tools/art/esports_ui.py

Sign-up with its help window, the ranking with its rows and the prize window, the result panel,
and the rich goal panel. Layout for the 1080 x 1920 reference screen; texts the code sets start
empty or with their fixed Chinese text, which the template loader translates."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from daily_prefabs import (NAVY, NAVY_L, WHITE, RED, GREEN_D, node, img, txt, label, picture, pill, panel,  # noqa: E402
                           bar, scroll, write)

BLUE_S = "#2B5C9E"


def grey_cover(text):
    return node("gray", anchor="stretch", comps=[img("btn_grey", raycast=True, slice=[60, 0, 60, 0])], children=[
        label("label", text, (0, 4), (300, 80), size=44, color=WHITE, bold=True, outline="#6B7178")])


def sign_up_panel():
    return panel("eCompetitionSignUpPanel", (980, 1300), [
        picture("banner", "esports_banner", (0, 330), (900, 340)),
        label("desc", "和对手比拼寰宇集团的等级，赢取钞票和金条", (0, 110), (860, 70), size=36, color=NAVY_L),
        node("prizes", (0, -40), (860, 180), [img("card_item", slice=40)], [
            picture("award%d" % i, "esports_award_%d" % i, (-300 + 200 * i, 10), (128, 128)) for i in range(4)]),
        label("infoText", "", (0, -200), (880, 110), size=40, color=RED, bold=True),
        pill("signUpBtn", "btn_gold", (0, -380), (400, 130), "报名", outline="#A86F00"),
        pill("signedUpBtn", "btn_grey", (0, -380), (400, 130), "已报名", outline="#6B7178", active=False),
        pill("helpBtn", "btn_small_green", (380, 540), (96, 96), "?", text_size=52),
    ], "电竞大赛")


def help_window():
    rows = [label("help%d" % i, "", (0, 240 - 150 * i), (760, 140), size=36, color=NAVY, align="left") for i in range(4)]
    return panel("eCompetitionHelpWindow", (880, 1000), rows + [
        pill("okBtn", "btn_green", (0, -390), (320, 120), "知道了"),
    ], "大赛规则")


def ranking_panel():
    return panel("eCompetitionPanel", (980, 1640), [
        label("timeText", "", (0, 700), (900, 60), size=36, color=RED, bold=True),
        scroll((0, -20), (920, 1280), (900, 150), spacing=10),
        pill("myRankBtn", "btn_blue", (-230, -730), (360, 120), "我的排名", outline=BLUE_S),
        pill("rewardBtn", "btn_gold", (230, -730), (360, 120), "查看奖励", outline="#A86F00"),
    ], "电竞大赛")


def ranking_item():
    return node("eCompetitionItem", None, (900, 150), [img("card_item", slice=40)], [
        node("bg", anchor="stretch", comps=[img(color="#D2C2A8")]),
        picture("medal", "medal_0", (-370, 0), (110, 110)),
        label("rankText", "", (-370, 0), (120, 80), size=48, color=NAVY, bold=True),
        picture("head", "avatar_man", (-230, 0), (100, 100)),
        label("nameText", "", (20, 0), (360, 80), size=40, color=NAVY, bold=True, align="left"),
        label("levelText", "", (320, 0), (220, 80), size=40, color=NAVY_L, bold=True, align="right"),
    ])


def reward_window():
    return panel("eCompetitionRewardWindow", (900, 1380), [
        scroll((0, 30), (840, 1040), (820, 150), spacing=12),
        pill("okBtn", "btn_green", (0, -580), (320, 120), "确定"),
    ], "大赛奖励")


def reward_item():
    return node("eCompetitionRewardItem", None, (820, 150), [img("card_item", slice=40)], [
        picture("pic", "esports_award_3", (-330, 0), (110, 110)),
        label("rankText", "", (-130, 0), (260, 80), size=40, color=NAVY, bold=True),
        picture("cashIcon", "money", (60, 0), (64, 64)),
        label("cashText", "", (160, 0), (130, 70), size=40, color=GREEN_D, bold=True, align="left"),
        picture("brickIcon", "brick", (250, 0), (64, 64)),
        label("brickText", "", (345, 0), (120, 70), size=40, color=NAVY, bold=True, align="left"),
    ])


def over_panel():
    return panel("eCompetitionOverPanel", (940, 1200), [
        label("endText", "本届电竞大赛已结束", (0, 440), (800, 70), size=44, color=NAVY, bold=True),
        picture("pic", "esports_award_0", (0, 250), (220, 220)),
        label("rankText", "", (0, 90), (600, 90), size=64, color=RED, bold=True),
        node("cashRow", (-170, -50), (300, 90), children=[
            picture("icon", "money", (-80, 0), (84, 84)),
            label("cashText", "", (60, 0), (180, 80), size=48, color=GREEN_D, bold=True, align="left")]),
        node("brickRow", (170, -50), (300, 90), children=[
            picture("icon", "brick", (-80, 0), (84, 84)),
            label("brickText", "", (60, 0), (180, 80), size=48, color=NAVY, bold=True, align="left")]),
        pill("viewRankBtn", "btn_blue", (-220, -360), (360, 130), "查看排名", outline=BLUE_S),
        pill("claimBtn", "btn_gold", (220, -360), (360, 130), "领取奖励", outline="#A86F00"),
    ], "电竞大赛")


def final_aim_panel():
    claim = pill("claimBtn", "btn_green", (0, -430), (400, 130), "领取", extra=[grey_cover("领取")])
    return panel("finalAimPanel", (960, 1280), [
        label("sloganText", "", (0, 470), (860, 80), size=52, color=RED, bold=True),
        picture("sprite", "aim_0", (0, 250), (300, 300)),
        label("infoText", "", (0, 50), (860, 70), size=40, color=NAVY, bold=True),
        bar("productSlider", (0, -50), (760, 60), kids=[
            label("productText", "", (0, 2), (700, 56), size=36, color=WHITE, bold=True, outline=NAVY)]),
        label("tipText", "", (0, -140), (860, 60), size=32, color=NAVY_L),
        node("reward", (0, -250), (860, 90), children=[
            label("rewardLabel", "奖励", (-250, 0), (160, 70), size=40, color=NAVY_L, bold=True),
            picture("moneyIcon", "money", (-120, 0), (76, 76)),
            label("rewardCountText", "", (0, 0), (160, 70), size=48, color=GREEN_D, bold=True, align="left"),
            label("rewardText", "", (250, 0), (300, 60), size=32, color=NAVY_L)]),
        claim,
        node("doneText", (0, -90), (860, 200), [txt("恭喜！所有首富目标均已达成", size=48, color=RED, bold=True)],
             active=False),
    ], "首富目标")


def main():
    write("NX/eCompetitionSignUpPanel", sign_up_panel())
    write("NX/eCompetitionHelpWindow", help_window())
    write("NX/eCompetitionPanel", ranking_panel())
    write("NX/eCompetitionItem", ranking_item())
    write("NX/eCompetitionRewardWindow", reward_window())
    write("NX/eCompetitionRewardItem", reward_item())
    write("NX/eCompetitionOverPanel", over_panel())
    write("NX/finalAimPanel", final_aim_panel())


if __name__ == "__main__":
    main()
