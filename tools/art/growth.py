"""Pictures of the growth screens: the banquet table, the luxury mark and the frenzy burst."""

from parts import *  # noqa: F401,F403
from svg import Svg, star_pts


def glass(s, x, base, h):
    """A champagne flute with bubbles."""
    s.rect(x - 4, base - h * 0.45, 8, h * 0.45, WHITE)
    s.ellipse(x, base - 3, 18, 5, WHITE)
    s.path("M%d %dL%d %dL%d %dL%d %dZ" % (x - 16, base - h, x + 16, base - h, x + 8, base - h * 0.42,
                                          x - 8, base - h * 0.42), "#E9F6FF")
    s.path("M%d %dL%d %dL%d %dL%d %dZ" % (x - 13, base - h * 0.8, x + 13, base - h * 0.8, x + 7,
                                          base - h * 0.46, x - 7, base - h * 0.46), GOLD)
    s.circle(x - 3, base - h * 0.62, 2.5, GOLD_L)
    s.circle(x + 4, base - h * 0.7, 2, GOLD_L)


def banquet(s):
    w, h = s.w, s.h
    # Bunting.
    s.stroke_path("M10 40Q%d 90 %d 40" % (w / 2, w - 10), NAVY_L, width=4)
    for i in range(9):
        t = (i + 0.5) / 9
        x = 10 + t * (w - 20)
        y = 40 + 50 * (1 - (2 * t - 1) ** 2)
        col = [RED, GOLD, GREEN][i % 3]
        s.poly([(x - 18, y - 4), (x + 18, y - 4), (x, y + 30)], col)
    # Table with cloth.
    s.ellipse(w / 2, h - 16, w * 0.44, 14, CREAM_B)
    s.rect(40, 200, w - 80, 90, WHITE, rx=12)
    s.path("M40 200H%dV250Q%d 280 %d 250Q%d 280 %d 250Q%d 280 40 250Z" % (
        w - 40, w - 100, w * 0.67, w / 2, w * 0.33, 100), RED)
    s.rect(40, 196, w - 80, 14, RED_S, rx=6)
    for x in (70, w - 70):
        s.rect(x - 8, 280, 16, h - 300, BROWN_S)
    # A three-layer cake in the middle.
    cx = w / 2
    for i, (cw, ch, col) in enumerate([(150, 44, PINK), (110, 38, CREAM), (70, 34, PINK)]):
        y = 196 - (i + 1) * 40
        s.rect(cx - cw / 2, y, cw, ch, col, rx=10)
        s.rect(cx - cw / 2, y, cw, 10, WHITE, rx=5, opacity=0.8)
    s.rect(cx - 3, 54, 6, 28, GOLD_S)
    s.ellipse(cx, 48, 7, 11, ORANGE)
    s.ellipse(cx, 50, 3, 6, GOLD_L)
    # Glasses either side and a bottle.
    for x in (100, 146, w - 146, w - 100):
        glass(s, x, 196, 78)
    bx = w - 52
    s.rect(bx - 16, 110, 32, 86, "#2F6B3A", rx=10)
    s.rect(bx - 6, 84, 12, 30, "#2F6B3A")
    s.rect(bx - 7, 80, 14, 14, GOLD)
    s.rect(bx - 16, 140, 32, 26, GOLD_L)
    # Sparkles.
    for x, y, r in ((60, 120, 12), (w - 40, 60, 10), (w / 2 - 110, 90, 8), (w / 2 + 110, 100, 9)):
        s.poly(star_pts(x, y, r, r * 0.4, 4), GOLD_L)


def double_mark(s):
    """The luxury mark: a gold rosette with two stars."""
    c = s.w / 2
    s.poly(star_pts(c, c, 72, 60, 16), GOLD_S)
    s.poly(star_pts(c, c - 2, 68, 57, 16), GOLD)
    s.circle(c, c, 50, RED)
    s.circle(c, c - 4, 46, light(RED, 0.15))
    s.poly(star_pts(c - 18, c - 4, 22, 9), GOLD_L)
    s.poly(star_pts(c + 18, c - 4, 22, 9), GOLD_L)
    s.stroke_path("M%d %dQ%d %d %d %d" % (c - 30, c + 22, c, c + 38, c + 30, c + 22), GOLD_L, width=6)


def frenzy(s):
    """Fireworks over a popping bottle, behind the x10 of the frenzy."""
    import math
    w, h = s.w, s.h
    for cx, cy, r, col in ((90, 90, 70, RED), (w - 90, 84, 64, GOLD), (w / 2, 56, 46, GREEN)):
        for i in range(12):
            a = math.radians(i * 30)
            x1, y1 = cx + math.cos(a) * r * 0.4, cy + math.sin(a) * r * 0.4
            x2, y2 = cx + math.cos(a) * r, cy + math.sin(a) * r
            s.line(x1, y1, x2, y2, col, width=6)
            s.circle(x2 + math.cos(a) * 8, y2 + math.sin(a) * 8, 5, light(col, 0.3))
    bx, base = w / 2, h - 10
    s.rect(bx - 34, base - 150, 68, 150, "#2F6B3A", rx=20)
    s.rect(bx - 14, base - 196, 28, 56, "#2F6B3A")
    s.rect(bx - 34, base - 100, 68, 44, GOLD_L)
    s.rect(bx - 10, base - 150, 12, 120, "#3F8A4C")
    s.rect(bx - 16, base - 208, 32, 20, GOLD)
    for dx, dy, r in ((-40, -230, 14), (-12, -250, 11), (22, -236, 13), (48, -222, 9), (4, -266, 8)):
        s.circle(bx + dx, base + dy, r, GOLD_L)


def make(w):
    s = Svg(420, 330)
    banquet(s)
    w.save("Sprite", "party_banquet", s, "banquet table with cake, flutes and bunting (party screen)")
    s = Svg(150, 150)
    double_mark(s)
    w.save("Sprite", "party_double", s, "luxury banquet mark: rosette with two stars")
    s = Svg(360, 280)
    frenzy(s)
    w.save("Sprite", "party_frenzy", s, "frenzy burst: fireworks over a popping bottle")
