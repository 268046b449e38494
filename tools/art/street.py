"""Street buildings: build_{id}_{lv} (320 x 320, level 1 small .. level 5 grand) and build_empty;
the street map (street_map, 1080 x 4000) with its roads, the cars that drive them (car_up_*,
car_down_*) and the walkers (walker_*)."""

import math
import random

from parts import *  # noqa: F401,F403

B = 276  # ground line of the plot


def plot(s, lv):
    w = 250 + lv * 8
    s.ellipse(160, B + 14, w / 2 + 6, 30, BLACK, opacity=0.10)
    s.ellipse(160, B + 8, w / 2, 28, "#7FB867")
    s.ellipse(160, B + 2, w / 2, 26, "#A8D98A")
    s.ellipse(160, B + 2, w / 2 - 16, 18, "#B8E39A", opacity=0.7)


def body(s, cx, w, h, col, base=B):
    x = cx - w / 2
    s.rect(x, base - h, w, h, col)
    s.rect(x + w * 0.78, base - h, w * 0.22, h, BLACK, opacity=0.09)
    return x, base - h


def gable(s, cx, w, y, h, col):
    s.poly([(cx - w / 2 - 10, y), (cx, y - h), (cx + w / 2 + 10, y)], col)
    s.poly([(cx, y - h), (cx + w / 2 + 10, y), (cx, y)], BLACK, opacity=0.1)


def flat_roof(s, cx, w, y, col):
    s.rect(cx - w / 2 - 6, y - 10, w + 12, 12, col, rx=3)


def flag(s, x, y, col=RED):
    s.rect(x - 2, y - 40, 4, 40, NAVY_L)
    s.poly([(x + 2, y - 40), (x + 28, y - 32), (x + 2, y - 24)], col)


def sparkles(s, lv):
    if lv < 5:
        return
    for x, y, r in ((40, 60, 12), (280, 90, 14), (250, 30, 9)):
        put(s, x - r, y - r, r * 2, sparkle_pic)


def shrubs(s, lv):
    if lv >= 2:
        bush(s, 50, B + 6, 40)
    if lv >= 3:
        bush(s, 272, B + 8, 44)
    if lv >= 4:
        tree(s, 34, B, 70)


def win_grid(s, x, y, w, h, cols, rows, col="#BFE6FF", lit=0.0, seed=1):
    gx = 8
    ww = (w - gx * (cols + 1)) / cols
    wh = min(26, (h - gx * (rows + 1)) / rows)
    gy = (h - wh * rows) / (rows + 1)
    rnd = random.Random(seed)
    lit_set = {(c, r) for c in range(cols) for r in range(rows) if rnd.random() < lit}
    windows(s, x + gx, y + gy, cols, rows, ww, wh, gx, gy, col, lit_set)


# ------------------------------------------------------------------------------------------ kinds

def house(s, lv):
    w = [90, 120, 130, 170, 220][lv - 1]
    h = [56, 70, 110, 120, 140][lv - 1]
    col = [CREAM, "#FFE3C2", "#FFD9E0", "#DDF0FF", "#FFF4DC"][lv - 1]
    roof = [BROWN, RED, "#D0617D", BLUE_S, GOLD][lv - 1]
    if lv == 4:  # garage wing
        body(s, 230, 70, 60, col)
        s.rect(206, B - 44, 48, 44, STONE_S)
        for k in range(4):
            s.rect(206, B - 44 + k * 11, 48, 3, STONE, opacity=0.8)
        gable(s, 230, 70, B - 60, 24, roof)
    cx = 140 if lv == 4 else 160
    x, y = body(s, cx, w, h, col)
    if lv >= 2:
        s.rect(cx + w * 0.22, y - 60, 18, 44, dark(col, 0.3))
    gable(s, cx, w, y, 40 + lv * 8, roof)
    door(s, cx - 14, B, 28, 44, BROWN)
    rows = 1 if h < 100 else 2
    for r in range(rows):
        for sx in (-1, 1):
            wx = cx + sx * w * 0.3 - 13
            wy = B - 40 - r * 50 if rows == 2 else B - 42
            if rows == 2 and r == 0:
                wy = B - 40
            s.rect(wx - 3, wy - 3, 32, 32, WHITE, rx=3)
            s.rect(wx, wy, 26, 26, GOLD_L if (r + sx) % 2 else "#BFE6FF", rx=2)
    if lv == 5:  # columns and balcony
        for k in range(4):
            s.rect(cx - 90 + k * 56, B - 80, 12, 80, WHITE)
        s.rect(cx - 100, B - 86, 200, 10, GOLD, rx=3)
        flag(s, cx, y - 70, RED)
    if lv >= 3:
        s.rect(cx - w / 2 - 10, B - 4, w + 20, 6, STONE_S)


