#!/usr/bin/env python3
"""Draws the intro comic's panels: the player's start as a street vendor, in three pages.

    python3 tools/art/comic.py

Page 1: the city at dawn, a young vendor with empty pockets, the noodle cart, the first bowl,
the first customer, the first coin, a happy evening. Page 2: rainy days, counting coins at night,
an idea, a fruit crate, a second stall and its queue, the shop front, a proud grin. Page 3: the
vendor waving (two frames), an office, a coin flying up, the trophy, the skyline, the player's own
tower, the secretary's handshake, a sparkle. No words in any picture."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svg import (GOLD, GOLD_S, GOLD_L, RED, RED_S, NAVY, NAVY_L, CREAM, GREEN, GREEN_L, SKY, SKY_L,  # noqa: E402
                 ORANGE, PINK, PURPLE, TEAL, BLUE, BROWN, BROWN_S, SKIN, SKIN_S, STONE, WHITE)

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "Sprite")


def rect(x, y, w, h, fill, rx=0):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>' % (x, y, w, h, rx, fill)


def circle(x, y, r, fill):
    return '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (x, y, r, fill)


def poly(points, fill):
    return '<polygon points="%s" fill="%s"/>' % (" ".join("%g,%g" % p for p in points), fill)


def line(x1, y1, x2, y2, stroke, w=4):
    return ('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
            % (x1, y1, x2, y2, stroke, w))


def frame(w, h, body):
    """A comic panel: its scene clipped by a cream border."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%dpx" height="%dpx" viewBox="0 0 %d %d">\n' % (w, h, w, h)
            + "".join(body) + rect(0, 0, w, 10, CREAM) + rect(0, h - 10, w, 10, CREAM) + rect(0, 0, 10, h, CREAM)
            + rect(w - 10, 0, 10, h, CREAM) + "\n</svg>\n")


def sky(w, h, top, bottom):
    steps = 6
    out = []
    for i in range(steps):
        t = i / (steps - 1)
        r1, g1, b1 = (int(top[k:k + 2], 16) for k in (1, 3, 5))
        r2, g2, b2 = (int(bottom[k:k + 2], 16) for k in (1, 3, 5))
        c = "#%02X%02X%02X" % (round(r1 + (r2 - r1) * t), round(g1 + (g2 - g1) * t), round(b1 + (b2 - b1) * t))
        out.append(rect(0, h * i / steps, w, h / steps + 1, c))
    return out


def skyline(w, base, colour, seed=1, tall=1.0):
    out, x, k = [], 0, seed
    while x < w:
        k = (k * 37 + 11) % 97
        bw = 40 + k % 50
        bh = (60 + (k * 7) % 140) * tall
        out.append(rect(x, base - bh, bw, bh, colour))
        for wy in range(int(base - bh + 14), int(base - 14), 26):
            for wx in range(int(x + 8), int(x + bw - 12), 18):
                if (wx + wy + k) % 3:
                    out.append(rect(wx, wy, 8, 10, GOLD_L))
        x += bw + 6
    return out


