"""Reusable drawings. Most take an Svg and draw on a local 128 x 128 grid; place them with
`put(s, x, y, size)` which wraps the drawing in a translate/scale group."""

import math

from svg import *  # noqa: F401,F403  (palette and helpers)


def put(s, x, y, size, fn, *args, **kw):
    s.begin("translate(%s %s) scale(%s)" % (num(x), num(y), num(size / 128.0)))
    fn(s, *args, **kw)
    s.end()


def put_rot(s, x, y, size, deg, fn, *args, **kw):
    """Like put, rotated about the drawing's centre."""
    s.begin("translate(%s %s) rotate(%s %s %s) scale(%s)" % (
        num(x), num(y), num(deg), num(size / 2), num(size / 2), num(size / 128.0)))
    fn(s, *args, **kw)
    s.end()


# ---------------------------------------------------------------------------------------- money

def coin(s, cx=64, cy=64, r=52, face=GOLD, edge=GOLD_S, hi=GOLD_L, emblem="star"):
    s.circle(cx, cy + r * 0.12, r, edge)
    s.circle(cx, cy, r, face)
    s.circle(cx, cy, r * 0.76, edge, opacity=0.55)
    s.circle(cx, cy + r * 0.04, r * 0.7, face)
    if emblem == "star":
        s.poly(star_pts(cx, cy + r * 0.06, r * 0.46, r * 0.2), edge)
        s.poly(star_pts(cx, cy, r * 0.46, r * 0.2), hi)
    elif emblem == "ingot":
        ingot_shape(s, cx, cy + r * 0.05, r * 0.9, edge, edge)
        ingot_shape(s, cx, cy, r * 0.9, hi, hi)
    s.path("M%s %sA%s %s 0 0 1 %s %s" % (num(cx - r * 0.72), num(cy - r * 0.1), num(r * 0.74), num(r * 0.74),
                                         num(cx - r * 0.1), num(cy - r * 0.72)),
           "none", stroke=WHITE, stroke_width=max(4, r * 0.1), stroke_linecap="round", opacity=0.75)


def ingot_shape(s, cx, cy, w, top, body):
    h = w * 0.5
    s.path("M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (
        num(cx - w * 0.5), num(cy - h * 0.2), num(cx), num(cy - h * 0.05), num(cx + w * 0.5), num(cy - h * 0.2),
        num(cx + w * 0.34), num(cy + h * 0.45), num(cx), num(cy + h * 0.6), num(cx - w * 0.34), num(cy + h * 0.45)),
        body)
    s.ellipse(cx, cy - h * 0.22, w * 0.22, h * 0.26, top)


def ingot(s, cx=64, cy=70, w=100):
    """Gold ingot (boat shaped), drawn at its centre."""
    h = w * 0.55
    s.path("M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (
        num(cx - w * 0.5), num(cy - h * 0.3), num(cx), num(cy - h * 0.02), num(cx + w * 0.5), num(cy - h * 0.3),
        num(cx + w * 0.36), num(cy + h * 0.42), num(cx), num(cy + h * 0.62), num(cx - w * 0.36), num(cy + h * 0.42)),
        GOLD_S)
    s.path("M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (
        num(cx - w * 0.44), num(cy - h * 0.28), num(cx), num(cy - h * 0.04), num(cx + w * 0.44), num(cy - h * 0.28),
        num(cx + w * 0.3), num(cy + h * 0.32), num(cx), num(cy + h * 0.48), num(cx - w * 0.3), num(cy + h * 0.32)),
        GOLD)
    s.ellipse(cx, cy - h * 0.3, w * 0.24, h * 0.3, GOLD_S)
    s.ellipse(cx, cy - h * 0.34, w * 0.2, h * 0.24, GOLD_L)
    s.ellipse(cx - w * 0.06, cy - h * 0.42, w * 0.07, h * 0.07, WHITE, opacity=0.8)


def coin_side(s, cx, cy, r, h=None):
    """A coin seen edge-on (for stacks)."""
    h = h or r * 0.36
    s.ellipse(cx, cy + h * 0.35, r, h, GOLD_S)
    s.rect(cx - r, cy - h * 0.15, r * 2, h * 0.5, GOLD_S)
    s.ellipse(cx, cy - h * 0.15, r, h, GOLD)
    s.ellipse(cx, cy - h * 0.15, r * 0.7, h * 0.62, GOLD_L, opacity=0.6)


