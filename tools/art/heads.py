"""Company head icons (160 px): a coloured tile with the business's own pictogram."""

from parts import *  # noqa: F401,F403


def tile(s, col, size=160):
    s.rect(6, 14, size - 12, size - 14, BLACK, rx=36, opacity=0.12)
    s.rect(6, 12, size - 12, size - 16, dark(col, 0.3), rx=36)
    s.rect(6, 4, size - 12, size - 16, s.lin([(0, light(col, 0.25)), (1, col)]), rx=36)
    s.path("M30 12H130Q148 12 148 30V40Q100 22 12 48V30Q12 12 30 12Z", WHITE, opacity=0.18)


def steam(s, x, y, h, op=0.8):
    for i, dx in enumerate((-12, 0, 12)):
        s.stroke_path("M%d %dq-6 -%d 0 -%d q6 -%d 0 -%d" % (x + dx, y, h / 4, h / 2, h / 4, h / 2), WHITE,
                      width=5, opacity=op)


def head0(s):  # noodle stall
    tile(s, ORANGE)
    s.rect(30, 60, 8, 60, BROWN_S)
    s.rect(122, 60, 8, 60, BROWN_S)
    awning(s, 20, 40, 120, 24, RED, WHITE, 6)
    s.rect(20, 36, 120, 8, RED_S, rx=4)
    s.rect(24, 100, 112, 34, BROWN, rx=6)
    s.rect(24, 100, 112, 8, "#C98A55", rx=4)
    s.circle(44, 138, 9, NAVY)
    s.circle(116, 138, 9, NAVY)
    s.circle(44, 138, 4, STONE)
    s.circle(116, 138, 4, STONE)
    # bowl of noodles
    s.path("M52 84H108Q106 104 80 106Q54 104 52 84Z", WHITE)
    s.path("M52 84H108Q107 90 104 94H56Q53 90 52 84Z", RED)
    s.ellipse(80, 84, 28, 6, GOLD_L)
    s.stroke_path("M64 84q4 -5 8 0t8 0t8 0t8 0", "#E9B85A", width=4)
    s.line(88, 82, 112, 62, BROWN_S, width=4)
    s.line(92, 83, 118, 66, BROWN_S, width=4)
    steam(s, 80, 74, 20, 0.7)


def fruit(s, kind, x, y, r):
    if kind == "apple":
        s.circle(x, y, r, RED)
        s.circle(x - r * 0.35, y - r * 0.35, r * 0.25, WHITE, opacity=0.45)
        s.path("M%s %sq%s -%s %s -%s" % (num(x), num(y - r * 0.8), num(r * 0.2), num(r * 0.5), num(r * 0.5), num(r * 0.5)),
               "none", stroke=GREEN, stroke_width=4)
    elif kind == "orange":
        s.circle(x, y, r, ORANGE)
        s.circle(x - r * 0.35, y - r * 0.35, r * 0.25, WHITE, opacity=0.45)
        s.ellipse(x + r * 0.2, y - r * 0.85, r * 0.3, r * 0.15, GREEN)
    elif kind == "pear":
        s.circle(x, y + r * 0.2, r, GREEN_L)
        s.circle(x, y - r * 0.5, r * 0.6, GREEN_L)
        s.rect(x - 1.5, y - r * 1.3, 4, r * 0.4, BROWN)


def head1(s):  # fruit shop
    tile(s, GREEN)
    s.rect(26, 56, 108, 80, CREAM, rx=6)
    s.rect(40, 70, 80, 36, SKY_L, rx=4)
    awning(s, 18, 34, 124, 26, "#2D7F3A", WHITE, 6)
    s.rect(18, 30, 124, 8, "#2D7F3A", rx=4)
    for cx in (48, 80, 112):
        s.rect(cx - 20, 110, 40, 28, BROWN, rx=4)
        s.rect(cx - 20, 110, 40, 6, "#C98A55", rx=3)
    for x, k in ((40, "apple"), (54, "apple"), (72, "orange"), (88, "orange"), (104, "pear"), (118, "pear")):
        fruit(s, k, x, 106, 9)
    # melon slices on the window shelf
    for x in (56, 80, 104):
        s.path("M%d 100A14 14 0 0 1 %d 100Z" % (x - 12, x + 12), "#2D7F3A")
        s.path("M%d 100A11 11 0 0 1 %d 100Z" % (x - 10, x + 10), "#F2637A")
        s.circle(x - 3, 95, 1.8, NAVY)
        s.circle(x + 4, 96, 1.8, NAVY)


