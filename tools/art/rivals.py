"""Rival companies: logos, headquarters, banners, and the trade-war project pictures."""

import random

from parts import *  # noqa: F401,F403
from picto import *  # noqa: F401,F403
import street

PALETTES = [(RED, GOLD_L), (BLUE, WHITE), (GREEN, GOLD_L), (PURPLE, PINK), (ORANGE, WHITE), (TEAL, GOLD_L),
            (NAVY_L, GOLD), ("#D0617D", WHITE), (GOLD_S, WHITE), ("#2D7F3A", WHITE), ("#C4661A", GOLD_L),
            (BLUE_S, SKY_L), (RED_S, GOLD), (PURPLE_S, GOLD_L), (TEAL_S, WHITE), (NAVY, "#FF7A5C"),
            ("#7A4A27", GOLD_L), ("#E0463A", WHITE), ("#3E8FD8", GOLD_L), ("#6346AE", "#8BD17C")]


# ----------------------------------------------------------------------------------- logo parts

def bg_shape(s, kind, col):
    dk = dark(col, 0.3)
    if kind == 0:
        s.circle(64, 68, 58, dk)
        s.circle(64, 64, 58, col)
    elif kind == 1:
        s.rect(8, 12, 112, 112, dk, rx=28)
        s.rect(8, 6, 112, 112, col, rx=28)
    elif kind == 2:
        s.poly(reg_pts(64, 68, 60, 6, -90), dk)
        s.poly(reg_pts(64, 64, 60, 6, -90), col)
    elif kind == 3:
        d = "M64 %dL116 %dV%dQ116 %d 64 %dQ12 %d 12 %dV%dZ"
        s.path(d % (10, 26, 66, 106, 124, 106, 66, 26), dk)
        s.path(d % (4, 20, 60, 100, 118, 100, 60, 20), col)
    else:
        s.rect(24, 28, 80, 80, dk, rx=16, transform="rotate(45 64 68)")
        s.rect(24, 24, 80, 80, col, rx=16, transform="rotate(45 64 64)")
    s.path("M30 40A44 44 0 0 1 70 18", "none", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.3)