def coin_stack(s, cx, base, r, n):
    step = r * 0.32
    for i in range(n):
        coin_side(s, cx, base - i * step, r)


def bill(s, x=14, y=34, w=100, h=60, face=GREEN, dk="#2D7F3A", lt=GREEN_L):
    s.rect(x, y + 6, w, h, dk, rx=8)
    s.rect(x, y, w, h, face, rx=8)
    s.rect(x + 7, y + 7, w - 14, h - 14, "none", rx=5, stroke=lt, stroke_width=4)
    s.circle(x + w / 2, y + h / 2, h * 0.24, lt)
    s.circle(x + w / 2, y + h / 2, h * 0.13, face)
    s.circle(x + 17, y + h / 2, 4, lt)
    s.circle(x + w - 17, y + h / 2, 4, lt)


def money_icon(s):
    """The premium currency: a fanned stack of bills with a gold band."""
    s.shadow(64, 112, 50, 9)
    s.begin("rotate(-14 64 64)")
    bill(s, 14, 30, 100, 58)
    s.end()
    s.begin("rotate(-4 64 64)")
    bill(s, 14, 38, 100, 58)
    s.end()
    s.begin("rotate(6 64 64)")
    bill(s, 14, 46, 100, 58)
    s.rect(54, 46, 20, 58, GOLD, opacity=1)
    s.rect(54, 46, 20, 8, GOLD_L)
    s.rect(54, 96, 20, 8, GOLD_S)
    s.end()


def brick(s, x, y, w=60, h=28, face="#E8733D", top="#F59A62", dk="#B5502A"):
    """One clay brick in three-quarter view: front face plus a lighter top."""
    d = h * 0.45
    s.poly([(x, y), (x + d, y - d), (x + w + d, y - d), (x + w, y)], top)
    s.poly([(x + w, y), (x + w + d, y - d), (x + w + d, y + h - d), (x + w, y + h)], dk)
    s.rect(x, y, w, h, face)
    s.rect(x + 6, y + h * 0.6, w - 12, 4, dk, opacity=0.35, rx=2)


def brick_icon(s):
    s.shadow(62, 112, 52, 9)
    brick(s, 10, 76, 52, 26)
    brick(s, 64, 76, 52, 26)
    brick(s, 36, 46, 52, 26)
    s.ellipse(44, 40, 10, 3, WHITE, opacity=0.55)


def gold_icon(s):
    s.shadow(64, 116, 46, 8)
    coin(s, 64, 60, 52)


# --------------------------------------------------------------------------------------- nature

def cloud(s, cx, cy, w, col=WHITE, op=None):
    h = w * 0.42
    s.begin(None, op)
    s.ellipse(cx, cy + h * 0.18, w * 0.5, h * 0.3, col)
    s.circle(cx - w * 0.2, cy + h * 0.02, h * 0.38, col)
    s.circle(cx + w * 0.06, cy - h * 0.16, h * 0.5, col)
    s.circle(cx + w * 0.28, cy + h * 0.06, h * 0.32, col)
    s.end()


def tree(s, x, base, h, col=GREEN, dk="#2F8A3C", trunk=BROWN):
    s.rect(x - h * 0.06, base - h * 0.42, h * 0.12, h * 0.42, trunk, rx=h * 0.03)
    s.circle(x, base - h * 0.62, h * 0.3, dk)
    s.circle(x - h * 0.04, base - h * 0.66, h * 0.27, col)
    s.circle(x - h * 0.12, base - h * 0.76, h * 0.08, GREEN_L, opacity=0.8)