def bank(s, lv):
    w = [100, 140, 170, 200, 240][lv - 1]
    h = [70, 90, 110, 130, 150][lv - 1]
    col = [STONE, "#EDE7DD", "#F3EEE6", "#F7F2EA", "#FFF8EA"][lv - 1]
    x, y = body(s, 160, w, h, col)
    s.rect(x - 8, B - 12, w + 16, 12, STONE_S)
    n = [2, 2, 4, 4, 6][lv - 1]
    sp = (w - 20) / n
    for k in range(n):
        s.rect(x + 14 + k * sp + sp * 0.25, y + 22, sp * 0.5, h - 34, WHITE)
        s.rect(x + 14 + k * sp + sp * 0.25 + sp * 0.35, y + 22, sp * 0.15, h - 34, BLACK, opacity=0.06)
    s.rect(x - 8, y + 8, w + 16, 16, dark(col, 0.12))
    tri_h = 30 + lv * 6
    s.poly([(x - 12, y + 8), (160, y - tri_h), (x + w + 12, y + 8)], GOLD_S if lv >= 4 else dark(col, 0.2))
    s.poly([(x + 6, y + 2), (160, y - tri_h + 12), (x + w - 6, y + 2)], GOLD if lv >= 4 else col)
    coin(s, 160, y - tri_h / 2 + 8, 10 + lv * 2)
    if lv >= 4:
        s.path("M%s %sA%s %s 0 0 1 %s %sZ" % (num(160 - 34), num(y - tri_h + 4), 34, 30, num(160 + 34),
                                              num(y - tri_h + 4)), GOLD)
        s.rect(158, y - tri_h - 44, 4, 20, GOLD_S)
    s.rect(146, B - 44, 28, 44, NAVY_L, rx=4)
    s.rect(150, B - 40, 20, 40, GOLD, rx=3, opacity=0.6)
    if lv == 5:
        flag(s, x + 10, y + 8, GREEN)
        flag(s, x + w - 10, y + 8, GREEN)


def brick_factory(s, lv):
    w = [100, 140, 180, 210, 250][lv - 1]
    h = [60, 70, 90, 100, 120][lv - 1]
    x, y = body(s, 150, w, h, "#D98B5E")
    # saw-tooth roof
    n = [1, 2, 3, 3, 4][lv - 1]
    tw = w / n
    for k in range(n):
        s.poly([(x + k * tw, y), (x + k * tw, y - 28), (x + (k + 1) * tw, y)], "#B5502A")
        s.poly([(x + k * tw + 4, y - 4), (x + k * tw + 4, y - 20), (x + k * tw + tw * 0.5, y - 6)], "#BFE6FF")
    for r in range(int(h / 14)):
        for c in range(int(w / 28)):
            s.rect(x + 4 + c * 28 + (14 if r % 2 else 0), y + 6 + r * 14, 22, 8, "#C4703F", opacity=0.5, rx=2)
    s.rect(x + w / 2 - 20, B - 44, 40, 44, NAVY_L, rx=3)
    chims = [1, 1, 2, 2, 3][lv - 1]
    for k in range(chims):
        cx = x + w - 24 - k * 44
        ch = 60 + lv * 14
        s.rect(cx - 10, y - ch, 20, ch, "#A8693B")
        s.rect(cx - 13, y - ch, 26, 8, "#7A4A27")
        s.rect(cx - 10, y - ch + 16, 20, 6, RED, opacity=0.6)
        cloud(s, cx + 18, y - ch - 18, 40 + lv * 4, "#E8E4DE", 0.9)
    piles = [1, 1, 2, 2, 3][lv - 1]
    for k in range(piles):
        bx = x + w + 4 if k == 0 else x - 54 - (k - 1) * 0
        by = B - 10 - (k - 1) * 40 if k else B - 10
        if k == 2:
            bx, by = x + w + 4, B - 40
        brick(s, bx, by, 40, 18)
        if lv >= 3:
            brick(s, bx + 8, by - 20, 32, 16)


def shop(s, lv):
    w = [100, 140, 180, 220, 250][lv - 1]
    floors = [1, 1, 2, 3, 4][lv - 1]
    h = 70 + (floors - 1) * 44
    col = [CREAM, "#FFE9CC", "#FFF4DC", "#FDE6EF", "#FFF4DC"][lv - 1]
    x, y = body(s, 160, w, h, col)
    flat_roof(s, 160, w, y, dark(col, 0.3))
    for f in range(1, floors):
        win_grid(s, x, B - 70 - f * 44, w, 44, max(2, int(w / 40)), 1, "#BFE6FF", 0.3, f + lv)
    s.rect(x + 10, B - 58, w - 20, 58, "#BFE6FF")
    for k in range(int((w - 20) / 22)):
        c = (RED, GOLD, GREEN, PINK, BLUE)[k % 5]
        s.rect(x + 16 + k * 22, B - 30, 14, 16, c, rx=2)
    door(s, 160 - 14, B, 28, 46, NAVY_L)
    awning(s, x - 6, B - 80, w + 12, 26, [RED, ORANGE, TEAL, PINK, RED][lv - 1], WHITE, max(4, int(w / 28)))
    if lv >= 3:
        s.rect(160 - 40, y - 34, 80, 24, GOLD, rx=8)
        s.rect(160 - 34, y - 30, 68, 8, GOLD_L, rx=4)
    if lv == 5:
        flag(s, x + 10, y - 10, RED)
        flag(s, x + w - 10, y - 10, GOLD)