def head2(s):  # bakery / café
    tile(s, PINK)
    # coffee cup
    s.ellipse(96, 130, 40, 8, "#C8507A", opacity=0.6)
    s.path("M66 70H126L120 124Q118 130 110 130H82Q74 130 72 124Z", WHITE)
    s.stroke_path("M124 82Q144 84 138 100Q134 110 120 108", WHITE, width=8)
    s.ellipse(96, 70, 30, 7, "#8A4F24")
    s.rect(70, 88, 52, 12, PINK_S)
    steam(s, 96, 60, 24)
    # croissant
    s.begin("translate(0 4)")
    s.path("M18 118Q30 84 60 92Q74 98 72 122Q60 108 48 112Q34 116 18 118Z", "#C98A3A")
    s.path("M20 114Q32 86 58 94Q70 100 68 116Q58 104 46 108Q34 112 20 114Z", "#F0B45A")
    for x in (34, 46, 58):
        s.line(x, 96 + (x - 34) * 0.1, x + 4, 110, "#C98A3A", width=4)
    s.end()
    s.circle(40, 50, 12, WHITE, opacity=0.35)


def head3(s):  # convenience store
    tile(s, BLUE)
    s.rect(22, 46, 116, 92, WHITE, rx=8)
    s.rect(22, 46, 116, 26, GREEN, rx=8)
    s.rect(22, 62, 116, 10, ORANGE)
    s.rect(22, 72, 116, 6, RED)
    s.rect(36, 84, 40, 54, "#BFE6FF")
    s.line(56, 84, 56, 138, WHITE, width=4)
    s.rect(84, 84, 42, 36, "#BFE6FF")
    for i, c in enumerate((RED, GOLD, GREEN, PINK)):
        s.rect(88 + i * 9, 100, 7, 18, c, rx=2)
    s.rect(84, 98, 42, 3, STONE_S)
    s.poly([(36, 84), (46, 84), (36, 100)], WHITE, opacity=0.6)
    s.circle(80, 34, 10, GOLD)
    s.circle(80, 34, 6, GOLD_L)


def head4(s):  # restaurant
    tile(s, RED)
    s.ellipse(80, 118, 58, 14, "#B0382E")
    s.ellipse(80, 112, 58, 14, WHITE)
    s.path("M34 110Q34 58 80 56Q126 58 126 110Z", "#E4E8EC")
    s.path("M34 110Q34 58 80 56Q100 57 112 70Q90 62 72 68Q48 80 50 110Z", WHITE)
    s.path("M44 100Q46 80 60 70", "none", stroke=WHITE, stroke_width=6, stroke_linecap="round")
    s.circle(80, 50, 9, GOLD)
    s.rect(30, 106, 100, 8, "#C9CED4", rx=4)
    # fork and knife
    s.rect(14, 40, 6, 90, GOLD_L, rx=3)
    for x in (10, 15, 20):
        s.rect(x, 30, 4, 20, GOLD_L, rx=2)
    s.path("M140 28Q152 60 144 74V130H138V28Z", GOLD_L)


def head5(s):  # clothing boutique
    tile(s, PURPLE)
    s.stroke_path("M80 40V30Q80 22 88 22Q96 24 94 32", WHITE, width=5)
    s.line(80, 40, 40, 62, WHITE, width=5)
    s.line(80, 40, 120, 62, WHITE, width=5)
    s.path("M58 54L80 48L102 54L124 72L114 88L104 82V130H56V82L46 88L36 72Z", RED)
    s.path("M66 52Q80 66 94 52L80 48Z", WHITE)
    s.path("M58 54L80 48L70 58L62 130H56V82L46 88L36 72Z", WHITE, opacity=0.15)
    s.circle(80, 80, 4, GOLD)
    s.circle(80, 96, 4, GOLD)
    # shopping bag
    s.path("M104 96H144L140 140H108Z", GOLD)
    s.path("M104 96H144L143 106H105Z", GOLD_S)
    s.stroke_path("M114 98V92Q124 80 134 92V98", GOLD_S, width=4)


def head6(s):  # cinema
    tile(s, "#7A3FA8")
    # popcorn
    for x, y in ((104, 72), (118, 66), (132, 74), (110, 60), (126, 56), (140, 64), (96, 66)):
        s.circle(x, y, 10, "#FFF6D8")
        s.circle(x + 2, y + 2, 5, GOLD_L, opacity=0.8)
    s.path("M94 76H146L138 140H102Z", WHITE)
    for x in (100, 116, 130):
        s.path("M%d 76H%dL%d 140H%dZ" % (x, x + 8, x + 5, x - 2), RED)
    # clapper board
    s.begin("rotate(-8 50 100)")
    s.rect(14, 80, 72, 56, NAVY, rx=6)
    s.rect(22, 90, 56, 6, WHITE, opacity=0.4, rx=3)
    s.rect(22, 104, 40, 6, WHITE, opacity=0.4, rx=3)
    s.end()
    s.begin("rotate(-22 16 72)")
    s.rect(14, 62, 72, 16, NAVY, rx=4)
    for i in range(4):
        s.poly([(20 + i * 18, 62), (30 + i * 18, 62), (24 + i * 18, 78), (14 + i * 18, 78)], WHITE)
    s.end()
    s.circle(40, 36, 10, GOLD_L, opacity=0.9)
    s.circle(40, 36, 5, WHITE)