def pine(s, x, base, h, col="#3C9A55"):
    s.rect(x - h * 0.05, base - h * 0.2, h * 0.1, h * 0.2, BROWN)
    s.poly([(x, base - h), (x + h * 0.28, base - h * 0.45), (x + h * 0.16, base - h * 0.45),
            (x + h * 0.36, base - h * 0.16), (x - h * 0.36, base - h * 0.16), (x - h * 0.16, base - h * 0.45),
            (x - h * 0.28, base - h * 0.45)], col)
    s.poly([(x, base - h), (x - h * 0.28, base - h * 0.45), (x - h * 0.16, base - h * 0.45),
            (x - h * 0.36, base - h * 0.16), (x, base - h * 0.16)], light(col, 0.2))


def bush(s, x, base, w, col=GREEN):
    s.ellipse(x, base - w * 0.2, w * 0.5, w * 0.25, dark(col, 0.2))
    s.circle(x - w * 0.2, base - w * 0.25, w * 0.22, col)
    s.circle(x + w * 0.12, base - w * 0.3, w * 0.26, col)
    s.circle(x + w * 0.06, base - w * 0.4, w * 0.08, GREEN_L, opacity=0.7)


def sun(s, cx, cy, r, col="#FFD45C", glow=0.25):
    s.circle(cx, cy, r * 1.7, GOLD_L, opacity=glow * 0.6)
    s.circle(cx, cy, r * 1.3, GOLD_L, opacity=glow)
    s.circle(cx, cy, r, col)


def lamp_post(s, x, base, h, col=NAVY_L):
    s.rect(x - 3, base - h, 6, h, col)
    s.rect(x - 8, base - 8, 16, 8, col, rx=3)
    s.circle(x, base - h, 9, GOLD_L)
    s.rect(x - 10, base - h - 12, 20, 6, col, rx=3)


# ---------------------------------------------------------------------------------------- people

def person(s, x, base, h, shirt=BLUE, pants=NAVY, hair="#4A2E1E", skin=SKIN, female=False, face_dir=1):
    """A small chibi passer-by standing on `base`, `h` tall."""
    u = h / 10.0
    s.ellipse(x, base, u * 2.4, u * 0.5, BLACK, opacity=0.15)
    s.rect(x - u * 1.3, base - u * 3.2, u * 1.1, u * 3.2, pants, rx=u * 0.5)
    s.rect(x + u * 0.2, base - u * 3.2, u * 1.1, u * 3.2, pants, rx=u * 0.5)
    if female:
        s.path("M%s %sL%s %sL%s %sL%s %sZ" % (num(x - u * 1.4), num(base - u * 6.6), num(x + u * 1.4), num(base - u * 6.6),
                                              num(x + u * 2.2), num(base - u * 2.6), num(x - u * 2.2), num(base - u * 2.6)), shirt)
    else:
        s.rect(x - u * 1.7, base - u * 6.6, u * 3.4, u * 3.8, shirt, rx=u * 1.1)
    s.circle(x, base - u * 8, u * 1.9, skin)
    if female:
        s.path("M%s %sA%s %s 0 0 1 %s %sL%s %sQ%s %s %s %sZ" % (
            num(x - u * 2.1), num(base - u * 7.2), num(u * 2.1), num(u * 2.2), num(x + u * 2.1), num(base - u * 7.2),
            num(x + u * 2.2), num(base - u * 6.0), num(x + u * 0.3), num(base - u * 9.0), num(x - u * 2.2), num(base - u * 6.0)), hair)
    else:
        s.path("M%s %sA%s %s 0 0 1 %s %sQ%s %s %s %sZ" % (
            num(x - u * 1.95), num(base - u * 7.9), num(u * 1.95), num(u * 2.0), num(x + u * 1.95), num(base - u * 7.9),
            num(x), num(base - u * 9.2), num(x - u * 1.95), num(base - u * 7.9)), hair)
    s.circle(x + face_dir * u * 0.7, base - u * 7.8, u * 0.28, NAVY)


# ----------------------------------------------------------------------------------- architecture

def windows(s, x, y, cols, rows, ww, wh, gx, gy, col="#BFE6FF", lit=None, frame=None):
    """A grid of windows; `lit` is a set of (c, r) drawn warm yellow."""
    for r in range(rows):
        for c in range(cols):
            wx, wy = x + c * (ww + gx), y + r * (wh + gy)
            fill = GOLD_L if lit and (c, r) in lit else col
            if frame:
                s.rect(wx - 3, wy - 3, ww + 6, wh + 6, frame, rx=3)
            s.rect(wx, wy, ww, wh, fill, rx=min(4, ww * 0.2))
            if fill == col:
                s.poly([(wx, wy + wh * 0.55), (wx + ww * 0.55, wy), (wx + ww * 0.8, wy), (wx, wy + wh * 0.85)],
                       WHITE, opacity=0.45)