def park(s, lv):
    s.ellipse(160, B - 6, 60 + lv * 16, 14 + lv * 2, "#E9DCC0")
    if lv >= 2:
        s.ellipse(160, B - 14, 22 + lv * 8, 9 + lv * 2, SKY)
        s.ellipse(160, B - 16, 16 + lv * 6, 6 + lv, SKY_L)
    if lv >= 3:
        s.rect(152, B - 40 - lv * 6, 16, 28 + lv * 6, STONE, rx=3)
        s.ellipse(160, B - 40 - lv * 6, 18, 6, STONE_S)
        for dx in (-10, 0, 10):
            s.stroke_path("M160 %dq%d -18 %d 10" % (B - 44 - lv * 6, dx * 2, dx * 3), SKY, width=4)
    if lv >= 4:  # gazebo
        s.rect(210, B - 70, 6, 56, WHITE)
        s.rect(262, B - 70, 6, 56, WHITE)
        s.path("M200 %dQ239 %d 278 %dZ" % (B - 68, B - 118, B - 68), RED)
        s.rect(200, B - 72, 78, 8, RED_S, rx=3)
    if lv == 5:
        s.rect(150, B - 120, 20, 14, GOLD_S)
        s.circle(160, B - 134, 14, GOLD)
        s.poly(star_pts(160, B - 134, 10, 4), GOLD_L)
    trees = [1, 2, 3, 4, 5][lv - 1]
    spots = [(80, B - 10, 90), (240, B - 8, 80), (60, B + 10, 70), (110, B + 14, 64), (200, B + 16, 60)]
    for k in range(trees):
        x, b, h = spots[k]
        if lv >= 4 and k == 1:
            x = 110 if lv == 4 else 118
        tree(s, x, b, h + lv * 6)
    s.rect(176, B - 20, 40, 6, BROWN, rx=3)
    s.rect(176, B - 32, 40, 6, BROWN, rx=3)
    s.rect(180, B - 20, 4, 14, BROWN_S)
    s.rect(208, B - 20, 4, 14, BROWN_S)
    for k in range(lv):
        s.circle(120 + k * 22, B + 14, 4, (PINK, GOLD, WHITE, RED, PURPLE)[k])


def school(s, lv):
    w = [110, 150, 190, 220, 260][lv - 1]
    h = [60, 80, 100, 110, 120][lv - 1]
    x, y = body(s, 160, w, h, "#F6D18A")
    gable(s, 160, w, y, 26 + lv * 4, RED)
    win_grid(s, x, y + 6, w, h - 50, max(2, int(w / 36)), max(1, int((h - 50) / 30)), "#BFE6FF", 0.2, lv)
    door(s, 160 - 16, B, 32, 44, BROWN)
    # bell / clock tower
    th = [30, 44, 70, 90, 110][lv - 1]
    s.rect(160 - 18, y - 26 - lv * 4 - th + 20, 36, th, "#EBC07A")
    s.poly([(160 - 24, y - 26 - lv * 4 - th + 20), (160, y - 60 - lv * 4 - th), (160 + 24, y - 26 - lv * 4 - th + 20)], RED_S)
    cy = y - 26 - lv * 4 - th + 42
    if lv >= 3:
        clock(s, 160, cy, 13, WHITE, GOLD, NAVY)
    else:
        s.circle(160, cy, 9, GOLD)
    s.rect(x - 20, B - 6, w + 40, 6, STONE_S)
    if lv >= 2:
        s.rect(x - 30, B - 70, 4, 70, NAVY_L)
        s.poly([(x - 26, B - 70), (x - 2, B - 62), (x - 26, B - 54)], RED)
    if lv >= 4:
        for k in range(3):
            s.circle(x + w + 14 + k * 0, B - 20 - k * 22, 8, (RED, BLUE, GREEN)[k], opacity=0)
        for k, c in enumerate((RED, BLUE, GOLD)):
            s.circle(262 + k * 0, B - 10, 0, c)


