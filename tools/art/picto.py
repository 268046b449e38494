"""More 128-grid pictograms for the icon sets."""

from parts import *  # noqa: F401,F403


def houses(s):
    for x, h, c, r in ((14, 52, "#FFE3C2", RED), (76, 56, "#DDF0FF", BLUE_S), (44, 70, CREAM, ORANGE)):
        s.rect(x, 110 - h, 38, h, c)
        s.poly([(x - 6, 112 - h), (x + 19, 86 - h), (x + 44, 112 - h)], r)
        s.rect(x + 13, 92, 12, 18, BROWN, rx=2)
        s.rect(x + 8, 118 - h, 10, 10, "#BFE6FF", rx=2)
        s.rect(x + 22, 118 - h, 10, 10, GOLD_L, rx=2)
    s.rect(6, 108, 116, 10, "#7FB867", rx=5)


def glasses(s):
    for sx, rot in ((-1, -16), (1, 16)):
        cx = 64 + sx * 22
        s.begin("rotate(%d %d 64)" % (rot, cx))
        s.path("M%d 20H%dQ%d 62 %d 66Q%d 62 %d 20Z" % (cx - 18, cx + 18, cx + 18, cx, cx - 18, cx - 18), "#B7DDF2")
        s.path("M%d 34H%dQ%d 60 %d 62Q%d 60 %d 34Z" % (cx - 15, cx + 15, cx + 14, cx, cx - 14, cx - 15), GOLD)
        s.rect(cx - 3, 64, 6, 34, "#B7DDF2")
        s.rect(cx - 16, 96, 32, 8, "#B7DDF2", rx=4)
        s.circle(cx - 5, 44, 3, WHITE)
        s.circle(cx + 4, 52, 2, WHITE)
        s.end()
    put(s, 48, 0, 32, sparkle_pic)


def swords(s):
    for sx in (1, -1):
        s.begin("translate(64 0) scale(%d 1) translate(-64 0)" % sx)
        s.begin("rotate(45 64 64)")
        s.rect(58, 6, 12, 76, "#E4E8EC")
        s.poly([(58, 6), (64, -4), (70, 6)], "#E4E8EC")
        s.rect(64, 6, 6, 76, "#C9CED4")
        s.rect(46, 80, 36, 8, GOLD_S, rx=4)
        s.rect(59, 88, 10, 22, BROWN, rx=3)
        s.circle(64, 114, 6, GOLD)
        s.end()
        s.end()
    coin(s, 64, 70, 26)


def gamepad(s):
    s.path("M30 40H98Q122 40 122 74Q122 106 104 106Q94 106 86 92H42Q34 106 24 106Q6 106 6 74Q6 40 30 40Z", NAVY_L)
    s.path("M30 40H98Q122 40 122 70H6Q6 40 30 40Z", light(NAVY_L, 0.15))
    s.rect(26, 62, 28, 10, WHITE, rx=3)
    s.rect(35, 53, 10, 28, WHITE, rx=3)
    for x, y, c in ((92, 56, RED), (104, 68, GOLD), (80, 68, GREEN), (92, 80, BLUE)):
        s.circle(x, y, 6, c)


def parcel(s):
    for y, l in ((50, 22), (64, 30), (78, 18)):
        s.rect(2, y, l, 6, WHITE, rx=3, opacity=0.9)
    s.poly([(34, 42), (72, 24), (120, 40), (82, 58)], "#E9B872")
    s.poly([(34, 42), (82, 58), (82, 112), (34, 94)], "#D49A52")
    s.poly([(82, 58), (120, 40), (120, 94), (82, 112)], "#B97E3A")
    s.poly([(52, 34), (98, 50), (98, 62), (52, 46)], "#F5D7A0", opacity=0.8)
    s.poly([(48, 50), (60, 54), (60, 72), (48, 68)], WHITE, opacity=0.5)


def podium(s):
    for x, h, c in ((8, 40, "#C9D1DB"), (44, 60, GOLD), (80, 30, "#D98B4A")):
        s.rect(x, 116 - h, 40, h, dark(c, 0.15))
        s.rect(x, 116 - h, 40, 10, c)
        s.rect(x, 116 - h, 34, h, c)
    put(s, 44, 12, 40, crown)