def awning(s, x, y, w, h, c1=RED, c2=WHITE, n=6):
    """A striped shop awning with scalloped edge."""
    sw = w / n
    s.rect(x, y, w, h, c2)
    for i in range(0, n, 2):
        s.rect(x + i * sw, y, sw, h, c1)
    for i in range(n):
        s.path("M%s %sA%s %s 0 0 0 %s %sZ" % (num(x + i * sw), num(y + h), num(sw / 2), num(sw / 2.4),
                                              num(x + (i + 1) * sw), num(y + h)), c1 if i % 2 == 0 else c2)
    s.rect(x, y, w, h * 0.18, BLACK, opacity=0.12)


def door(s, x, base, w, h, col=BROWN, glass=True):
    s.rect(x, base - h, w, h, col, rx=w * 0.12)
    if glass:
        s.rect(x + w * 0.15, base - h * 0.88, w * 0.7, h * 0.45, "#BFE6FF", rx=w * 0.08)
    s.circle(x + w * 0.8, base - h * 0.42, max(2.5, w * 0.06), GOLD)


def car(s, x, base, w, col=RED):
    h = w * 0.42
    s.ellipse(x + w / 2, base, w * 0.55, h * 0.12, BLACK, opacity=0.15)
    s.path("M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sL%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % tuple(num(v) for v in (
        x, base - h * 0.25, x, base - h * 0.6, x + w * 0.15, base - h * 0.62,
        x + w * 0.28, base - h, x + w * 0.3, base - h, x + w * 0.4, base - h,
        x + w * 0.66, base - h, x + w * 0.8, base - h * 0.62, x + w, base - h * 0.55, x + w, base - h * 0.25,
        x + w, base - h * 0.15, x + w * 0.9, base - h * 0.15)), col)
    s.path("M%s %sL%s %sL%s %sL%s %sZ" % tuple(num(v) for v in (
        x + w * 0.24, base - h * 0.62, x + w * 0.34, base - h * 0.9, x + w * 0.62, base - h * 0.9,
        x + w * 0.74, base - h * 0.62)), "#BFE6FF")
    s.rect(x + w * 0.47, base - h * 0.9, w * 0.04, h * 0.3, col)
    s.rect(x, base - h * 0.3, w, h * 0.14, dark(col, 0.2), rx=h * 0.07)
    for wx in (x + w * 0.22, x + w * 0.78):
        s.circle(wx, base - h * 0.15, h * 0.2, NAVY)
        s.circle(wx, base - h * 0.15, h * 0.09, STONE)


# --------------------------------------------------------------------------------- pictograms 128

def lightning(s, col=GOLD, dk=GOLD_S):
    s.poly([(74, 8), (28, 72), (60, 72), (50, 120), (100, 50), (68, 50), (82, 8)], dk, transform="translate(0 5)")
    s.poly([(74, 8), (28, 72), (60, 72), (50, 120), (100, 50), (68, 50), (82, 8)], col)
    s.poly([(74, 8), (82, 8), (62, 44), (52, 44)], WHITE, opacity=0.5)


def star_badge(s, col=GOLD, dk=GOLD_S, hi=GOLD_L):
    s.poly(star_pts(64, 70, 56, 24), dk)
    s.poly(star_pts(64, 64, 56, 24), col)
    s.poly(star_pts(64, 64, 30, 13), hi)


def heart(s, cx=64, cy=64, r=50, col=RED, dk=RED_S):
    def d(oy):
        return ("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % tuple(num(v) for v in (
            cx, cy + r * 0.8 + oy, cx - r * 1.3, cy + oy, cx - r * 0.7, cy - r * 0.9 + oy, cx, cy - r * 0.35 + oy,
            cx + r * 0.7, cy - r * 0.9 + oy, cx + r * 1.3, cy + oy, cx, cy + r * 0.8 + oy)))
    s.path(d(r * 0.1), dk)
    s.path(d(0), col)
    s.ellipse(cx - r * 0.42, cy - r * 0.28, r * 0.16, r * 0.1, WHITE, opacity=0.6, transform="rotate(-35 %s %s)" % (
        num(cx - r * 0.42), num(cy - r * 0.28)))


