"""Pictures of the daily screens: tasks, sign-in, earnings, deliveries, hires."""

from parts import *  # noqa: F401,F403
from picto import *  # noqa: F401,F403
import icons


def closed_box(s):
    """A delivery box, taped shut, with a red bow: 256 px."""
    s.shadow(128, 238, 100, 12)
    s.poly([(28, 92), (128, 52), (228, 92), (128, 132)], "#E9B872")
    s.poly([(28, 92), (128, 132), (128, 232), (28, 192)], "#D49A52")
    s.poly([(128, 132), (228, 92), (228, 192), (128, 232)], "#B97E3A")
    s.poly([(66, 77), (166, 117), (166, 140), (66, 100)], "#F5D7A0", opacity=0.9)
    s.poly([(166, 117), (190, 107), (190, 207), (166, 217)], RED_S)
    s.poly([(66, 77), (90, 67), (190, 107), (166, 117)], RED)
    s.poly([(44, 140), (64, 148), (64, 186), (44, 178)], WHITE, opacity=0.45)
    s.path("M128 70C98 30 70 40 84 62C90 72 110 72 128 70Z", RED)
    s.path("M128 70C158 30 186 40 172 62C166 72 146 72 128 70Z", RED)
    s.circle(128, 70, 11, RED_S)


def open_box(s):
    """The same box opened and empty: flaps out, a glow inside."""
    s.shadow(128, 238, 100, 12)
    s.poly([(28, 112), (128, 152), (128, 232), (28, 192)], "#D49A52")
    s.poly([(128, 152), (228, 112), (228, 192), (128, 232)], "#B97E3A")
    s.poly([(28, 112), (128, 72), (228, 112), (128, 152)], "#7A4A27")
    s.poly([(28, 112), (4, 70), (104, 30), (128, 72)], "#E9B872")
    s.poly([(228, 112), (252, 70), (152, 30), (128, 72)], "#F5D7A0")
    s.ellipse(128, 112, 70, 26, GOLD_L, opacity=0.55)
    for x, y, r in ((96, 86, 7), (150, 78, 5), (176, 100, 6)):
        s.circle(x, y, r, WHITE, opacity=0.8)


def article_card(col, rim, shine):
    def draw(s):
        s.rect(6, 12, 188, 188, dark(rim, 0.2), rx=28)
        s.rect(6, 6, 188, 188, rim, rx=28)
        s.rect(16, 16, 168, 168, col, rx=22)
        s.path("M16 60Q16 16 60 16H140Q90 30 16 60Z", shine, opacity=0.5)
    return draw


def tip(col, dk):
    def draw(s):
        s.circle(28, 30, 26, dark(dk, 0.1))
        s.circle(28, 28, 26, WHITE)
        s.circle(28, 28, 21, col)
        s.path("M12 22A18 18 0 0 1 44 22Q28 14 12 22Z", WHITE, opacity=0.35)
    return draw


def row_bg(col, rim, stripe):
    def draw(s):
        s.rect(4, 10, 952, 226, dark(rim, 0.25), rx=32)
        s.rect(4, 4, 952, 226, rim, rx=32)
        s.rect(12, 12, 936, 210, col, rx=26)
        s.rect(12, 12, 20, 210, stripe, rx=10)
        for x in range(600, 940, 60):
            s.circle(x, 40, 10, WHITE, opacity=0.25)
    return draw


def all_done(s):
    """A round approval stamp with a tick: every task of the day claimed."""
    s.circle(100, 104, 92, RED_S, opacity=0.35)
    s.circle(100, 100, 92, "none", stroke=RED, stroke_width=10)
    s.circle(100, 100, 74, "none", stroke=RED, stroke_width=5)
    for i in range(12):
        a = math.radians(i * 30)
        s.circle(100 + 83 * math.cos(a), 100 + 83 * math.sin(a), 3, RED)
    put(s, 40, 40, 120, check_mark, RED, RED_S)


def noon(s):
    s.circle(64, 64, 60, "#FFE9A0")
    for i in range(8):
        a = math.radians(i * 45)
        s.line(64 + 38 * math.cos(a), 64 + 38 * math.sin(a), 64 + 54 * math.cos(a), 64 + 54 * math.sin(a),
               ORANGE, width=8)
    s.circle(64, 64, 30, ORANGE)
    s.circle(64, 64, 26, GOLD)
    s.circle(56, 56, 8, GOLD_L)