def hospital(s, lv):
    w = [100, 130, 170, 200, 230][lv - 1]
    h = [70, 100, 140, 170, 200][lv - 1]
    x, y = body(s, 160, w, h, WHITE)
    flat_roof(s, 160, w, y, "#C9D6E2")
    win_grid(s, x, y + 8, w, h - 66, max(2, int(w / 34)), max(1, int((h - 66) / 32)), "#BFE6FF", 0.15, lv + 20)
    s.rect(x, B - 54, w, 10, TEAL)
    s.rect(160 - 24, B - 44, 48, 44, "#BFE6FF")
    s.line(160, B - 44, 160, B, WHITE, width=3)
    cr = 16 + lv * 2
    s.rect(160 - cr - 4, y - cr * 2 - 18, cr * 2 + 8, cr * 2 + 8, WHITE, rx=8)
    s.rect(160 - cr * 0.3, y - cr * 2 - 14, cr * 0.6, cr * 2, RED, rx=3)
    s.rect(160 - cr, y - cr - 14 - cr * 0.3, cr * 2, cr * 0.6, RED, rx=3)
    if lv >= 3:
        s.rect(x - 40, B - 60, 40, 60, "#EEF3F7")
        s.rect(x - 34, B - 50, 28, 18, "#BFE6FF", rx=3)
    if lv >= 4:
        s.rect(x + w, B - 80, 44, 80, "#EEF3F7")
        win_grid(s, x + w, B - 80, 44, 60, 1, 2, "#BFE6FF", 0, 3)
    if lv == 5:
        s.ellipse(x + w - 30, y - 4, 26, 6, NAVY_L)
        s.ellipse(x + w - 30, y - 6, 20, 4, GOLD_L)
    if lv >= 2:  # ambulance
        s.rect(232 if lv < 4 else 40, B + 2, 46, 22, WHITE, rx=4)
        s.rect((232 if lv < 4 else 40) + 30, B + 6, 12, 8, "#BFE6FF")
        s.rect((232 if lv < 4 else 40) + 12, B + 8, 8, 10, RED)
        s.rect((232 if lv < 4 else 40) + 18, B - 2, 8, 5, RED, rx=2)


def hotel(s, lv):
    w = [90, 120, 140, 160, 180][lv - 1]
    h = [80, 120, 160, 190, 220][lv - 1]
    col = ["#C9A7E8", "#B89AE0", "#9F87D9", "#8C6BD8", "#7B5CC8"][lv - 1]
    x, y = body(s, 160, w, h, col)
    flat_roof(s, 160, w, y, dark(col, 0.3))
    rows = max(1, int((h - 60) / 30))
    win_grid(s, x, y + 8, w, h - 64, max(2, int(w / 34)), rows, "#E6DCFF", 0.45, lv + 30)
    s.rect(x - 8, B - 52, w + 16, 10, GOLD, rx=4)
    s.rect(160 - 22, B - 42, 44, 42, GOLD_L)
    s.rect(160 - 18, B - 40, 36, 40, "#BFE6FF")
    s.line(160, B - 40, 160, B, GOLD, width=3)
    if lv >= 3:
        s.rect(x - 34, B - 80, 34, 80, dark(col, 0.1))
        win_grid(s, x - 34, B - 78, 34, 60, 1, 2, "#E6DCFF", 0.5, 2)
        s.rect(x + w, B - 80, 34, 80, dark(col, 0.1))
        win_grid(s, x + w, B - 78, 34, 60, 1, 2, "#E6DCFF", 0.5, 5)
    star_n = lv
    for k in range(star_n):
        s.poly(star_pts(160 - (star_n - 1) * 9 + k * 18, y - 22, 8, 3.5), GOLD)
    if lv == 5:
        s.rect(156, y - 74, 8, 40, GOLD_S)
        s.circle(160, y - 76, 6, RED)


def mall(s, lv):
    w = [120, 160, 200, 230, 260][lv - 1]
    h = [60, 74, 90, 104, 118][lv - 1]
    x, y = body(s, 160, w, h, "#F5E6CC")
    flat_roof(s, 160, w, y, "#D9BE8E")
    s.rect(x + 8, y + 10, w - 16, 22, [RED, ORANGE, TEAL, PINK, RED][lv - 1], rx=4)
    panes = max(3, int(w / 30))
    pw = (w - 20) / panes
    for k in range(panes):
        s.rect(x + 10 + k * pw + 2, y + 40, pw - 4, h - 40, "#BFE6FF")
    s.poly([(x + 10, B - 10), (x + 40, y + 40), (x + 60, y + 40), (x + 10, B + 0)], WHITE, opacity=0.4)
    s.rect(160 - 20, B - 36, 40, 36, NAVY_L)
    if lv >= 3:
        dome_r = 20 + lv * 8
        s.path("M%d %dA%d %d 0 0 1 %d %dZ" % (160 - dome_r, y - 8, dome_r, dome_r * 0.8, 160 + dome_r, y - 8), "#9ED9F5")
        for k in (-1, 0, 1):
            s.line(160 + k * dome_r * 0.5, y - 8, 160 + k * dome_r * 0.2, y - 8 - dome_r * 0.78, WHITE, width=3)
    bags = lv
    for k in range(bags):
        bx = 40 + k * 18 if k < 3 else 250 + (k - 3) * 18
        s.rect(bx, B - 4, 14, 16, (GOLD, PINK, RED, TEAL, PURPLE)[k], rx=2)
    if lv >= 4:
        for k in range(2):
            s.rect([x - 40, x + w][k], B - 66, 40, 66, "#EEDDBE")
            s.rect([x - 34, x + w + 6][k], B - 56, 28, 30, "#BFE6FF")
    if lv == 5:
        flag(s, 160, y - 8 - 52, GOLD)