def clock(s, cx=64, cy=64, r=50, face=WHITE, rim=BLUE, hands=NAVY, h1=-60, h2=60):
    s.circle(cx, cy + 5, r, dark(rim, 0.3))
    s.circle(cx, cy, r, rim)
    s.circle(cx, cy, r * 0.8, face)
    for i in range(12):
        a = math.radians(i * 30)
        rr = r * (0.66 if i % 3 else 0.6)
        s.line(cx + rr * math.sin(a), cy - rr * math.cos(a), cx + r * 0.72 * math.sin(a), cy - r * 0.72 * math.cos(a),
               light(hands, 0.4), width=4 if i % 3 else 6)
    for ang, ln in ((h1, 0.38), (h2, 0.56)):
        a = math.radians(ang)
        s.line(cx, cy, cx + r * ln * math.sin(a), cy - r * ln * math.cos(a), hands, width=max(4, r * 0.1))
    s.circle(cx, cy, r * 0.09, RED)


def trophy(s, col=GOLD, dk=GOLD_S, hi=GOLD_L):
    s.shadow(64, 118, 40, 6)
    s.stroke_path("M34 30C10 30 12 64 40 66", dk, width=9)
    s.stroke_path("M94 30C118 30 116 64 88 66", dk, width=9)
    s.path("M28 20H100V44C100 70 84 84 64 84C44 84 28 70 28 44Z", col)
    s.path("M28 20H100V28H28Z", dk)
    s.rect(56, 82, 16, 16, dk)
    s.rect(38, 96, 52, 18, NAVY_L, rx=5)
    s.rect(46, 101, 36, 7, GOLD_L, rx=3)
    s.path("M40 32H52V52C52 60 56 66 60 70C48 68 40 58 40 46Z", hi, opacity=0.8)
    s.poly(star_pts(72, 50, 12, 5), hi)


def medal(s, col=GOLD, dk=GOLD_S, hi=GOLD_L, ribbon=RED, rib_dk=RED_S, n=None):
    s.poly([(36, 4), (58, 4), (74, 50), (52, 50)], rib_dk)
    s.poly([(70, 4), (92, 4), (76, 50), (54, 50)], ribbon)
    s.circle(64, 82, 40, dk)
    s.circle(64, 78, 40, col)
    s.circle(64, 78, 30, dk, opacity=0.5)
    s.circle(64, 80, 28, col)
    s.poly(star_pts(64, 80, 18, 8), hi)
    s.path("M34 70A32 32 0 0 1 56 46", "none", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.7)


def gift_box(s, box=RED, box_dk=RED_S, rib=GOLD, rib_dk=GOLD_S):
    s.shadow(64, 118, 48, 7)
    s.rect(18, 56, 92, 58, box_dk, rx=6)
    s.rect(18, 56, 92, 52, box, rx=6)
    s.rect(12, 42, 104, 22, box, rx=6)
    s.rect(12, 58, 104, 6, box_dk, opacity=0.6)
    s.rect(56, 42, 16, 72, rib)
    s.rect(56, 42, 16, 6, rib_dk, opacity=0.5)
    s.path("M64 42C50 18 26 22 34 36C38 42 52 42 64 42Z", rib)
    s.path("M64 42C78 18 102 22 94 36C90 42 76 42 64 42Z", rib)
    s.path("M64 42C56 30 44 28 42 34C44 38 54 40 64 42Z", rib_dk, opacity=0.6)
    s.path("M64 42C72 30 84 28 86 34C84 38 74 40 64 42Z", rib_dk, opacity=0.6)
    s.circle(64, 42, 7, rib_dk)
    s.rect(24, 64, 10, 36, WHITE, opacity=0.25, rx=4)