def person(x, y, s=1.0, shirt=BLUE, happy=True, arm_up=False, hair=NAVY):
    """A flat little figure standing with feet at (x, y)."""
    o = [rect(x - 16 * s, y - 60 * s, 12 * s, 60 * s, NAVY_L, 4 * s), rect(x + 4 * s, y - 60 * s, 12 * s, 60 * s, NAVY_L, 4 * s),
         rect(x - 26 * s, y - 130 * s, 52 * s, 76 * s, shirt, 14 * s),
         rect(x - 18 * s, y - 120 * s, 36 * s, 58 * s, WHITE, 8 * s),  # apron
         circle(x, y - 160 * s, 30 * s, SKIN),
         '<path d="M%g %gQ%g %g %g %gZ" fill="%s"/>' % (x - 31 * s, y - 160 * s, x, y - 212 * s, x + 31 * s, y - 160 * s, hair),
         circle(x - 10 * s, y - 160 * s, 3.5 * s, NAVY), circle(x + 10 * s, y - 160 * s, 3.5 * s, NAVY)]
    if happy:
        o.append('<path d="M%g %gQ%g %g %g %g" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
                 % (x - 10 * s, y - 146 * s, x, y - 136 * s, x + 10 * s, y - 146 * s, RED_S, 3 * s))
    else:
        o.append(line(x - 8 * s, y - 142 * s, x + 8 * s, y - 142 * s, RED_S, 3 * s))
    if arm_up:
        o.append(line(x + 24 * s, y - 120 * s, x + 50 * s, y - 180 * s, shirt, 12 * s))
        o.append(circle(x + 52 * s, y - 186 * s, 9 * s, SKIN))
    else:
        o.append(line(x + 24 * s, y - 120 * s, x + 36 * s, y - 70 * s, shirt, 12 * s))
    o.append(line(x - 24 * s, y - 120 * s, x - 36 * s, y - 70 * s, shirt, 12 * s))
    return o


def cart(x, y, s=1.0, awning=RED):
    o = [rect(x - 110 * s, y - 120 * s, 220 * s, 90 * s, BROWN, 10 * s), rect(x - 110 * s, y - 120 * s, 220 * s, 16 * s, BROWN_S),
         circle(x - 70 * s, y - 22 * s, 22 * s, NAVY), circle(x + 70 * s, y - 22 * s, 22 * s, NAVY),
         circle(x - 70 * s, y - 22 * s, 9 * s, STONE), circle(x + 70 * s, y - 22 * s, 9 * s, STONE),
         rect(x - 104 * s, y - 230 * s, 8 * s, 110 * s, BROWN_S), rect(x + 96 * s, y - 230 * s, 8 * s, 110 * s, BROWN_S)]
    for i in range(6):
        o.append(rect(x - 120 * s + i * 40 * s, y - 250 * s, 40 * s, 34 * s, awning if i % 2 == 0 else WHITE))
    return o


def bowl(x, y, s=1.0):
    o = ['<path d="M%g %gQ%g %g %g %gZ" fill="%s"/>' % (x - 90 * s, y, x, y + 110 * s, x + 90 * s, y, RED),
         rect(x - 96 * s, y - 8 * s, 192 * s, 16 * s, RED_S, 8 * s),
         '<path d="M%g %gQ%g %g %g %g" fill="none" stroke="%s" stroke-width="%g"/>'
         % (x - 60 * s, y - 6 * s, x, y - 40 * s, x + 60 * s, y - 6 * s, GOLD_L, 10 * s)]
    for i in (-30, 0, 30):
        o.append('<path d="M%g %gQ%g %g %g %gQ%g %g %g %g" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
                 % (x + i * s, y - 30 * s, x + (i - 14) * s, y - 60 * s, x + i * s, y - 80 * s, x + (i + 14) * s,
                    y - 100 * s, x + i * s, y - 120 * s, WHITE, 6 * s))
    o.append(line(x + 40 * s, y - 10 * s, x + 120 * s, y - 110 * s, BROWN_S, 7 * s))
    o.append(line(x + 56 * s, y - 6 * s, x + 136 * s, y - 100 * s, BROWN_S, 7 * s))
    return o


def coin(x, y, r=30):
    return [circle(x, y, r, GOLD_S), circle(x, y - 3, r, GOLD), circle(x, y - 3, r * 0.62, GOLD_L),
            rect(x - r * 0.12, y - 3 - r * 0.4, r * 0.24, r * 0.8, GOLD_S, 2)]


def rain(w, h):
    return [line(x, y, x - 14, y + 36, SKY_L, 3) for x in range(30, w + 40, 46) for y in range(20, h, 90)]


def tower(x, base, w, h, colour, top=GOLD):
    o = [rect(x, base - h, w, h, colour), poly([(x, base - h), (x + w / 2, base - h - 60), (x + w, base - h)], top)]
    for wy in range(int(base - h + 20), int(base - 20), 34):
        for wx in range(int(x + 12), int(x + w - 16), 24):
            o.append(rect(wx, wy, 12, 18, GOLD_L))
    return o