def head7(s):  # tech company
    tile(s, TEAL)
    s.rect(44, 26, 72, 118, NAVY, rx=14)
    s.rect(50, 36, 60, 92, s.lin([(0, "#6AD0F0"), (1, BLUE)]), rx=6)
    cols = (GOLD, RED, GREEN_L, PINK, WHITE, ORANGE)
    for i in range(6):
        s.rect(56 + (i % 3) * 17, 44 + (i // 3) * 18, 13, 13, cols[i], rx=4)
    s.rect(56, 84, 47, 30, WHITE, opacity=0.3, rx=4)
    s.stroke_path("M60 106L70 96L80 102L96 88", WHITE, width=4)
    s.circle(80, 136, 4, NAVY_L)
    # chip
    s.rect(104, 90, 44, 44, GOLD_S, rx=6)
    s.rect(108, 94, 36, 36, GOLD, rx=4)
    s.rect(116, 102, 20, 20, GOLD_L, rx=2)
    for i in range(3):
        s.rect(112 + i * 10, 84, 4, 8, GOLD_L)
        s.rect(112 + i * 10, 132, 4, 8, GOLD_L)


def head8(s):  # airline
    tile(s, "#52B6EA")
    cloud(s, 44, 120, 70)
    cloud(s, 124, 124, 56)
    s.begin("rotate(-22 80 80)")
    s.path("M30 80Q30 70 44 70H118Q142 72 146 80Q142 88 118 90H44Q30 90 30 80Z", WHITE)
    s.path("M120 70Q138 72 144 78H122Z", NAVY_L)
    s.path("M76 76L60 36H72L104 76Z", "#D9E4EE")
    s.path("M76 84L60 124H72L104 84Z", "#C4D2DF")
    s.path("M38 72L28 50H38L52 72Z", RED)
    for x in (58, 70, 82, 94, 106):
        s.circle(x, 79, 3, BLUE)
    s.end()


def head9(s):  # conglomerate tower
    tile(s, NAVY_L)
    for x, h in ((28, 60), (120, 70)):
        s.rect(x, 140 - h, 22, h, "#5A6FA0", rx=3)
        windows(s, x + 5, 146 - h, 2, int(h / 16), 4, 8, 5, 8, "#8FA8D8")
    s.path("M58 140V52L80 34L102 52V140Z", GOLD_S)
    s.path("M58 140V52L80 34V140Z", GOLD)
    s.path("M80 34L102 52V140H96V55L80 41Z", dark(GOLD_S, 0.1))
    for r in range(6):
        s.rect(64, 60 + r * 13, 11, 7, GOLD_L, rx=2)
        s.rect(85, 60 + r * 13, 11, 7, "#FFD45C", rx=2)
    s.rect(78, 16, 4, 20, GOLD_L)
    put(s, 62, 0, 36, crown)
    s.rect(20, 136, 120, 8, GOLD_S, rx=4)


def head10(s):  # all companies
    tile(s, NAVY)
    blds = ((18, 54, 34, ORANGE), (48, 82, 30, GREEN), (76, 96, 30, GOLD), (104, 70, 36, RED))
    for x, h, wd, c in blds:
        s.rect(x, 140 - h, wd, h, c, rx=4)
        s.rect(x + wd * 0.6, 140 - h, wd * 0.4, h, BLACK, opacity=0.12)
        windows(s, x + 5, 150 - h, 2, int(h / 18), (wd - 16) / 2, 8, 6, 9, "#FFF4DC")
    s.rect(12, 134, 136, 10, "#5A6FA0", rx=5)
    for x, y in ((30, 34), (130, 30)):
        put(s, x - 10, y - 10, 20, sparkle_pic)


HEADS = [head0, head1, head2, head3, head4, head5, head6, head7, head8, head9, head10]
NAMES = ["noodle stall", "fruit shop", "bakery & café", "convenience store", "restaurant", "clothing boutique",
         "cinema", "tech company", "airline", "conglomerate tower", "all companies (group of buildings)"]


def make(w):
    for i, fn in enumerate(HEADS):
        s = Svg(160, 160)
        fn(s)
        w.save("Sprite", "head_%d" % i, s, "company head icon: %s" % NAMES[i])