def clipboard(s):
    s.rect(22, 16, 84, 104, BROWN_S, rx=10)
    s.rect(22, 12, 84, 104, BROWN, rx=10)
    s.rect(30, 22, 68, 88, WHITE, rx=6)
    s.rect(46, 6, 36, 16, NAVY_L, rx=6)
    for k in range(3):
        y = 40 + k * 24
        s.rect(38, y - 8, 14, 14, GREEN if k < 2 else CREAM_B, rx=3)
        if k < 2:
            s.stroke_path("M40 %dl4 4l6 -8" % (y - 1), WHITE, width=3)
        s.rect(58, y - 4, 32, 6, STONE, rx=3)


def calendar(s, mark=True):
    s.rect(14, 24, 100, 94, "#C9CED4", rx=14)
    s.rect(14, 20, 100, 94, WHITE, rx=14)
    s.path(rrect(14, 20, 100, 30, 14), RED)
    s.rect(14, 40, 100, 10, RED)
    for x in (38, 90):
        s.rect(x - 5, 10, 10, 22, NAVY_L, rx=5)
    for r in range(3):
        for c in range(4):
            s.rect(26 + c * 21, 58 + r * 17, 14, 11, STONE, rx=3)
    if mark:
        s.circle(84, 92, 24, GREEN)
        s.stroke_path("M72 92l8 8l14 -16", WHITE, width=7)


def invite(s):
    s.circle(54, 44, 24, SKIN)
    s.path("M30 36Q30 16 54 16Q78 16 78 36Q66 28 54 30Q40 30 30 36Z", "#3A2418")
    s.path("M12 116Q14 74 54 72Q94 74 96 116Z", BLUE)
    s.path("M46 74L54 92L62 74Z", WHITE)
    s.circle(98, 90, 22, GREEN)
    s.rect(94, 76, 8, 28, WHITE, rx=3)
    s.rect(84, 86, 28, 8, WHITE, rx=3)


def chart(s):
    s.rect(10, 112, 108, 8, NAVY_L, rx=4)
    for x, h, c in ((18, 30, BLUE), (44, 50, TEAL), (70, 70, GREEN)):
        s.rect(x, 112 - h, 20, h, c, rx=3)
        s.rect(x, 112 - h, 7, h, WHITE, opacity=0.25, rx=3)
    s.stroke_path("M16 70L44 50L64 60L100 24", RED, width=8)
    s.poly([(86, 20), (108, 14), (104, 38)], RED)
    coin(s, 100, 84, 18)