def small_field(s, lv):
    """Levels 1-2: a pitch with stands behind it."""
    sw = 150 if lv == 1 else 200
    rows = 2 if lv == 1 else 3
    for r in range(rows):
        y = B - 40 - (rows - r) * 16
        s.rect(160 - sw / 2 + r * 6, y, sw - r * 12, 16, [BLUE, "#6AA8EE", "#8CBCF2"][r % 3], rx=3)
        for k in range(int((sw - r * 12) / 14)):
            s.circle(160 - sw / 2 + r * 6 + 8 + k * 14, y + 5, 3.5, (RED, GOLD, WHITE, PINK)[(k + r) % 4])
    if lv == 2:
        s.rect(160 - sw / 2 - 6, B - 40 - rows * 16 - 14, sw + 12, 10, RED, rx=4)
        for x in (160 - sw / 2, 160 + sw / 2 - 4):
            s.rect(x, B - 40 - rows * 16 - 6, 4, rows * 16 + 6, NAVY_L)
    s.poly([(60, B + 10), (260, B + 10), (236, B - 40), (84, B - 40)], "#5FB24E")
    for k in range(4):
        s.poly([(60 + k * 50, B + 10), (110 + k * 50, B + 10), (96 + k * 35, B - 40), (84 + k * 35, B - 40)],
               "#6FBF5A" if k % 2 else "#5FB24E")
    s.stroke_path("M60 %dL260 %dL236 %dL84 %dZ" % (B + 10, B + 10, B - 40, B - 40), WHITE, width=3)
    s.line(160, B - 40, 160, B + 10, WHITE, width=3)
    s.ellipse(160, B - 15, 20, 9, "none", stroke=WHITE, stroke_width=3)
    for x, y, h in ((76, B - 12, 22), (244, B - 12, 22)):
        s.rect(x - 2, y - h, 4, h, WHITE)
        s.rect(x - 2, y - h, 14 if x < 160 else -14, 4, WHITE)


def stadium(s, lv):
    if lv <= 2:
        small_field(s, lv)
        return
    w = [140, 170, 210, 240, 270][lv - 1]
    h = [40, 56, 76, 96, 116][lv - 1]
    cx = 160
    s.path("M%d %dQ%d %d %d %dV%dQ%d %d %d %dZ" % (cx - w / 2, B - h, cx, B - h - 40, cx + w / 2, B - h, B - 10,
                                                    cx, B + 14, cx - w / 2, B - 10), "#E4E8EC")
    s.path("M%d %dQ%d %d %d %dV%dQ%d %d %d %dZ" % (cx - w / 2, B - h, cx, B - h - 40, cx + w / 2, B - h, B - h + 16,
                                                    cx, B - h - 22, cx - w / 2, B - h + 16), [BLUE, BLUE, RED, RED, GOLD][lv - 1])
    for k in range(max(3, int(w / 30))):
        s.rect(cx - w / 2 + 14 + k * 30, B - h + 26, 14, h - 38, "#9ED9F5", rx=3)
    s.ellipse(cx, B - 4, w * 0.32, 10, "#6FBF5A")
    if lv >= 3:
        for sx in (-1, 1):
            px = cx + sx * (w / 2 - 6)
            s.rect(px - 3, B - h - 50, 6, 50, NAVY_L)
            s.rect(px - 14, B - h - 62, 28, 14, NAVY_L, rx=3)
            s.rect(px - 11, B - h - 59, 22, 8, GOLD_L)
    if lv >= 4:
        for k in range(5):
            s.poly([(cx - 60 + k * 30, B - h - 30), (cx - 48 + k * 30, B - h - 24), (cx - 60 + k * 30, B - h - 18)],
                   (RED, GOLD, GREEN, BLUE, PINK)[k])
            s.rect(cx - 61 + k * 30, B - h - 32, 2, 30, NAVY_L)
    if lv == 5:
        put(s, cx - 20, B - h - 90, 40, trophy)


def office(s, lv):
    w = [80, 96, 110, 124, 140][lv - 1]
    h = [90, 140, 180, 210, 236][lv - 1]
    col = [BLUE, "#3E8FD8", "#3580C8", "#2F6DB5", NAVY_L][lv - 1]
    x, y = body(s, 160, w, h, col)
    s.rect(x, y, w, h, s.lin([(0, light(col, 0.3)), (1, col)], 0, 0, 1, 1))
    for c in range(int(w / 20) + 1):
        s.line(x + c * 20, y, x + c * 20, B, light(col, 0.5), width=3, opacity=0.8)
    for r in range(int(h / 22) + 1):
        s.line(x, y + r * 22, x + w, y + r * 22, light(col, 0.5), width=3, opacity=0.8)
    s.poly([(x, y + h * 0.5), (x + w * 0.5, y), (x + w * 0.7, y), (x, y + h * 0.7)], WHITE, opacity=0.22)
    s.rect(160 - 18, B - 34, 36, 34, NAVY)
    if lv >= 2:
        s.rect(x - 40, B - 70, 40, 70, "#7FA9DB")
        win_grid(s, x - 40, B - 70, 40, 60, 1, 2, "#DDF4FF", 0, 9)
    if lv >= 3:
        s.rect(x + w, B - 100, 44, 100, "#5C8FCC")
        win_grid(s, x + w, B - 100, 44, 90, 1, 3, "#DDF4FF", 0.3, 8)
    flat_roof(s, 160, w, y, NAVY)
    if lv >= 4:
        s.rect(156, y - 50, 8, 42, NAVY)
        s.circle(160, y - 52, 6, RED)
    if lv == 5:
        s.poly([(x + 6, y - 8), (160, y - 40), (x + w - 6, y - 8)], GOLD)