def envelope(s, col=RED, dk=RED_S):
    s.shadow(64, 120, 40, 6)
    s.rect(22, 10, 84, 108, dk, rx=10)
    s.rect(22, 10, 84, 102, col, rx=10)
    s.path("M22 20Q64 62 106 20V16Q106 10 100 10H28Q22 10 22 16Z", dk)
    s.circle(64, 44, 16, GOLD_S)
    s.circle(64, 42, 16, GOLD)
    s.rect(58, 36, 12, 12, GOLD_S, rx=2)
    s.rect(30, 60, 8, 44, WHITE, opacity=0.2, rx=4)


def chest_pic(s):
    s.shadow(64, 118, 52, 7)
    s.rect(14, 56, 100, 58, "#8A4F24", rx=8)
    s.rect(14, 56, 100, 52, BROWN, rx=8)
    s.path("M14 58V44Q14 18 40 18H88Q114 18 114 44V58Z", "#B97A45")
    s.path("M14 58V50H114V58Z", "#8A4F24")
    for x in (30, 90):
        s.rect(x, 18, 10, 96, GOLD_S)
        s.rect(x + 2, 18, 6, 96, GOLD)
    s.rect(14, 54, 100, 8, GOLD)
    s.rect(52, 48, 24, 28, GOLD_S, rx=5)
    s.rect(54, 48, 20, 24, GOLD, rx=5)
    s.circle(64, 58, 4, NAVY)
    s.rect(62, 58, 4, 8, NAVY)
    s.path("M22 44Q24 26 40 26", "none", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.5)


def rocket(s, body=WHITE, accent=RED):
    s.path("M50 92L34 110L38 84Z", accent)
    s.path("M78 92L94 110L90 84Z", accent)
    s.path("M64 8C86 24 92 56 82 96H46C36 56 42 24 64 8Z", STONE)
    s.path("M64 8C86 24 92 56 82 96H64Z", body, opacity=0)
    s.path("M64 8C84 24 88 56 78 96H46C36 56 42 24 64 8Z", body)
    s.path("M64 8C74 16 80 26 83 36H45C48 26 54 16 64 8Z", accent)
    s.circle(64, 56, 12, NAVY_L)
    s.circle(64, 56, 8, SKY)
    s.circle(61, 53, 3, WHITE)
    s.path("M50 96H78L72 108H56Z", NAVY_L)
    s.path("M56 108Q64 130 72 108Z", ORANGE)
    s.path("M59 108Q64 122 69 108Z", GOLD_L)


def crown(s, col=GOLD, dk=GOLD_S, hi=GOLD_L, gem=RED):
    s.path("M16 40L40 64L64 24L88 64L112 40L102 100H26Z", dk, transform="translate(0 5)")
    s.path("M16 40L40 64L64 24L88 64L112 40L102 100H26Z", col)
    s.rect(26, 88, 76, 12, dk)
    for x, y in ((16, 40), (64, 24), (112, 40)):
        s.circle(x, y, 8, hi)
    s.circle(64, 72, 9, gem)
    s.circle(40, 78, 6, TEAL)
    s.circle(88, 78, 6, TEAL)
    s.path("M30 50L40 64L46 54", "none", stroke=hi, stroke_width=5, stroke_linecap="round", opacity=0.8)


def check_mark(s, col=GREEN, dk="#2D7F3A"):
    s.stroke_path("M24 66L52 94L106 36", dk, width=22, transform="translate(0 5)")
    s.stroke_path("M24 66L52 94L106 36", col, width=22)


def arrow_up_pic(s, col=GREEN, dk="#2D7F3A"):
    pts = [(64, 10), (112, 62), (84, 62), (84, 116), (44, 116), (44, 62), (16, 62)]
    s.poly(pts, dk, transform="translate(0 6)")
    s.poly(pts, col)
    s.poly([(64, 10), (80, 27), (52, 62), (44, 62), (44, 54), (28, 54), (16, 62)], WHITE, opacity=0.25)


def target_pic(s):
    s.circle(64, 70, 52, RED_S)
    for r, c in ((52, RED), (40, WHITE), (28, RED), (16, WHITE), (7, RED)):
        s.circle(64, 66, r, c)
    s.line(64, 66, 108, 22, NAVY, width=6)
    s.poly([(108, 22), (104, 8), (114, 12), (120, 22), (114, 26)], GOLD)