def street(w, h, ground=STONE):
    return [rect(0, h - 90, w, 90, ground), rect(0, h - 92, w, 6, "#B5AEA3")]


def panels():
    p = {}
    W, H = 1000, 560   # wide panels
    w, h = 490, 520    # half panels
    # ---- page 1
    p["comic1_0"] = (W, H, sky(W, H, "#F6B48A", "#FFE9C2") + [circle(780, 300, 70, GOLD_L)]
                     + skyline(W, 470, "#7C86A8", 3) + street(W, H))
    p["comic1_1"] = (w, h, sky(w, h, SKY_L, "#FFFFFF") + street(w, h) + person(245, 470, 1.3, ORANGE, happy=False)
                     + [rect(300, 300, 40, 50, STONE, 8), rect(306, 306, 28, 6, "#B5AEA3")])
    p["comic1_2"] = (w, h, sky(w, h, "#FFE9C2", CREAM) + street(w, h) + cart(250, 470, 0.95)
                     + [line(60, 200, 120, 160, BROWN_S, 8), rect(40, 150, 50, 30, STONE, 4)])
    p["comic1_3"] = (w, h, [rect(0, 0, w, h, "#FFE9C2"), circle(245, 300, 170, CREAM)] + bowl(245, 330, 1.4))
    p["comic1_4"] = (w, h, sky(w, h, SKY, SKY_L) + street(w, h) + cart(170, 470, 0.7)
                     + person(170, 440, 0.8, ORANGE) + person(370, 470, 1.0, PURPLE, hair=BROWN_S))
    p["comic1_5"] = (w, h, [rect(0, 0, w, h, GREEN_L), rect(150, 330, 190, 150, STONE, 18), rect(150, 330, 190, 26, "#B5AEA3")]
                     + coin(245, 220, 56) + [line(245, 110, 245, 150, WHITE, 6), line(190, 130, 205, 160, WHITE, 6),
                                              line(300, 130, 285, 160, WHITE, 6)])
    p["comic1_6"] = (W, H, sky(W, H, "#E98A6B", "#FFD29A") + [circle(500, 420, 120, GOLD)] + skyline(W, 470, "#8A5A6B", 5)
                     + street(W, H, "#C9B9A6") + cart(330, 540, 0.9) + person(620, 540, 1.2, ORANGE, arm_up=True)
                     + coin(700, 330, 26) + coin(760, 380, 22))
    p["comic1_7"] = (8, 8, [rect(0, 0, 8, 8, WHITE)])  # the page's backdrop, dimmed by the comic
    # ---- page 2
    p["comic2_0"] = (W, H, sky(W, H, "#6B7A99", "#A7B3C8") + skyline(W, 470, "#4E5A78", 7) + street(W, H, "#8C939E")
                     + rain(W, H))
    p["comic2_1"] = (w, h, sky(w, h, "#7D8AA6", "#B8C2D4") + street(w, h, "#8C939E") + cart(250, 470, 0.85, awning=NAVY_L)
                     + person(250, 440, 0.7, ORANGE, happy=False) + rain(w, h))
    p["comic2_2"] = (w, h, [rect(0, 0, w, h, NAVY), circle(390, 90, 40, GOLD_L), circle(405, 80, 36, NAVY),
                            rect(60, 380, 370, 26, BROWN)] + coin(170, 360, 24) + coin(230, 360, 24)
                     + person(330, 500, 0.8, ORANGE, happy=False))
    p["comic2_3"] = (w, h, [rect(0, 0, w, h, "#FFE9C2"), circle(245, 150, 70, GOLD_L), circle(245, 150, 50, GOLD),
                            rect(225, 205, 40, 40, STONE, 6)] + person(245, 500, 1.0, ORANGE))
    p["comic2_4"] = (w, h, [rect(0, 0, w, h, GREEN_L), rect(90, 300, 310, 170, BROWN, 12), rect(90, 300, 310, 20, BROWN_S)]
                     + [circle(140 + 55 * i, 290, 34, c) for i, c in enumerate((RED, ORANGE, GOLD, GREEN, RED))])
    p["comic2_5"] = (W, H, sky(W, H, SKY, SKY_L) + street(W, H) + [rect(260, 150, 480, 320, CREAM), rect(240, 120, 520, 60, GREEN)]
                     + [rect(240 + 65 * i, 180, 65, 50, GREEN if i % 2 else WHITE) for i in range(8)]
                     + [rect(300, 270, 160, 200, BROWN_S), rect(520, 270, 170, 120, SKY_L)] + person(800, 560, 1.0, ORANGE))
    p["comic2_6"] = (w, h, sky(w, h, SKY, SKY_L) + street(w, h) + cart(250, 470, 0.9, awning=GREEN))
    p["comic2_7"] = (w, h, sky(w, h, SKY_L, WHITE) + street(w, h) + [x for i in range(4) for x in
                                                                      person(70 + 110 * i, 470, 0.7, (PINK, TEAL, PURPLE, BLUE)[i])])
    p["comic2_8"] = (W, H, [rect(0, 0, W, H, GOLD_L), circle(500, 300, 260, "#FFEFA8")] + person(500, 540, 1.5, ORANGE, arm_up=True)
                     + coin(200, 200, 36) + coin(800, 170, 40) + coin(300, 420, 28) + coin(720, 400, 30))
    # ---- page 3
    for f in (0, 1):
        p["comic3_0_%d" % f] = (W, H, sky(W, H, SKY, SKY_L) + street(W, H) + person(500, 540, 1.5, NAVY_L, arm_up=(f == 1))
                                + [rect(120, 240, 220, 240, CREAM, 16), rect(660, 240, 220, 240, CREAM, 16)])
    p["comic3_1"] = (w, h, sky(w, h, SKY, SKY_L) + tower(120, 470, 250, 330, BLUE_S if False else "#4A78B8") + street(w, h))
    p["comic3_2"] = (200, 200, coin(100, 104, 80))
    p["comic3_3"] = (w, h, [rect(0, 0, w, h, PURPLE), circle(245, 240, 150, "#A48BE6"),
                            '<path d="M165 150H325V200Q325 300 245 310Q165 300 165 200Z" fill="%s"/>' % GOLD,
                            rect(225, 300, 40, 60, GOLD_S), rect(180, 360, 130, 36, GOLD_S, 8)])
    p["comic3_4"] = (w, h, sky(w, h, NAVY, NAVY_L) + skyline(w, 470, "#2A3656", 9, 1.4) + street(w, h, "#55607A"))
    p["comic3_5"] = (W, H, sky(W, H, "#FFB36B", "#FFE9C2") + skyline(W, 520, "#9C7E8C", 11) + tower(420, 560, 180, 420, NAVY_L)
                     + street(W, H))
    p["comic3_6"] = (W, H, [rect(0, 0, W, H, CREAM), rect(0, 380, W, 180, "#F2E2BE")] + person(330, 540, 1.5, NAVY_L)
                     + person(670, 540, 1.5, RED, hair=BROWN_S) + [circle(500, 330, 22, SKIN)])
    p["comic3_7"] = (200, 200, [poly([(100, 10), (125, 75), (190, 100), (125, 125), (100, 190), (75, 125), (10, 100), (75, 75)], GOLD),
                                circle(100, 100, 26, GOLD_L)])
    return p


def main():
    n = 0
    for name, (w, h, body) in panels().items():
        plain = name in ("comic1_7", "comic3_2", "comic3_7")
        text = ('<svg xmlns="http://www.w3.org/2000/svg" width="%dpx" height="%dpx" viewBox="0 0 %d %d">\n' % (w, h, w, h)
                + "".join(body) + "\n</svg>\n") if plain else frame(w, h, body)
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)
        n += 1
    print("wrote %d comic pictures" % n)


if __name__ == "__main__":
    main()