def mark(s, kind, c):
    if kind == 0:
        s.poly(star_pts(64, 66, 34, 14), c)
    elif kind == 1:
        for y in (50, 70):
            s.stroke_path("M30 %dq9 -12 17 0t17 0t17 0t17 0" % y, c, width=8)
    elif kind == 2:
        s.poly([(64, 30), (98, 92), (30, 92)], c)
        s.poly([(64, 56), (78, 82), (50, 82)], dark(c, 0.5) if c == WHITE else WHITE, opacity=0.5)
    elif kind == 3:
        s.circle(64, 64, 30, "none", stroke=c, stroke_width=10)
        s.circle(64, 64, 10, c)
    elif kind == 4:
        s.path("M64 28Q100 44 90 78Q80 100 64 100Q48 100 38 78Q28 44 64 28Z", c)
        s.line(64, 44, 64, 98, WHITE if c != WHITE else NAVY, width=4, opacity=0.5)
    elif kind == 5:
        s.poly([(72, 24), (40, 70), (62, 70), (54, 104), (88, 56), (66, 56), (76, 24)], c)
    elif kind == 6:
        for dy in (0, 24):
            s.stroke_path("M36 %dL64 %dL92 %d" % (76 + dy - 14, 48 + dy - 14, 76 + dy - 14), c, width=12)
    elif kind == 7:
        s.poly([(26, 96), (56, 44), (72, 70), (84, 54), (104, 96)], c)
        s.circle(88, 38, 10, c)
    elif kind == 8:
        for k in range(4):
            a = math.radians(k * 90 + 45)
            cx, cy = 64 + 18 * math.cos(a), 64 + 18 * math.sin(a)
            s.ellipse(cx, cy, 20, 11, c, transform="rotate(%d %s %s)" % (k * 90 + 45, num(cx), num(cy)))
        s.circle(64, 64, 8, GOLD_L if c != GOLD_L else RED)
    elif kind == 9:
        for k in range(4):
            s.rect(38 + (k % 2) * 28, 38 + (k // 2) * 28, 22, 22, c, rx=6, opacity=1 if k != 1 else 0.6)


def logo(s, i):
    col, c = PALETTES[i]
    bg_shape(s, (i + 2 * (i // 10)) % 5, col)
    mark(s, (i * 3 + 2 + i // 10) % 10, c)


# -------------------------------------------------------------------------------------- trade war

def burger(s):
    s.path("M16 58Q16 20 64 20Q112 20 112 58Z", "#E9A24A")
    for x, y in ((40, 34), (60, 28), (80, 36), (52, 44), (90, 46)):
        s.ellipse(x, y, 4, 2, WHITE)
    s.path("M12 62H116L104 74L92 64L80 76L68 64L56 76L44 64L32 76L20 64Z", GREEN)
    s.rect(14, 74, 100, 14, "#8A4F24", rx=6)
    s.path("M14 88H114L100 98H28Z", GOLD)
    s.path("M16 96H112Q112 112 96 112H32Q16 112 16 96Z", "#E9A24A")


def noodles(s):
    s.path("M14 60H114Q110 108 64 110Q18 108 14 60Z", WHITE)
    s.path("M14 60H114Q113 70 108 78H20Q15 70 14 60Z", RED)
    s.ellipse(64, 60, 50, 10, GOLD_L)
    s.stroke_path("M30 60q6 -6 12 0t12 0t12 0t12 0t12 0", "#E9B85A", width=5)
    s.line(72, 56, 110, 14, BROWN_S, width=6)
    s.line(80, 58, 120, 22, BROWN_S, width=6)
    s.circle(44, 56, 8, PINK)
    s.circle(44, 56, 3, WHITE)


def dress(s):
    s.path("M46 10H82L80 34L104 118H24L48 34Z", PINK)
    s.path("M46 10H82L80 34H48Z", PINK_S)
    s.rect(46, 34, 36, 8, GOLD)
    s.path("M64 42L104 118H64Z", PINK_S, opacity=0.35)


def sneaker(s):
    s.path("M10 96V60Q10 40 30 44L54 50Q66 70 90 70Q118 72 118 96Z", WHITE)
    s.path("M10 70Q40 66 54 50Q66 70 90 70Q110 72 116 84H10Z", RED)
    s.rect(8, 94, 112, 16, NAVY_L, rx=8)
    for k in range(3):
        s.line(30 + k * 8, 54 + k * 2, 40 + k * 8, 50 + k * 2, WHITE, width=4)


def phone(s):
    s.rect(34, 6, 60, 116, NAVY, rx=12)
    s.rect(40, 16, 48, 92, s.lin([(0, "#6AD0F0"), (1, BLUE)]), rx=4)
    for k in range(6):
        s.rect(46 + (k % 3) * 13, 24 + (k // 3) * 14, 10, 10, (GOLD, RED, GREEN_L, PINK, WHITE, ORANGE)[k], rx=3)
    s.circle(64, 114, 4, NAVY_L)


def laptop(s):
    s.rect(22, 24, 84, 60, NAVY, rx=6)
    s.rect(28, 30, 72, 48, s.lin([(0, "#6AD0F0"), (1, BLUE)]), rx=3)
    s.stroke_path("M38 66L52 52L64 60L86 40", WHITE, width=4)
    s.path("M10 86H118L110 100H18Z", STONE_S)
    s.rect(52, 88, 24, 4, NAVY_L, rx=2)


def car_pic(s):
    car(s, 8, 98, 112, RED)


def scooter(s):
    s.circle(30, 96, 16, NAVY)
    s.circle(98, 96, 16, NAVY)
    s.circle(30, 96, 6, STONE)
    s.circle(98, 96, 6, STONE)
    s.path("M20 88Q30 58 62 62H90L108 88Z", TEAL)
    s.rect(84, 26, 8, 44, NAVY_L)
    s.rect(74, 22, 26, 8, NAVY_L, rx=4)
    s.rect(36, 54, 36, 10, NAVY, rx=5)


def dice(s):
    for x, y, rot, c in ((12, 40, -12, WHITE), (60, 30, 14, RED)):
        s.begin("rotate(%d %d %d)" % (rot, x + 28, y + 28))
        s.rect(x, y + 4, 56, 56, dark(c, 0.2), rx=12)
        s.rect(x, y, 56, 56, c, rx=12)
        pip = NAVY if c == WHITE else WHITE
        for px, py in ((16, 16), (40, 40), (28, 28)) if c == WHITE else ((16, 16), (40, 16), (16, 40), (40, 40)):
            s.circle(x + px, y + py, 5, pip)
        s.end()


def plane(s):
    s.begin("rotate(-30 64 64)")
    s.path("M8 64Q8 56 20 56H102Q122 58 126 64Q122 70 102 72H20Q8 72 8 64Z", WHITE)
    s.path("M60 60L40 20H54L84 60Z", "#D9E4EE")
    s.path("M60 68L40 108H54L84 68Z", "#C4D2DF")
    s.path("M14 58L4 34H14L28 58Z", RED)
    for x in range(36, 104, 12):
        s.circle(x, 63, 3, BLUE)
    s.end()


def suitcase(s):
    s.rect(44, 14, 40, 20, "none", rx=8, stroke=NAVY_L, stroke_width=8)
    s.rect(18, 30, 92, 82, ORANGE_S, rx=14)
    s.rect(18, 26, 92, 82, ORANGE, rx=14)
    for x in (40, 88):
        s.rect(x - 4, 26, 8, 82, ORANGE_S)
    s.circle(54, 60, 10, GOLD_L)
    s.rect(70, 78, 14, 10, WHITE, rx=3)


def coffee(s):
    s.path("M24 40H94L88 112Q86 118 78 118H40Q32 118 30 112Z", WHITE)
    s.stroke_path("M92 52Q116 54 110 76Q106 88 90 86", WHITE, width=8)
    s.ellipse(59, 40, 35, 8, "#8A4F24")
    s.rect(28, 60, 62, 14, BROWN)
    for dx in (-12, 0, 12):
        s.stroke_path("M%d 30q-6 -8 0 -14q6 -6 0 -14" % (59 + dx), STONE_S, width=4)


def juice(s):
    s.path("M32 30H96L88 118H40Z", "#FFE0A0")
    s.path("M34 48H94L88 118H40Z", ORANGE)
    s.line(72, 6, 64, 60, RED, width=6)
    s.circle(96, 30, 18, GOLD)
    s.circle(96, 30, 12, GOLD_L)
    s.path("M40 56H50L48 110H44Z", WHITE, opacity=0.4)


def ball(s):
    s.circle(64, 64, 52, WHITE)
    s.poly(reg_pts(64, 64, 18, 5), NAVY)
    for k in range(5):
        a = math.radians(-90 + k * 72)
        s.line(64 + 18 * math.cos(a), 64 + 18 * math.sin(a), 64 + 40 * math.cos(a), 64 + 40 * math.sin(a), NAVY,
               width=4)
        s.poly(reg_pts(64 + 46 * math.cos(a), 64 + 46 * math.sin(a), 10, 5, -90 + k * 72 + 180), NAVY)
    s.circle(64, 64, 52, "none", stroke=STONE_S, stroke_width=3)


def medal_pic(s):
    medal(s)


def camera(s):
    s.rect(10, 36, 108, 76, NAVY_L, rx=14)
    s.rect(40, 24, 40, 20, NAVY_L, rx=6)
    s.circle(64, 74, 30, NAVY)
    s.circle(64, 74, 22, BLUE)
    s.circle(56, 66, 7, WHITE, opacity=0.7)
    s.rect(92, 48, 16, 10, GOLD_L, rx=3)


TRADE = [(burger, noodles), (dress, sneaker), (phone, laptop), (car_pic, scooter), (house_pic, tower_pic),
         (gamepad, dice), (plane, suitcase), (coffee, juice), (ball, medal_pic), (film, camera)]
TRADE_NAMES = [("burgers", "noodles"), ("dresses", "sneakers"), ("phones", "laptops"), ("cars", "scooters"),
               ("homes", "towers"), ("game consoles", "board games"), ("flights", "tours"), ("coffee", "juice"),
               ("football", "tournaments"), ("films", "cameras")]
TRADE_COLS = [ORANGE, PINK, TEAL, RED, GREEN, BLUE, "#52B6EA", BROWN, "#2D7F3A", PURPLE]


def tile128(s, col):
    s.rect(4, 10, 120, 116, dark(col, 0.3), rx=28)
    s.rect(4, 4, 120, 116, s.lin([(0, light(col, 0.45)), (1, light(col, 0.15))]), rx=28)
    s.path("M26 10H102Q118 10 118 26V32Q80 18 10 38V26Q10 10 26 10Z", WHITE, opacity=0.2)


# -------------------------------------------------------------------------------------- buildings

# What each rival does, so its building says so: the small rivals at the bottom of the list are
# shops, the big ones towers with the mark of their trade.
SHOPS = {14: (PINK, WHITE), 15: (BLUE, WHITE), 16: (ORANGE, WHITE), 17: (GREEN, CREAM), 18: (PURPLE, GOLD_L),
         19: (RED, GOLD_L)}


def shop(s, i):
    col, _ = PALETTES[i]
    stripe, stripe2 = SHOPS[i]
    street.plot(s, 3)
    B = street.B
    body = light(col, 0.55)
    x, w, h = 70, 180, 150
    s.rect(x, B - h, w, h, body)
    s.rect(x + w * 0.8, B - h, w * 0.2, h, BLACK, opacity=0.08)
    s.rect(x - 8, B - h - 30, w + 16, 34, dark(col, 0.15), rx=6)  # sign board
    put(s, 160 - 15, B - h - 29, 30, logo, i)
    awning(s, x - 4, B - h + 8, w + 8, 30, stripe, stripe2, 7)
    s.rect(x + 14, B - 86, 86, 62, "#BFE6FF", rx=6)  # shop window
    s.rect(x + 14, B - 86, 86, 62, "none", rx=6, stroke=dark(body, 0.3), stroke_width=4)
    s.poly([(x + 22, B - 30), (x + 52, B - 80), (x + 62, B - 80), (x + 32, B - 30)], WHITE, opacity=0.35)
    door(s, x + 116, B, 46, 82, dark(col, 0.2))
    # what is sold, in the window
    goods = {14: dress, 15: phone, 16: burger, 17: None, 18: ball, 19: noodles}[i]
    if goods is not None:
        put(s, x + 30, B - 84, 56, goods)
    else:  # books: a row of spines
        for k, c in enumerate((RED, BLUE, GOLD, GREEN, PURPLE)):
            s.rect(x + 24 + k * 13, B - 74 + (k % 2) * 6, 11, 42 - (k % 2) * 6, c, rx=2)
    if i == 19:  # noodle house lanterns
        for lx in (x + 6, x + w - 6):
            s.line(lx, B - h - 2, lx, B - h + 40, dark(col, 0.4), width=3)
            s.ellipse(lx, B - h + 54, 12, 16, RED)
            s.rect(lx - 6, B - h + 36, 12, 5, GOLD)
    if i == 18:  # toy shop balloons
        for bx, by, bc in ((x + w + 18, B - h - 10, RED), (x + w + 36, B - h + 6, BLUE), (x + w + 4, B - h + 16, GOLD)):
            s.line(bx, by + 18, x + w - 4, B - 60, NAVY_L, width=2)
            s.ellipse(bx, by, 14, 18, bc)


def trade_mark(s, i, x, w, h, B, body):
    """The sign of a tower's trade beside or on it."""
    if i == 2:  # energy: solar panels and a wind turbine
        for k in range(3):
            s.poly([(14 + k * 34, B - 10), (40 + k * 34, B - 10), (46 + k * 34, B - 34), (20 + k * 34, B - 34)],
                   BLUE_S)
        s.rect(286, B - 130, 6, 120, WHITE)
        for deg in (0, 120, 240):
            s.rect(287, B - 186, 4, 56, WHITE, transform="rotate(%d 289 130)" % deg)
        s.circle(289, B - 130, 7, GREY)
    elif i == 3 or i == 13:  # heavy industry, power: chimneys with smoke
        for k, cx in enumerate((34, 62)):
            s.rect(cx - 9, B - 150 + k * 20, 18, 150 - k * 20, STONE_S)
            s.rect(cx - 9, B - 138 + k * 20, 18, 8, RED)
            for j in range(3):
                s.circle(cx + 6 + j * 10, B - 160 + k * 20 - j * 16, 9 + j * 3, WHITE, opacity=0.6 - j * 0.15)
    elif i == 4:  # logistics: stacked containers
        for k, (cx, cy, c) in enumerate(((8, 0, ORANGE), (58, 0, BLUE), (30, 1, GREEN))):
            s.rect(cx, B - 34 - cy * 32, 48, 30, c, rx=3)
            for j in range(4):
                s.line(cx + 8 + j * 10, B - 30 - cy * 32, cx + 8 + j * 10, B - 8 - cy * 32, dark(c, 0.3), width=2)
    elif i == 5:  # pharma: a green cross sign
        s.rect(x + w - 40, B - h + 30, 34, 34, WHITE, rx=6)
        s.rect(x + w - 28, B - h + 35, 10, 24, GREEN)
        s.rect(x + w - 35, B - h + 42, 24, 10, GREEN)
    elif i == 7:  # bank: columns and a pediment at the door
        s.poly([(160 - 62, B - 70), (160, B - 100), (160 + 62, B - 70)], CREAM)
        for k in range(5):
            s.rect(160 - 56 + k * 26, B - 70, 10, 70, CREAM)
    elif i == 9:  # winery: barrels
        for k, bx in enumerate((20, 50, 264)):
            s.ellipse(bx + 14, B - 18, 16, 20, BROWN)
            s.rect(bx - 2, B - 26, 32, 4, BROWN_S)
            s.rect(bx - 2, B - 14, 32, 4, BROWN_S)
    elif i == 10:  # farms: a silo and a field of wheat
        s.rect(262, B - 120, 40, 120, "#C9B27E")
        s.path("M262 %dA20 20 0 0 1 302 %dZ" % (B - 120, B - 120), RED)
        for k in range(6):
            s.stroke_path("M%d %dq4 -16 0 -30" % (20 + k * 12, B - 4), GOLD_S, width=4)
    elif i == 11:  # motors: a car at the door
        car(s, 196, B + 4, 96, RED)
    elif i == 12:  # media: a dish on the roof
        s.path("M%d %dA26 26 0 0 1 %d %dZ" % (x + 12, B - h - 8, x + 60, B - h - 8), WHITE)
        s.line(x + 36, B - h - 8, x + 46, B - h - 30, GREY, width=4)
    elif i == 8:  # games: a big gamepad sign on the side
        put(s, x + w - 10, B - h + 20, 64, gamepad)
    elif i == 6:  # department store: an awning along the ground floor
        awning(s, x - 6, B - 64, w + 12, 22, RED, WHITE, 8)


def hq(s, i):
    if i in SHOPS:
        shop(s, i)
        return
    rnd = random.Random(100 + i)
    col, c = PALETTES[i]
    street.plot(s, 3)
    B = street.B
    body = light(col, 0.25) if col not in (NAVY, NAVY_L) else "#5A6FA0"
    w = rnd.choice([140, 150, 170])
    h = rnd.choice([170, 185, 200])
    x = 160 - w / 2
    # wings
    for side in (-1, 1):
        if rnd.random() < 0.8:
            ww, wh = 50, rnd.choice([60, 80, 100])
            wx = x - ww if side < 0 else x + w
            s.rect(wx, B - wh, ww, wh, light(body, 0.25))
            windows(s, wx + 10, B - wh + 12, 2, int((wh - 20) / 26), 11, 14, 8, 12, "#DDF4FF")
    style = i % 4
    s.rect(x, B - h, w, h, body)
    if style == 0:  # glass grid
        s.rect(x, B - h, w, h, s.lin([(0, light(body, 0.3)), (1, body)], 0, 0, 1, 1))
        for k in range(int(w / 22) + 1):
            s.line(x + k * 22, B - h, x + k * 22, B, WHITE, width=3, opacity=0.6)
        for k in range(int(h / 20) + 1):
            s.line(x, B - h + k * 20, x + w, B - h + k * 20, WHITE, width=3, opacity=0.6)
    elif style == 1:  # window bands
        for k in range(int((h - 30) / 24)):
            s.rect(x + 8, B - h + 14 + k * 24, w - 16, 12, "#DDF4FF", rx=3)
    elif style == 2:  # columns of windows
        windows(s, x + 10, B - h + 14, int((w - 10) / 24), int((h - 40) / 26), 14, 16, 10, 10, "#DDF4FF",
                {(a, b) for a in range(6) for b in range(8) if (a + b) % 4 == 0})
    else:  # vertical fins
        for k in range(int(w / 18)):
            s.rect(x + 6 + k * 18, B - h + 8, 8, h - 40, "#DDF4FF", rx=3)
    s.rect(x + w * 0.78, B - h, w * 0.22, h, BLACK, opacity=0.08)
    s.poly([(x, B - h * 0.55), (x + w * 0.45, B - h), (x + w * 0.65, B - h), (x, B - h * 0.35)], WHITE, opacity=0.18)
    s.rect(x - 6, B - h - 8, w + 12, 12, dark(body, 0.35), rx=4)
    s.rect(160 - 22, B - 40, 44, 40, NAVY_L)
    s.rect(160 - 18, B - 36, 36, 36, "#BFE6FF")
    # logo sign on the roof
    s.rect(158, B - h - 28, 4, 22, dark(body, 0.4))
    put(s, 160 - 32, B - h - 86, 64, logo, i)
    trade_mark(s, i, x, w, h, B, body)


def banner(s, i):
    col, c = PALETTES[i]
    rnd = random.Random(200 + i)
    s.rect(0, 0, 960, 240, dark(col, 0.35), rx=32)
    s.rect(0, 0, 960, 232, s.lin([(0, light(col, 0.15)), (1, dark(col, 0.12))], 0, 0, 1, 0), rx=32)
    for k in range(5):
        x = 120 + k * 90
        s.poly([(x, 0), (x + 50, 0), (x - 40, 232), (x - 90, 232)], WHITE, opacity=0.06)
    # faint skyline along the bottom
    x = 260
    while x < 940:
        bw, bh = rnd.randint(30, 60), rnd.randint(30, 90)
        s.rect(x, 232 - bh, bw, bh, WHITE, opacity=0.08)
        x += bw + 6
    s.circle(130, 122, 96, BLACK, opacity=0.12)
    s.circle(130, 116, 96, CREAM)
    s.circle(130, 116, 96, "none", stroke=GOLD, stroke_width=8)
    put(s, 58, 44, 144, logo, i)
    s.rect(24, 12, 912, 20, WHITE, rx=10, opacity=0.15)


def make(w):
    for i in range(20):
        s = Svg(128, 128)
        logo(s, i)
        w.save("Sprite", "rank_logo_%d" % i, s, "rival company logo %d (abstract mark)" % i)
        s = Svg(320, 320)
        hq(s, i)
        w.save("Sprite", "rank_build_%d" % i, s, "rival %d headquarters building" % i)
        s = Svg(960, 240)
        banner(s, i)
        w.save("Sprite", "rank_banner_%d" % i, s, "rival %d banner 960x240 (logo left, calm right for texts)" % i)
    for i, pair in enumerate(TRADE):
        for b, fn in enumerate(pair):
            s = Svg(128, 128)
            tile128(s, TRADE_COLS[i])
            put(s, 16, 14, 96, fn)
            w.save("Sprite", "trade_%d_%d" % (i, b + 1), s, "trade war %d project, branch %d: %s" % (
                i, b + 1, TRADE_NAMES[i][b]))
