"""Loading screen pieces, the street backdrop and the player avatars."""

import random

from parts import *  # noqa: F401,F403
import parts


def face(s, cx, cy, r, hair="#3A2418", female=False, smile=True):
    """A friendly round face with hair; r is the head radius."""
    if female:
        s.path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % tuple(num(v) for v in (
            cx - r * 1.12, cy + r * 1.25, cx - r * 1.3, cy - r * 1.25, cx, cy - r * 1.18,
            cx + r * 1.3, cy - r * 1.25, cx + r * 1.12, cy + r * 1.25)), hair)
    s.rect(cx - r * 0.3, cy + r * 0.7, r * 0.6, r * 0.5, SKIN_S)
    s.circle(cx - r * 0.98, cy + r * 0.05, r * 0.2, SKIN_S)
    s.circle(cx + r * 0.98, cy + r * 0.05, r * 0.2, SKIN_S)
    s.circle(cx, cy, r, SKIN)
    if female:
        s.path("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % tuple(num(v) for v in (
            cx - r * 1.04, cy + r * 0.1, cx - r * 1.0, cy - r * 1.08, cx, cy - r * 1.08,
            cx + r * 1.0, cy - r * 1.08, cx + r * 1.04, cy + r * 0.1,
            cx + r * 0.4, cy - r * 0.6, cx - r * 1.04, cy + r * 0.1)), hair)
    else:
        s.path("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % tuple(num(v) for v in (
            cx - r * 1.02, cy - r * 0.05, cx - r * 1.05, cy - r * 1.1, cx, cy - r * 1.12,
            cx + r * 1.05, cy - r * 1.1, cx + r * 1.02, cy - r * 0.05,
            cx + r * 0.8, cy - r * 0.55, cx + r * 0.2, cy - r * 0.58,
            cx - r * 0.7, cy - r * 0.5, cx - r * 1.02, cy - r * 0.05)), hair)
    for sx in (-1, 1):
        s.ellipse(cx + sx * r * 0.38, cy + r * 0.08, r * 0.11, r * 0.15, NAVY)
        s.circle(cx + sx * r * 0.38 + r * 0.04, cy + r * 0.02, r * 0.04, WHITE)
        s.ellipse(cx + sx * r * 0.6, cy + r * 0.38, r * 0.16, r * 0.09, PINK, opacity=0.6)
        s.stroke_path("M%s %sq%s -%s %s 0" % tuple(num(v) for v in (
            cx + sx * r * 0.38 - r * 0.16, cy - r * 0.2, r * 0.16, r * 0.1, r * 0.32)), dark(hair, 0.1),
            width=max(3, r * 0.06))
    if smile:
        s.path("M%s %sQ%s %s %s %sZ" % tuple(num(v) for v in (
            cx - r * 0.3, cy + r * 0.42, cx, cy + r * 0.85, cx + r * 0.3, cy + r * 0.42)), "#C0392B")
        s.path("M%s %sQ%s %s %s %sZ" % tuple(num(v) for v in (
            cx - r * 0.22, cy + r * 0.44, cx, cy + r * 0.52, cx + r * 0.22, cy + r * 0.44)), WHITE)


def avatar(s, female):
    s.circle(100, 104, 96, GOLD_S)
    s.circle(100, 100, 96, GOLD)
    s.circle(100, 100, 86, s.lin([(0, "#FFE9B8"), (1, "#F7C873")]) if not female else
             s.lin([(0, "#FFE0E6"), (1, "#F5A8B8")]))
    # shoulders (kept inside the disc)
    suit = NAVY_L if not female else RED
    s.path("M34 170Q40 136 100 132Q160 136 166 170Q140 190 100 190Q60 190 34 170Z", suit)
    s.path("M84 134L100 160L116 134Z", WHITE)
    if female:
        s.circle(100, 150, 6, GOLD)
    else:
        s.path("M96 140H104L108 170L100 178L92 170Z", RED)
    face(s, 100, 86, 40, "#3A2418" if not female else "#5A3320", female)
    s.path("M30 70A76 76 0 0 1 70 28", "none", stroke=WHITE, stroke_width=6, stroke_linecap="round", opacity=0.4)


def tower(s, x, base, w, h, col, win, seed, roof="flat", lit=0.2):
    rnd = random.Random(seed)
    s.rect(x, base - h, w, h, col)
    s.rect(x + w * 0.72, base - h, w * 0.28, h, BLACK, opacity=0.08)
    cols = max(2, int(w / 34))
    rows = int((h - 40) / 42)
    ww = (w - 16 - (cols - 1) * 12) / cols
    lit_set = {(c, r) for c in range(cols) for r in range(rows) if rnd.random() < lit}
    windows(s, x + 8 + 0, base - h + 22, cols, rows, ww, 26, 12, 16, win, lit_set)
    if roof == "spire":
        s.poly([(x + w * 0.2, base - h), (x + w * 0.5, base - h - w * 0.5), (x + w * 0.8, base - h)], dark(col, 0.15))
        s.rect(x + w * 0.5 - 3, base - h - w * 0.5 - 40, 6, 40, dark(col, 0.2))
    elif roof == "dome":
        s.path("M%s %sA%s %s 0 0 1 %s %sZ" % tuple(num(v) for v in (x + w * 0.15, base - h, w * 0.35, w * 0.3,
                                                                  x + w * 0.85, base - h)), dark(col, 0.12))
    elif roof == "step":
        s.rect(x + w * 0.15, base - h - 30, w * 0.7, 30, dark(col, 0.08))
        s.rect(x + w * 0.3, base - h - 56, w * 0.4, 26, dark(col, 0.12))
    s.rect(x - 4, base - h - 6, w + 8, 10, dark(col, 0.2), rx=3)