def landmark(s, lv):
    h = [70, 100, 130, 160, 180][lv - 1]
    cx = 160
    s.rect(cx - 40 - lv * 6, B - 20, 80 + lv * 12, 20, STONE_S)
    s.rect(cx - 30 - lv * 4, B - 34, 60 + lv * 8, 16, STONE)
    col = [STONE, "#E8D3A8", GOLD_L, GOLD, GOLD][lv - 1]
    dk = [STONE_S, "#C9B48A", GOLD, GOLD_S, GOLD_S][lv - 1]
    top = B - 34 - h
    s.poly([(cx - 18 - lv * 2, B - 34), (cx - 8, top + 30), (cx + 8, top + 30), (cx + 18 + lv * 2, B - 34)], col)
    s.poly([(cx, top + 30), (cx + 8, top + 30), (cx + 18 + lv * 2, B - 34), (cx, B - 34)], dk)
    if lv >= 2:
        s.ellipse(cx, top + 60 + h * 0.2, 30 + lv * 4, 10, dk)
        s.ellipse(cx, top + 56 + h * 0.2, 28 + lv * 4, 9, col)
    if lv >= 3:
        s.circle(cx, top + 24, 18 + lv * 2, dk)
        s.circle(cx, top + 20, 18 + lv * 2, col)
        s.circle(cx, top + 20, 8 + lv, "#BFE6FF")
    s.poly([(cx - 4, top + 4), (cx, top - 30), (cx + 4, top + 4)], dk)
    if lv >= 4:
        s.poly(star_pts(cx, top - 34, 14, 6), GOLD_L if lv == 4 else RED)
        for sx in (-1, 1):
            s.rect(cx + sx * (60 + lv * 4) - 3, B - 64, 6, 44, dk)
            s.circle(cx + sx * (60 + lv * 4), B - 68, 10, col)
    if lv == 5:
        s.poly([(cx, top - 80), (cx - 14, top + 30), (cx + 14, top + 30)], GOLD_L, opacity=0.25)


KINDS = [(house, "house"), (bank, "bank"), (brick_factory, "brick factory"), (shop, "shop"), (park, "park"),
         (school, "school"), (hospital, "hospital"), (hotel, "hotel"), (mall, "shopping mall"), (stadium, "stadium"),
         (office, "office tower"), (landmark, "landmark tower")]


def make(w):
    for i, (fn, nm) in enumerate(KINDS):
        for lv in range(1, 6):
            s = Svg(320, 320)
            plot(s, lv)
            shrubs(s, lv) if fn is not park else None
            fn(s, lv)
            sparkles(s, lv)
            w.save("SpriteDynamic", "build_%d_%d" % (i, lv), s, "street %s, level %d" % (nm, lv))
    s = Svg(320, 320)
    plot(s, 1)
    s.ellipse(160, B, 100, 18, "#C9A77A")
    s.ellipse(160, B - 2, 92, 14, "#D9B98A")
    for x, y in ((110, B - 2), (200, B + 6), (150, B + 8)):
        s.ellipse(x, y, 8, 4, "#B5956A")
    s.rect(176, B - 120, 10, 122, BROWN)
    s.rect(186, B - 110, 10, 112, BROWN_S, opacity=0)
    s.rect(120, B - 126, 120, 66, "#7A4A27", rx=8)
    s.rect(124, B - 130, 112, 62, WHITE, rx=8)
    s.rect(124, B - 130, 112, 16, RED, rx=8)
    s.rect(124, B - 120, 112, 6, RED)
    s.rect(140, B - 104, 60, 8, STONE, rx=4)
    s.rect(140, B - 90, 80, 8, STONE, rx=4)
    s.circle(130, B - 124, 3, WHITE)
    s.circle(230, B - 124, 3, WHITE)
    bush(s, 70, B + 6, 40)
    w.save("SpriteDynamic", "build_empty", s, "empty plot with a blank for-sale sign")
    street_map(w)
    vehicles(w)
    ui_bits(w)


# ------------------------------------------------------------------------------------------- map
# The map is the street screen's scrolling content: 1080 x 4000, origin at its centre, y up (the
# coordinates the screen places plots and cars in). The roads are the cars' routes, so the cars
# drive on them; buildings stand in front of the roads (drawn after them).
MAP_W, MAP_H = 1080, 4000
PLOTS = [(-310, 1368), (304, 1033), (-300, 750), (368, 356), (-336, 206), (-103, 86), (310, -230), (20, -390),
         (-260, -820), (251, -1127), (-251, -1376), (0, -1500)]
ROUTES = [
    [(626, 787), (-592, 1395)],
    [(622, -1406), (-245, -970), (348, -657), (-458, -239), (448, 228), (-592, 755)],
    [(-610, 1336), (246, 925), (-355, 597), (350, 234), (-587, -242), (242, -652), (-349, -970), (609, -1457)],
    [(614, 1714), (-610, 1097)],
]
ROAD = "#8E96A0"
KERB = "#E9DCC0"