def dots(s):
    for k, c in enumerate((RED, GOLD, GREEN, BLUE)):
        x, y = 24 + (k % 2) * 46, 24 + (k // 2) * 46
        s.rect(x, y + 4, 36, 36, dark(c, 0.25), rx=10)
        s.rect(x, y, 36, 36, c, rx=10)
        s.rect(x + 6, y + 6, 14, 8, WHITE, rx=4, opacity=0.4)


def storefront(s):
    s.rect(20, 50, 88, 66, CREAM)
    s.rect(30, 64, 40, 30, "#BFE6FF")
    door(s, 78, 116, 22, 44, BROWN)
    awning(s, 12, 34, 104, 24, RED, WHITE, 6)
    s.rect(12, 30, 104, 8, RED_S, rx=4)
    s.rect(10, 112, 108, 8, STONE_S, rx=4)


def cart(s):
    s.stroke_path("M8 24H24L36 86H100", NAVY_L, width=8)
    s.path("M26 36H114L104 74H34Z", GOLD)
    s.path("M26 36H114L111 48H28Z", GOLD_L)
    for x in (44, 62, 80, 98):
        s.line(x, 40, x - 2, 72, GOLD_S, width=3)
    s.circle(44, 104, 10, NAVY)
    s.circle(94, 104, 10, NAVY)
    s.circle(44, 104, 4, STONE)
    s.circle(94, 104, 4, STONE)


def tap(s):
    for r, op in ((30, 0.35), (46, 0.18)):
        s.circle(42, 34, r, GOLD_L, opacity=op)
    put(s, 12, 24, 104, hand)


def coins_pile(s):
    s.shadow(64, 118, 54, 8)
    coin_stack(s, 40, 106, 24, 4)
    coin_stack(s, 86, 106, 24, 6)
    coin(s, 60, 98, 20)


def watch(s):
    s.rect(46, 4, 36, 36, "#8A4F24", rx=6)
    s.rect(46, 88, 36, 36, "#8A4F24", rx=6)
    s.circle(64, 66, 40, GOLD_S)
    s.circle(64, 64, 40, GOLD)
    clock(s, 64, 64, 32, WHITE, GOLD_L, NAVY, -50, 60)
    s.rect(102, 58, 10, 12, GOLD_S, rx=3)


def pen(s):
    s.begin("rotate(40 64 64)")
    s.rect(54, 4, 20, 84, NAVY, rx=8)
    s.rect(54, 4, 7, 84, NAVY_L, rx=4)
    s.rect(52, 26, 24, 6, GOLD)
    s.rect(70, 8, 5, 40, GOLD, rx=2)
    s.poly([(54, 88), (74, 88), (64, 120)], GOLD)
    s.line(64, 96, 64, 110, GOLD_S, width=3)
    s.end()


def tea_set(s):
    s.shadow(64, 116, 56, 6)
    s.ellipse(64, 106, 58, 10, "#E4E8EC")
    s.path("M30 50Q30 100 56 100H72Q98 100 98 50Z", WHITE)
    s.path("M30 50Q32 40 64 40Q96 40 98 50Z", "#E4E8EC")
    s.rect(58, 30, 12, 12, TEAL, rx=6)
    s.stroke_path("M96 58Q118 58 112 78Q106 90 92 88", WHITE, width=7)
    s.path("M32 62Q18 52 10 40L18 38Q24 50 34 56Z", WHITE)
    s.rect(32, 64, 64, 10, TEAL)
    s.path("M100 92H122Q120 108 111 108Q102 108 100 92Z", WHITE)
    s.rect(100, 94, 22, 4, TEAL)


def painting(s):
    s.rect(8, 18, 112, 92, GOLD_S, rx=6)
    s.rect(12, 14, 104, 92, GOLD, rx=6)
    s.rect(22, 24, 84, 72, SKY_L)
    s.poly([(22, 96), (50, 56), (70, 80), (84, 64), (106, 96)], GREEN)
    s.poly([(50, 56), (58, 68), (44, 66)], WHITE)
    s.circle(88, 42, 9, GOLD_L)


def vase(s):
    s.shadow(64, 118, 32, 6)
    s.path("M48 10H80V22Q80 30 88 38Q110 58 100 90Q94 114 64 116Q34 114 28 90Q18 58 40 38Q48 30 48 22Z", BLUE)
    s.path("M48 10H80V22Q80 30 88 38Q110 58 100 90Q94 114 64 116Z", BLUE_S, opacity=0.5)
    s.rect(44, 6, 40, 8, WHITE, rx=4)
    s.stroke_path("M34 70Q64 54 94 70", WHITE, width=6)
    s.stroke_path("M32 86Q64 70 96 86", GOLD_L, width=5)
    s.path("M40 52Q44 42 52 40", "none", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.6)


def car_key(s):
    """A car key fob on a gold ring with its metal blade."""
    s.circle(30, 30, 18, "none", stroke=GOLD, stroke_width=7)
    s.begin("rotate(35 64 64)")
    s.rect(44, 34, 40, 58, NAVY, rx=16)
    s.rect(44, 34, 40, 26, NAVY_L, rx=16)
    s.circle(64, 52, 7, RED)
    s.circle(64, 74, 5, "#5A6FA0")
    s.rect(58, 90, 12, 8, STONE_S)
    s.path("M58 98H70V120L64 126L58 120Z", "#E4E8EC")
    s.rect(62, 100, 4, 18, STONE_S)
    s.rect(60, 22, 8, 14, GOLD, rx=3)
    s.end()


def jewel(s):
    s.shadow(64, 118, 40, 6)
    s.poly([(30, 30), (98, 30), (120, 54), (64, 114), (8, 54)], "#2FA8E0")
    s.poly([(30, 30), (50, 54), (8, 54)], "#8FE0FF")
    s.poly([(98, 30), (78, 54), (120, 54)], "#1F7FB8")
    s.poly([(50, 54), (78, 54), (64, 114)], "#58C4F0")
    s.poly([(30, 30), (98, 30), (78, 54), (50, 54)], "#BFEFFF")
    s.poly([(78, 54), (120, 54), (64, 114)], "#1F8FCC")
    put(s, 18, 6, 30, sparkle_pic)


def statue(s):
    """A golden bust on a stone plinth."""
    s.shadow(64, 122, 44, 5)
    s.rect(26, 98, 76, 22, NAVY_L, rx=5)
    s.rect(26, 98, 76, 7, "#5A6FA0", rx=3)
    s.rect(36, 88, 56, 12, "#5A6FA0", rx=3)
    s.path("M24 90Q26 62 64 58Q102 62 104 90Z", GOLD_S)
    s.path("M26 90Q30 64 64 60Q80 62 90 70Q70 66 56 76Q44 84 44 90Z", GOLD)
    s.rect(54, 48, 20, 16, GOLD_S)
    s.circle(64, 36, 24, GOLD)
    s.path("M64 12A24 24 0 0 1 88 36Q80 22 64 22Q48 22 40 36A24 24 0 0 1 64 12Z", GOLD_S)
    s.path("M64 12A24 24 0 0 1 88 36Q80 22 64 22Q48 22 40 36A24 24 0 0 1 64 12Z", GOLD_S)
    s.circle(55, 30, 6, GOLD_L, opacity=0.9)
    s.path("M56 44Q64 50 72 44", "none", stroke=GOLD_S, stroke_width=3, stroke_linecap="round")
    s.path("M84 28Q88 36 86 44", "none", stroke=GOLD_S, stroke_width=4, stroke_linecap="round")
    put(s, 88, 4, 28, sparkle_pic)


def cup(s, col, dk, hi, ribbon=None):
    trophy(s, col, dk, hi)


def star_disc(s):
    s.circle(64, 68, 54, PURPLE_S)
    s.circle(64, 64, 54, PURPLE)
    star_badge(s)


def barrel(s):
    s.shadow(64, 118, 36, 6)
    s.rect(32, 16, 64, 100, "#2F3A52", rx=10)
    s.rect(32, 16, 22, 100, "#3E4E6E", rx=10)
    for y in (34, 66, 98):
        s.rect(30, y, 68, 6, GOLD, rx=3)
    s.circle(64, 50, 10, GOLD_L)


def factory(s):
    s.rect(10, 60, 108, 56, "#D98B5E")
    for k in range(3):
        s.poly([(10 + k * 36, 60), (10 + k * 36, 40), (46 + k * 36, 60)], "#B5502A")
    s.rect(90, 14, 16, 50, "#A8693B")
    cloud(s, 104, 12, 40, "#E8E4DE", 0.9)
    windows(s, 20, 74, 4, 1, 16, 16, 10, 0, "#BFE6FF")
    s.rect(50, 96, 24, 20, NAVY_L)


def ship(s):
    s.path("M6 80H122L104 112H24Z", RED)
    s.path("M6 80H122L118 88H10Z", RED_S)
    s.rect(30, 56, 70, 24, WHITE)
    windows(s, 36, 62, 5, 1, 8, 8, 5, 0, "#BFE6FF")
    s.rect(48, 30, 16, 26, GOLD)
    s.rect(48, 30, 16, 6, NAVY)
    s.stroke_path("M2 118q16 -8 32 0t32 0t32 0t32 0", BLUE, width=6)


def wheat(s):
    s.circle(64, 64, 54, "#FFE9A0")
    for dx, rot in ((-18, -14), (0, 0), (18, 14)):
        s.begin("rotate(%d 64 116)" % rot)
        s.line(64 + dx, 116, 64 + dx, 40, "#C98F00", width=4)
        for k in range(4):
            y = 40 + k * 14
            s.ellipse(64 + dx - 7, y, 5, 9, GOLD, transform="rotate(-30 %d %d)" % (64 + dx - 7, y))
            s.ellipse(64 + dx + 7, y, 5, 9, GOLD, transform="rotate(30 %d %d)" % (64 + dx + 7, y))
        s.ellipse(64 + dx, 28, 5, 9, GOLD)
        s.end()


def chip(s):
    s.rect(24, 24, 80, 80, NAVY_L, rx=10)
    s.rect(32, 32, 64, 64, GOLD, rx=8)
    s.rect(46, 46, 36, 36, GOLD_L, rx=4)
    for k in range(4):
        for side in range(4):
            p = 34 + k * 18
            if side == 0:
                s.rect(p - 3, 10, 6, 14, GOLD_S, rx=2)
            elif side == 1:
                s.rect(p - 3, 104, 6, 14, GOLD_S, rx=2)
            elif side == 2:
                s.rect(10, p - 3, 14, 6, GOLD_S, rx=2)
            else:
                s.rect(104, p - 3, 14, 6, GOLD_S, rx=2)


def film(s):
    s.circle(64, 64, 54, NAVY)
    s.circle(64, 64, 46, NAVY_L)
    for k in range(6):
        a = math.radians(k * 60 - 90)
        s.circle(64 + 26 * math.cos(a), 64 + 26 * math.sin(a), 11, NAVY)
    s.circle(64, 64, 8, GOLD)


def satellite(s):
    s.begin("rotate(-30 64 64)")
    s.rect(8, 52, 34, 24, BLUE, rx=3)
    s.rect(86, 52, 34, 24, BLUE, rx=3)
    for x in (18, 30, 96, 108):
        s.line(x, 52, x, 76, "#BFE6FF", width=3)
    s.rect(40, 62, 48, 4, STONE_S)
    s.rect(48, 44, 32, 40, "#E4E8EC", rx=6)
    s.rect(48, 44, 12, 40, WHITE, rx=6)
    s.end()
    s.path("M82 88Q96 92 100 108", "none", stroke=GOLD, stroke_width=5, stroke_linecap="round")
    s.path("M86 100Q92 102 94 110", "none", stroke=GOLD, stroke_width=5, stroke_linecap="round")
    s.circle(78, 84, 6, RED)


def gold_bar(s):
    s.shadow(64, 116, 56, 7)
    for x, y in ((10, 84), (66, 84), (38, 56)):
        s.poly([(x + 8, y), (x + 46, y), (x + 54, y + 26), (x, y + 26)], GOLD_S)
        s.poly([(x + 8, y), (x + 46, y), (x + 50, y + 14), (x + 4, y + 14)], GOLD)
        s.poly([(x + 12, y + 3), (x + 42, y + 3), (x + 44, y + 8), (x + 10, y + 8)], GOLD_L)


def tower_pic(s):
    s.rect(40, 20, 48, 96, "#3E8FD8")
    s.rect(40, 20, 48, 96, s.lin([(0, "#7CC4F2"), (1, BLUE_S)], 0, 0, 1, 1))
    for r in range(6):
        s.line(40, 32 + r * 14, 88, 32 + r * 14, WHITE, width=3, opacity=0.7)
    s.line(64, 20, 64, 116, WHITE, width=3, opacity=0.7)
    s.rect(36, 14, 56, 8, NAVY_L, rx=3)
    s.rect(10, 70, 30, 46, "#7FA9DB")
    s.rect(88, 56, 30, 60, "#5C8FCC")
    s.rect(6, 112, 116, 8, STONE_S, rx=4)


def house_pic(s):
    s.rect(26, 60, 76, 54, "#FFE3C2")
    s.poly([(14, 62), (64, 18), (114, 62)], RED)
    s.poly([(64, 18), (114, 62), (64, 62)], RED_S, opacity=0.5)
    s.rect(54, 80, 20, 34, BROWN, rx=3)
    s.rect(32, 72, 16, 16, "#BFE6FF", rx=2)
    s.rect(80, 72, 16, 16, GOLD_L, rx=2)
    s.rect(80, 26, 12, 22, "#A8693B")
    s.rect(16, 112, 96, 8, "#7FB867", rx=4)