def night(s):
    s.circle(64, 64, 60, NAVY_L)
    moon(s, 60, 66, 38, GOLD_L)
    for x, y, r in ((92, 30, 6), (100, 64, 4), (34, 28, 4), (88, 98, 3)):
        s.poly(star_pts(x, y, r * 1.6, r * 0.6), WHITE)


def worker(s):
    """Working late: a worker at a desk under a lamp, 200 px."""
    s.shadow(100, 190, 80, 8)
    s.rect(20, 120, 160, 16, BROWN, rx=6)
    s.rect(30, 136, 12, 50, BROWN_S)
    s.rect(158, 136, 12, 50, BROWN_S)
    person(s, 100, 150, 110, shirt=BLUE, pants=NAVY)
    s.rect(54, 92, 64, 34, NAVY_L, rx=6)
    s.rect(58, 96, 56, 26, SKY, rx=4)
    s.rect(126, 110, 30, 10, WHITE, rx=2)
    s.line(160, 120, 160, 56, NAVY, width=5)
    s.path("M140 60L180 60L170 40H150Z", GOLD)
    s.path("M140 60L180 60L196 120L124 120Z", GOLD_L, opacity=0.25)
    for x, y in ((40, 40), (60, 20), (28, 70)):
        s.path("M%d %dq6 -10 0 -20q-6 -10 0 -20" % (x, y + 40), "none", stroke=GREY, stroke_width=4, opacity=0.7)


def ghost(s):
    """A sleepy worker's spirit floating up while the team rests, 128 px."""
    s.path("M24 60Q24 14 64 14Q104 14 104 60V116L90 104L77 116L64 104L51 116L38 104L24 116Z", WHITE)
    s.path("M24 60Q24 14 64 14Q40 30 38 104L24 116Z", STONE, opacity=0.5)
    s.stroke_path("M42 56Q50 62 58 56", NAVY, width=5)
    s.stroke_path("M70 56Q78 62 86 56", NAVY, width=5)
    s.ellipse(64, 80, 8, 6, PINK_S)
    s.ellipse(38, 70, 7, 4, PINK, opacity=0.7)
    s.ellipse(90, 70, 7, 4, PINK, opacity=0.7)


def zzz(s):
    for x, y, size in ((6, 84, 34), (52, 52, 26), (90, 24, 20)):
        d = "M%d %dH%dL%d %dH%d" % (x, y, x + size, x, y + size, x + size)
        s.stroke_path(d, NAVY_L, width=max(6, size // 5), join="miter", cap="square")


def cash_button(s):
    icons.badge(s, GREEN)
    put(s, 18, 20, 92, money_icon)


def make(w):
    def save(name, fn, purpose, wd=128, ht=None):
        s = Svg(wd, ht or wd)
        fn(s)
        w.save("Sprite", name, s, purpose)

    save("express_10", icons.on_glow(ingot), "express article: gold bar")
    save("express_11", icons.on_glow(crown), "express article: gold crown")
    save("expressUnlock", closed_box, "express: a box still to open", 256)
    save("expressLock", open_box, "express: an opened box", 256)
    save("expressArticleLock", article_card(STONE, "#B5AEA3", WHITE), "express: article not yet received", 200)
    save("expressArticleUnlock", article_card(CREAM, GOLD, WHITE), "express: article received", 200)
    save("grayTip", tip(GREY, GREY), "express: counter badge, none received", 56)
    save("redTip", tip(RED, RED_S), "express: counter badge", 56)
    save("partTime", row_bg("#EAF6FF", SKY, BLUE), "hire row: part-time", 960, 240)
    save("fullTime", row_bg("#FFF6D6", GOLD, ORANGE), "hire row: full-time", 960, 240)
    save("task_alldone", all_done, "daily tasks: every task claimed", 200)
    save("signin_noon", noon, "sign-in: noon reward")
    save("signin_night", night, "sign-in: evening reward")
    save("earning_worker", worker, "hourly earnings: working overtime", 200)
    save("earning_ghost", ghost, "hourly earnings: resting")
    save("earning_zzz", zzz, "hourly earnings: asleep")
    save("cash_btn", cash_button, "main screen: the daily cash gift")