def mp(x, y):
    """Map coordinates (centre origin, y up) to SVG pixels."""
    return x + MAP_W / 2, MAP_H / 2 - y


def road_path(pts):
    d = "M%s %s" % tuple(num(v) for v in mp(*pts[0]))
    for x, y in pts[1:]:
        d += "L%s %s" % tuple(num(v) for v in mp(x, y))
    return d


def dashes(s, pts):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        a, b = mp(x0, y0), mp(x1, y1)
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        ux, uy = (b[0] - a[0]) / length, (b[1] - a[1]) / length
        t = 50.0
        while t + 40 < length - 50:
            s.line(a[0] + ux * t, a[1] + uy * t, a[0] + ux * (t + 40), a[1] + uy * (t + 40), WHITE, width=8,
                   opacity=0.85)
            t += 100


def street_map(w):
    s = Svg(MAP_W, MAP_H)
    # sky and skyline above the first plot, then grass all the way down
    s.rect(0, 0, MAP_W, 420, s.lin([(0, "#8FD3F4"), (1, "#D6F1FF")]))
    for x, y, wd in ((200, 90, 220), (820, 150, 180), (560, 50, 130)):
        cloud(s, x, y, wd, WHITE, 0.85)
    rnd = random.Random(12)
    x = -20
    while x < MAP_W + 20:
        bw, bh = rnd.randint(90, 150), rnd.randint(120, 260)
        col = rnd.choice(["#CBE2F0", "#BFD9EA", "#D6E8F2"])
        s.rect(x, 420 - bh, bw, bh, col)
        for r in range(int((bh - 30) / 36)):
            for c in range(int((bw - 20) / 30)):
                s.rect(x + 14 + c * 30, 420 - bh + 20 + r * 36, 16, 20, "#EAF6FF")
        x += bw + rnd.randint(-10, 12)
    s.rect(0, 400, MAP_W, MAP_H - 400, "#A8D98A")
    s.rect(0, 400, MAP_W, 24, "#8BC46E")
    for _ in range(150):
        gx, gy = rnd.uniform(0, MAP_W), rnd.uniform(440, MAP_H - 10)
        s.ellipse(gx, gy, rnd.uniform(10, 24), rnd.uniform(4, 8), "#96CC78", opacity=0.8)
    # a pond and flower beds in the open grass
    s.ellipse(*mp(-380, -1650), 150, 56, "#7FC3E8")
    s.ellipse(*mp(-380, -1645), 120, 40, SKY_L, opacity=0.6)
    for fx, fy in ((420, -1700), (-430, 480), (450, 620), (-20, 1560), (120, -900)):
        cx, cy = mp(fx, fy)
        s.ellipse(cx, cy, 70, 24, "#7FB867")
        for k in range(7):
            s.circle(cx - 54 + k * 18, cy - 4 + (k % 2) * 8, 7, (RED, GOLD, PINK, WHITE, PURPLE, ORANGE, RED)[k])
    # roads: kerb, asphalt, then the centre line
    for pts in ROUTES:
        s.stroke_path(road_path(pts), KERB, width=116)
    for pts in ROUTES:
        s.stroke_path(road_path(pts), ROAD, width=92)
    for pts in ROUTES:
        dashes(s, pts)
    # trees and lamps along the open edges, clear of the plots
    for tx, ty in ((-500, 1560), (500, 1280), (-500, 980), (500, 560), (-500, -40), (500, -420), (-500, -560),
                   (500, -880), (-480, -1120), (470, -1700), (-120, -1760), (160, 1500), (60, 560), (-90, -1080)):
        cx, cy = mp(tx, ty)
        tree(s, cx, cy, 120)
    for lx, ly in ((-60, 1210), (430, 860), (-470, 650), (120, 120), (-200, -420), (380, -1000), (-520, -1300)):
        cx, cy = mp(lx, ly)
        lamp_post(s, cx, cy, 90)
    w.save("Sprite", "street_map", s, "street map 1080x4000: sky and skyline, grass, four roads past twelve plots")


CAR_UP = [RED, BLUE, GREEN, ORANGE]
CAR_DOWN = [GOLD, PURPLE, TEAL, WHITE, PINK, NAVY_L]


def van(s, x, base, wd, col):
    h = wd * 0.5
    s.ellipse(x + wd / 2, base, wd * 0.55, h * 0.1, BLACK, opacity=0.15)
    s.rect(x, base - h, wd * 0.72, h * 0.85, col, rx=8)
    s.path("M%s %sL%s %sQ%s %s %s %sL%s %sZ" % tuple(num(v) for v in (
        x + wd * 0.7, base - h * 0.7, x + wd * 0.86, base - h * 0.7, x + wd, base - h * 0.55, x + wd, base - h * 0.35,
        x + wd * 0.7, base - h * 0.15)), col)
    s.rect(x + wd * 0.74, base - h * 0.64, wd * 0.14, h * 0.24, "#BFE6FF", rx=3)
    s.rect(x + wd * 0.08, base - h * 0.8, wd * 0.54, h * 0.3, WHITE, opacity=0.35, rx=4)
    s.rect(x, base - h * 0.28, wd, h * 0.12, dark(col, 0.25), rx=3)
    for wx in (x + wd * 0.2, x + wd * 0.8):
        s.circle(wx, base - h * 0.14, h * 0.17, NAVY)
        s.circle(wx, base - h * 0.14, h * 0.08, STONE)