def skyline(s, base, seed, cols, win, ymin=200, ymax=520, x0=-20, x1=1100):
    rnd = random.Random(seed)
    x = x0
    roofs = ["flat", "spire", "dome", "step", "flat"]
    while x < x1:
        w = rnd.randint(110, 180)
        h = rnd.randint(ymin, ymax)
        tower(s, x, base, w, h, rnd.choice(cols), win, rnd.randint(0, 999), rnd.choice(roofs))
        x += w + rnd.randint(-20, 16)


def make(w):
    S = "Sprite"
    for nm, fem in (("avatar_man", False), ("avatar_woman", True)):
        s = Svg(200, 200)
        avatar(s, fem)
        w.save(S, nm, s, "player avatar (%s), 200 px" % ("woman" if fem else "man"))

    # loading backdrop: dawn sky, calm middle, skyline at the bottom
    s = Svg(1080, 1920)
    s.rect(0, 0, 1080, 1920, s.lin([(0, "#FFD98A"), (0.35, "#FFF1D0"), (0.7, "#FFE3B0"), (1, "#F7B36A")]))
    s.circle(540, 1420, 520, s.rad([(0, WHITE, 0.9), (0.4, GOLD_L, 0.5), (1, GOLD_L, 0)]))
    s.circle(540, 1420, 150, "#FFE9A0")
    for x, y, wd in ((180, 220, 260), (860, 320, 220), (640, 140, 160), (120, 560, 150), (960, 700, 140)):
        cloud(s, x, y, wd, WHITE, 0.75)
    skyline(s, 1640, 3, ["#F2C48E", "#EFB98A", "#F4CFA0"], "#FFE9C4", 260, 420)
    skyline(s, 1760, 4, ["#E39A6A", "#D98C5E", "#E8A878"], "#FFD9A0", 120, 320)
    s.rect(0, 1760, 1080, 160, "#C9794F")
    s.rect(0, 1760, 1080, 12, "#B56A44")
    for i in range(0, 1080, 120):
        s.rect(i + 30, 1840, 60, 10, "#E8A878", rx=5)
    w.save(S, "loading_bg", s, "loading screen backdrop 1080x1920: dawn city, calm middle")

    # sliding buildings
    s = Svg(400, 900)
    tower(s, 20, 900, 250, 720, "#3E5A8C", "#BFE6FF", 5, "spire", 0.3)
    tower(s, 240, 900, 150, 460, "#5A79AD", "#CFEFFF", 6, "flat", 0.3)
    s.rect(0, 880, 400, 20, NAVY, opacity=0.5)
    w.save(S, "loading_building_left", s, "loading screen building group that slides in from the left (400x900)")
    s = Svg(400, 900)
    tower(s, 140, 900, 240, 760, "#C98F00", "#FFE9B0", 7, "step", 0.4)
    tower(s, 10, 900, 150, 520, "#B5502A", "#FFD9A0", 8, "dome", 0.3)
    s.rect(0, 880, 400, 20, NAVY, opacity=0.5)
    w.save(S, "loading_building_right", s, "loading screen building group that slides in from the right (400x900)")

    # pile of coins and bills
    s = Svg(600, 300)
    s.ellipse(300, 270, 280, 26, BLACK, opacity=0.12)
    s.begin("translate(60 120) rotate(-10) scale(1.6)")
    bill(s, 0, 0, 120, 66)
    s.end()
    s.begin("translate(360 110) rotate(12) scale(1.6)")
    bill(s, 0, 0, 120, 66)
    s.end()
    for cx, n in ((150, 5), (240, 8), (340, 7), (440, 4)):
        coin_stack(s, cx, 250, 46, n)
    for x, y, r in ((190, 230, 34), (300, 246, 36), (400, 236, 30), (520, 250, 28), (90, 250, 28)):
        coin(s, x, y, r)
    put(s, 240, 30, 120, ingot)
    for x, y in ((120, 80, ), (480, 60), (300, 10)):
        put(s, x, y, 40, sparkle_pic)
    w.save(S, "loading_currency", s, "pile of gold coins, an ingot and bills (600x300)")

    # cheerful business person
    s = Svg(420, 600)
    s.ellipse(210, 580, 150, 18, BLACK, opacity=0.15)
    s.rect(150, 400, 50, 170, NAVY, rx=20)
    s.rect(220, 400, 50, 170, NAVY, rx=20)
    s.ellipse(170, 572, 40, 16, "#2A1A10")
    s.ellipse(250, 572, 40, 16, "#2A1A10")
    s.path("M110 260Q120 220 210 216Q300 220 310 260L320 430H100Z", NAVY_L)
    s.path("M180 218L210 300L240 218Z", WHITE)
    s.path("M202 228H218L226 330L210 350L194 330Z", RED)
    s.path("M180 218L210 300L170 260Z", "#2A3A5E")
    s.path("M240 218L210 300L250 260Z", "#2A3A5E")
    s.rect(250, 300, 40, 8, GOLD, rx=4)
    # left arm on hip, right arm raised with a coin
    s.stroke_path("M124 262L84 330L132 372", NAVY_L, width=40)
    s.circle(136, 372, 20, SKIN)
    s.stroke_path("M300 270Q350 200 356 130", NAVY_L, width=44)
    s.circle(356, 118, 26, SKIN)
    coin(s, 356, 72, 46)
    face(s, 210, 140, 78, "#3A2418")
    for x, y in ((290, 20), (376, 150), (40, 150)):
        put(s, x, y, 36, sparkle_pic)
    w.save(S, "loading_figure", s, "cheerful business person holding up a coin (420x600)")

    # emblem: crown over a coin on a shield, with laurels
    s = Svg(600, 360)
    s.ellipse(300, 340, 200, 14, BLACK, opacity=0.12)
    for sx in (1, -1):
        s.begin("translate(300 0) scale(%d 1) translate(-300 0)" % sx)
        for k in range(6):
            a = math.radians(200 - k * 22)
            cx, cy = 300 + 180 * math.cos(a), 210 - 130 * math.sin(a) * 0.9
            s.ellipse(cx, cy, 30, 13, GREEN, transform="rotate(%d %s %s)" % (-60 + k * 22, num(cx), num(cy)))
            s.ellipse(cx, cy - 3, 20, 6, GREEN_L, opacity=0.6, transform="rotate(%d %s %s)" % (-60 + k * 22, num(cx), num(cy)))
        s.end()
    s.path("M300 110L410 140V220Q410 300 300 340Q190 300 190 220V140Z", RED_S)
    s.path("M300 100L404 130V214Q404 290 300 330Q196 290 196 214V130Z", RED)
    s.path("M300 100L404 130V214Q404 290 300 330Z", BLACK, opacity=0.08)
    coin(s, 300, 216, 70)
    put(s, 220, -6, 160, crown)
    s.rect(120, 276, 360, 44, GOLD_S, rx=22)
    s.rect(120, 270, 360, 44, GOLD, rx=22)
    s.rect(140, 276, 320, 12, GOLD_L, rx=6, opacity=0.7)
    for x in (150, 450):
        s.poly(star_pts(x, 292, 14, 6), GOLD_L)
    w.save(S, "loading_logo", s, "game emblem without letters: crown over a coin on a shield (600x360)")

    # street backdrop
    s = Svg(1080, 1920)
    s.rect(0, 0, 1080, 1920, s.lin([(0, "#8FD3F4"), (0.3, "#D6F1FF"), (0.45, "#FFF1D0"), (1, "#FFF1D0")]))
    for x, y, wd in ((200, 160, 240), (820, 240, 200), (560, 90, 140)):
        cloud(s, x, y, wd, WHITE, 0.85)
    skyline(s, 640, 12, ["#CBE2F0", "#BFD9EA", "#D6E8F2"], "#EAF6FF", 140, 300)
    s.rect(0, 620, 1080, 1300, "#A8D98A")
    s.rect(0, 620, 1080, 30, "#8BC46E")
    rnd = random.Random(5)
    for _ in range(70):
        x, y = rnd.uniform(0, 1080), rnd.uniform(680, 1900)
        s.ellipse(x, y, rnd.uniform(10, 22), rnd.uniform(4, 8), "#96CC78", opacity=0.8)
    # two winding roads through the plots (plots sit on the grass between them)
    for y in (960, 1420):
        s.rect(0, y, 1080, 90, "#8E96A0")
        s.rect(0, y - 10, 1080, 12, "#E9DCC0")
        s.rect(0, y + 88, 1080, 12, "#E9DCC0")
        for x in range(20, 1080, 110):
            s.rect(x, y + 40, 60, 10, WHITE, rx=5)
    s.rect(505, 650, 70, 1270, "#E9DCC0")
    for y in range(680, 1920, 60):
        s.rect(515, y, 50, 28, "#DCCBA8", rx=6)
    for x, y in ((40, 700), (1040, 720), (40, 1200), (1040, 1220), (40, 1660), (1040, 1680), (470, 1880), (610, 1880)):
        tree(s, x, y, 110)
    for x, y in ((480, 900), (600, 900), (480, 1360), (600, 1360)):
        lamp_post(s, x, y, 80)
    w.save(S, "street_bg", s, "street screen backdrop 1080x1920 (grass, two roads, a footpath)")