def gear(s, cx=64, cy=64, r=48, col=NAVY_L, hole=WHITE):
    pts = []
    n = 8
    for i in range(n * 4):
        a = math.radians(i * 360 / (n * 4) - 90 + 360 / (n * 8))
        rr = r if (i % 4) in (0, 1) else r * 0.76
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    s.poly(pts, col)
    s.circle(cx, cy, r * 0.4, hole)


def globe(s, sea=BLUE, land=GREEN):
    s.shadow(64, 120, 36, 6)
    s.circle(64, 58, 48, BLUE_S)
    s.circle(64, 56, 46, sea)
    s.path("M36 30C48 26 58 34 54 44C50 54 38 50 34 60C30 54 28 40 36 30Z", land)
    s.path("M72 18C86 22 100 34 104 48C96 50 90 44 82 48C74 52 80 64 72 70C64 62 60 50 68 40C74 34 66 24 72 18Z", land)
    s.path("M48 76C60 72 70 80 66 94C58 98 48 96 42 90C42 84 44 80 48 76Z", land)
    s.path("M30 40A40 40 0 0 1 52 16", "none", stroke=WHITE, stroke_width=6, stroke_linecap="round", opacity=0.5)
    s.rect(60, 104, 8, 12, GOLD_S)
    s.rect(40, 112, 48, 8, GOLD, rx=4)


def play_tv(s):
    """Rewarded-video mark: a small TV with a play triangle."""
    s.line(48, 12, 60, 26, NAVY_L, width=6)
    s.line(82, 12, 68, 26, NAVY_L, width=6)
    s.rect(10, 26, 108, 82, NAVY, rx=18)
    s.rect(18, 34, 92, 66, "#FF7A5C", rx=12)
    s.rect(18, 34, 92, 30, WHITE, rx=12, opacity=0.18)
    s.poly([(54, 48), (82, 67), (54, 86)], WHITE)
    s.rect(28, 108, 16, 8, NAVY, rx=3)
    s.rect(84, 108, 16, 8, NAVY, rx=3)


def hand(s, skin=SKIN, dk=SKIN_S, cuff=BLUE):
    """Tutorial pointing finger, fingertip at top-left (about 30, 10)."""
    s.path("M30 14Q30 4 40 4Q50 4 50 14V56L56 52Q64 46 72 52L76 56Q84 50 92 56L96 60Q104 56 110 64V92Q110 112 92 120H58Q46 120 40 108L20 76Q14 66 22 62Q30 58 36 66L30 60Z",
           dk, transform="translate(3 4)")
    s.path("M30 14Q30 4 40 4Q50 4 50 14V56L56 52Q64 46 72 52L76 56Q84 50 92 56L96 60Q104 56 110 64V92Q110 112 92 120H58Q46 120 40 108L20 76Q14 66 22 62Q30 58 30 70Z",
           skin)
    s.stroke_path("M72 54V78M92 58V80", dk, width=4)
    s.path("M34 12Q34 8 40 8", "none", stroke=WHITE, stroke_width=4, stroke_linecap="round", opacity=0.7)


def moon(s, cx, cy, r, col=GOLD_L):
    s.path("M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 1 %s %sZ" % tuple(num(v) for v in (
        cx + r * 0.3, cy - r * 0.95, r, r, cx + r * 0.95, cy + r * 0.3, r * 0.78, r * 0.78,
        cx + r * 0.3, cy - r * 0.95)), col)


def sparkle_pic(s, cx=64, cy=64, r=56, col=WHITE, core=GOLD_L):
    w = r * 0.22
    d = "M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % tuple(num(v) for v in (
        cx, cy - r, cx + w, cy - w, cx + r, cy, cx + w, cy + w, cx, cy + r, cx - w, cy + w, cx - r, cy,
        cx - w, cy - w, cx, cy - r))
    s.path(d, core)
    s.begin("translate(%s %s) scale(0.55) translate(%s %s)" % (num(cx), num(cy), num(-cx), num(-cy)))
    s.path(d, col)
    s.end()