def vehicles(w):
    for k, col in enumerate(CAR_UP):
        s = Svg(128, 72)
        car(s, 6, 66, 116, col)
        w.save("Sprite", "car_up_%d" % k, s, "car driving on the street (%s), faces right" % col)
    for k, col in enumerate(CAR_DOWN):
        s = Svg(128, 72)
        if k % 2:
            van(s, 6, 66, 116, col)
        else:
            car(s, 6, 66, 116, col)
        w.save("Sprite", "car_down_%d" % k, s, "%s on the street (%s), faces right" % ("van" if k % 2 else "car", col))
    looks = [(BLUE, NAVY, False), (RED, NAVY_L, False), (GREEN, BROWN, False), (PINK, NAVY, False),
             (ORANGE, NAVY_L, False), (PURPLE, BROWN_S, False)]
    for k, (shirt, pants, fem) in enumerate(looks):
        s = Svg(48, 96)
        person(s, 24, 92, 90, shirt=shirt, pants=pants, female=fem, hair=("#4A2E1E", "#2A1A10", "#8A5A2E")[k % 3])
        w.save("Sprite", "walker_%d" % k, s, "passer-by on the street, faces right")


# ------------------------------------------------------------------------------ street screen bits

def padlock(s, col=GOLD, dk=GOLD_S):
    s.shadow(64, 118, 38, 6)
    s.path("M38 58V42Q38 14 64 14Q90 14 90 42V58H78V42Q78 26 64 26Q50 26 50 42V58Z", STONE_S)
    s.rect(26, 56, 76, 60, dk, rx=12)
    s.rect(26, 54, 76, 56, col, rx=12)
    s.circle(64, 78, 9, NAVY)
    s.rect(60, 80, 8, 18, NAVY, rx=3)
    s.rect(34, 60, 10, 40, WHITE, opacity=0.3, rx=5)


def hammer_pic(s):
    s.begin("rotate(-35 64 64)")
    s.rect(58, 40, 12, 84, BROWN, rx=5)
    s.rect(64, 40, 6, 84, BROWN_S, rx=3)
    s.rect(30, 14, 68, 32, NAVY_L, rx=6)
    s.rect(30, 14, 68, 12, light(NAVY_L, 0.3), rx=6)
    s.rect(88, 14, 10, 32, NAVY, rx=4)
    s.end()


def people_pic(s):
    s.circle(44, 44, 20, SKIN)
    s.path("M14 112Q14 72 44 72Q74 72 74 112Z", BLUE)
    s.circle(86, 40, 22, SKIN_S)
    s.circle(86, 38, 22, SKIN)
    s.path("M52 116Q52 72 86 72Q120 72 120 116Z", RED)
    s.path("M64 36A22 22 0 0 1 108 36Q86 26 64 36Z", "#4A2E1E")
    s.path("M24 42A20 20 0 0 1 64 42Q44 30 24 42Z", "#2A1A10")


def level_star(s):
    s.poly(star_pts(64, 68, 58, 26), GOLD_S)
    s.poly(star_pts(64, 62, 58, 26), GOLD)
    s.poly(star_pts(64, 62, 34, 15), GOLD_L, opacity=0.7)


def envelope_open(s):
    s.shadow(64, 122, 44, 6)
    s.rect(18, 30, 92, 88, RED_S, rx=10)
    # the flap thrown open above, coins spilling out
    s.path("M18 40Q64 -6 110 40Z", RED_S)
    for cx, cy, r in ((44, 34, 16), (80, 28, 18), (62, 16, 14)):
        coin(s, cx, cy, r)
    s.rect(18, 44, 92, 74, RED, rx=10)
    s.path("M18 50Q64 86 110 50V44H18Z", RED_S, opacity=0.6)
    s.rect(26, 66, 8, 42, WHITE, opacity=0.2, rx=4)


def speech_bubble(s):
    s.rect(4, 4, 120, 96, WHITE, rx=24)
    s.poly([(24, 96), (20, 124), (52, 96)], WHITE)


def ui_bits(w):
    def icon(name, size, fn, purpose):
        s = Svg(size, size)
        put(s, 0, 0, size, fn)
        w.save("Sprite", name, s, purpose)
    icon("lock", 128, padlock, "padlock over an entry that is still locked")
    icon("hammer", 96, hammer_pic, "hammer rocking over a building under construction")
    icon("people", 96, people_pic, "two people: the street's visitors")
    icon("level_star", 128, level_star, "gold star holding the street level")
    icon("envelope_open", 160, envelope_open, "red envelope torn open, coins spilling out")
    icon("speech_bubble", 128, speech_bubble, "white speech bubble (sliced), tail at the bottom left")
