"""The moving parts of the ten company scenes and their templates: python3 tools/art/scene_anims.py

Writes the flip-book frames (walkers, machines, speed lines), the scrolling strips and
assets/Prefabs/ProfitBg/profitBg_0..9.json. Each template is the still picture (scenes.py) under
a mask of 780 x 210 with, on top, what BackDrop_i finds by name: the strips "xxx_0"/"xxx_1"
(two copies side by side, so that they scroll without a seam), "people" with its standing and
walking flip-books, the machines, and "lineImg" (the speed lines, shown at the frenzy's pace).
Every frame is a small flat SVG.
"""

import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svg import *  # noqa: E402,F401,F403
from parts import cloud, heart  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
RW, RH = 780, 210            # the row's scene (mask)
FEET = -90                   # where the walkers' feet touch the pavement
START_X = -300               # walkers start on the left and stay within +-300


# ------------------------------------------------------------------------------------ templates

def node(name, pos=(0, 0), size=None, comps=(), children=(), anchor="center", scale=None, active=None):
    rect = {"anchor": anchor, "pos": [round(pos[0], 2), round(pos[1], 2)]}
    if size is not None:
        rect["size"] = [round(size[0], 2), round(size[1], 2)]
    if scale is not None:
        rect["scale"] = list(scale)
    n = {"name": name, "rect": rect}
    if active is not None:
        n["active"] = active
    if comps:
        n["components"] = list(comps)
    if children:
        n["children"] = list(children)
    return n


def img(sprite, color=None):
    c = {"type": "Image", "sprite": sprite, "raycast": False}
    if color:
        c["color"] = color
    return c


def flip(kind, frames, rate, enabled=True):
    return {"type": kind, "frames": frames, "framerate": rate, "canAccelerate": True, "enabled": enabled}


def pair(stand, walk, stand_rate=2, walk_rate=8):
    return [flip("FrameAnimStanding", stand, stand_rate, False), flip("FrameAnim", walk, walk_rate)]


def strip(prefix, sprite, w, h, y=0, vertical=False, x=0):
    """Two copies of a strip: piece 1 sits one strip length after piece 0."""
    if vertical:
        return [node("%s_0" % prefix, (x, y), (w, h), [img(sprite)]),
                node("%s_1" % prefix, (x, y + h), (w, h), [img(sprite)])]
    return [node("%s_0" % prefix, (x, y), (w, h), [img(sprite)]),
            node("%s_1" % prefix, (x + w, y), (w, h), [img(sprite)])]


# --------------------------------------------------------------------------------------- sprites

class Out:
    def __init__(self, w):
        self.w = w

    def save(self, name, s, purpose):
        self.w.save("Sprite", name, s, purpose)


def legs_arms(s, x, hip, shoulder, u, swing, pants, sleeve, skin, shoe=NAVY):
    """Two legs and two arms swung by `swing` degrees (front limbs drawn last)."""
    for sign, shade in ((-1, 0.2), (1, 0.0)):
        a = swing * sign
        s.begin("rotate(%s %s %s)" % (num(a), num(x), num(hip)))
        s.rect(x - u * 0.55, hip, u * 1.1, u * 3.0, dark(pants, shade), rx=u * 0.5)
        s.rect(x - u * 0.6, hip + u * 2.7, u * 1.6, u * 0.7, shoe, rx=u * 0.3)
        s.end()
    return [(-swing, 0.2), (swing, 0.0)]


def walker(s, cx, base, h, phase, shirt, pants, hair, skin=SKIN, female=False, standing=False, blink=False,
           body=True, dress=True):
    """A chibi walker facing right. phase 0..3 is the step; standing frames keep the legs together."""
    u = h / 10.0
    swing = 0 if standing else (24, 0, -24, 0)[phase]
    bob = 0 if standing else (0, -u * 0.3, 0, -u * 0.3)[phase]
    hip = base - u * 3.3 + bob
    shoulder = base - u * 6.4 + bob
    if body:
        s.ellipse(cx, base, u * 2.2, u * 0.45, BLACK, opacity=0.15)
        legs_arms(s, cx, hip, shoulder, u, swing, pants, shirt, skin)
        # back arm
        s.begin("rotate(%s %s %s)" % (num(swing), num(cx), num(shoulder)))
        s.rect(cx - u * 0.45, shoulder, u * 0.9, u * 2.6, dark(shirt, 0.2), rx=u * 0.45)
        s.end()
    if dress:
        if female:
            s.path("M%s %sL%s %sL%s %sL%s %sZ" % (num(cx - u * 1.3), num(shoulder - u * 0.2), num(cx + u * 1.3),
                                                  num(shoulder - u * 0.2), num(cx + u * 2.0), num(hip + u * 0.8),
                                                  num(cx - u * 2.0), num(hip + u * 0.8)), shirt)
        else:
            s.rect(cx - u * 1.5, shoulder - u * 0.2, u * 3.0, u * 3.6, shirt, rx=u * 1.0)
        s.rect(cx + u * 0.6, shoulder + u * 0.6, u * 0.6, u * 0.9, WHITE, rx=u * 0.2, opacity=0.5)
    if body:
        s.begin("rotate(%s %s %s)" % (num(-swing), num(cx), num(shoulder)))
        s.rect(cx - u * 0.45, shoulder, u * 0.9, u * 2.6, shirt, rx=u * 0.45)
        s.circle(cx, shoulder + u * 2.6, u * 0.5, skin)
        s.end()
        hy = base - u * 7.9 + bob
        s.circle(cx, hy, u * 1.9, skin)
        if female:
            s.path("M%s %sA%s %s 0 0 1 %s %sL%s %sQ%s %s %s %sZ" % (
                num(cx - u * 2.1), num(hy + u * 0.6), num(u * 2.1), num(u * 2.2), num(cx + u * 2.1), num(hy + u * 0.6),
                num(cx + u * 1.2), num(hy - u * 0.6), num(cx), num(hy - u * 1.0), num(cx - u * 2.2), num(hy + u * 2.0)),
                hair)
        else:
            s.path("M%s %sA%s %s 0 0 1 %s %sQ%s %s %s %sZ" % (
                num(cx - u * 1.95), num(hy + u * 0.1), num(u * 1.95), num(u * 2.0), num(cx + u * 1.95), num(hy + u * 0.1),
                num(cx + u * 0.4), num(hy - u * 1.1), num(cx - u * 1.95), num(hy + u * 0.1)), hair)
        if blink:
            s.line(cx + u * 0.5, hy + u * 0.1, cx + u * 1.1, hy + u * 0.1, NAVY, width=u * 0.25)
        else:
            s.circle(cx + u * 0.8, hy + u * 0.1, u * 0.3, NAVY)
        s.circle(cx + u * 1.2, hy + u * 0.8, u * 0.35, PINK, opacity=0.6)


PW, PH = 60, 90  # a walker's frame, feet at y 86


def walker_frames(out, key, shirt, pants, hair, female=False, what="a walker"):
    walk, stand = [], []
    for p in range(4):
        s = Svg(PW, PH)
        walker(s, PW / 2, 86, 80, p, shirt, pants, hair, female=female)
        out.save("%s_walk_%d" % (key, p), s, "%s, walking frame %d of 4" % (what, p + 1))
        walk.append("%s_walk_%d" % (key, p))
    for b in range(2):
        s = Svg(PW, PH)
        walker(s, PW / 2, 86, 80, 0, shirt, pants, hair, female=female, standing=True, blink=b == 1)
        out.save("%s_stand_%d" % (key, b), s, "%s, standing frame %d of 2" % (what, b + 1))
        stand.append("%s_stand_%d" % (key, b))
    return stand, walk


def people_node(stand, walk, x=START_X, children=()):
    h = 72.0
    return node("people", (x, FEET + h / 2 - 3.2), (48, h), [img(walk[0])] + pair(stand, walk), children)


def speed_lines(out):
    names = []
    for f in range(3):
        s = Svg(RW, RH)
        rnd = random.Random(40 + f)
        for _ in range(9):
            y = rnd.uniform(10, RH - 10)
            x = rnd.uniform(-60, RW - 120)
            ln = rnd.uniform(90, 220)
            s.line(x, y, x + ln, y, WHITE, width=rnd.choice((3, 4, 5)), opacity=0.55)
        out.save("scene_speedline_%d" % f, s, "speed lines over a company scene at the frenzy's pace, frame %d" % (f + 1))
        names.append("scene_speedline_%d" % f)
    return names


def line_node(frames):
    return node("lineImg", (0, 0), (RW, RH), [img(frames[0]), flip("FrameAnimStanding", frames, 12, False)],
                active=False)


def loop_frames(out, key, n, w, h, draw, what):
    names = []
    for f in range(n):
        s = Svg(w, h)
        draw(s, f)
        out.save("%s_%d" % (key, f), s, "%s, frame %d of %d" % (what, f + 1, n))
        names.append("%s_%d" % (key, f))
    return names


# ---- scenery strips (each tiles with itself: nothing crosses the left or right edge)

def strip_clouds(out, key, h, n, seed, op=0.85, night=False):
    s = Svg(RW, h)
    rnd = random.Random(seed)
    for i in range(n):
        x = (i + 0.5) * RW / n + rnd.uniform(-30, 30)
        if night:
            s.circle(x, rnd.uniform(8, h - 8), rnd.uniform(2, 3.5), GOLD_L, opacity=0.8)
        else:
            cloud(s, x, rnd.uniform(h * 0.4, h * 0.6), rnd.uniform(70, 100), WHITE, op)
    out.save(key, s, "a strip of %s that scrolls without a seam" % ("stars" if night else "clouds"))
    return key


def strip_lights(out, key):
    s = Svg(RW, 40)
    cols = (RED, GOLD, GREEN, BLUE)
    for seg in range(6):
        x0 = seg * RW / 6
        x1 = x0 + RW / 6
        s.stroke_path("M%s 6Q%s 34 %s 6" % (num(x0), num((x0 + x1) / 2), num(x1)), NAVY_L, width=2)
        for k in range(1, 5):
            t = k / 5
            px = x0 + (x1 - x0) * t
            py = (1 - t) ** 2 * 6 + 2 * (1 - t) * t * 34 + t * t * 6
            s.circle(px, py + 4, 4.5, cols[(seg + k) % 4])
    out.save(key, s, "a string of coloured bulbs that scrolls without a seam")
    return key


def strip_stalls(out, key):
    """Scooters and carts passing along the kerb."""
    s = Svg(RW, 30)
    for i in range(4):
        x = i * 195 + 30
        c = (RED, TEAL, GOLD, PURPLE)[i]
        s.rect(x, 8, 64, 14, c, rx=6)
        s.rect(x + 44, 0, 12, 10, dark(c, 0.3), rx=3)
        s.circle(x + 12, 24, 6, NAVY)
        s.circle(x + 52, 24, 6, NAVY)
        s.circle(x + 60, 12, 3, GOLD_L)
    out.save(key, s, "scooters and carts passing along the night market's kerb (scrolls without a seam)")
    return key


def strip_pots(out, key):
    s = Svg(RW, 22)
    for i in range(12):
        x = i * 65 + 32
        s.rect(x - 8, 10, 16, 12, BROWN, rx=3)
        s.circle(x, 8, 8, "#2F7A45")
    out.save(key, s, "a row of potted plants in front of the stalls (scrolls without a seam)")
    return key


def strip_trees(out, key, h=44, col=GREEN):
    s = Svg(RW, h)
    for i in range(10):
        x = i * RW / 10 + 39
        s.rect(x - 3, h - 16, 6, 16, BROWN)
        s.circle(x, h - 22, 15, col)
        s.circle(x - 8, h - 18, 10, dark(col, 0.12))
    out.save(key, s, "a row of small trees that scrolls without a seam")
    return key


def walls(key_parts):
    return key_parts


# ------------------------------------------------------------------------------------ the scenes

def scene0(out, lines):
    """Noodle stall at night: four strips, no walker; the pot steams."""
    strips = (strip("cloud", strip_clouds(out, "scene0_stars", 50, 14, 3, night=True), RW, 50, 70)
              + strip("line", strip_lights(out, "scene0_lights"), RW, 40, 40)
              + strip("build", strip_stalls(out, "scene0_stalls"), RW, 30, -90)
              + strip("tree", strip_pots(out, "scene0_pots"), RW, 22, -98))
    steam = loop_frames(out, "scene0_steam", 3, 40, 60, lambda s, f: [
        s.stroke_path("M%d 56Q%d 40 20 28T%d 4" % (20, 10 + f * 6, 24 - f * 4), WHITE, width=5, opacity=0.7)], "noodle steam")
    kids = strips + [node("steam", (-30, 10), (40, 60), [img(steam[0]), flip("FrameAnim", steam, 6)])]
    return kids


def scene1(out, lines):
    """Fruit shop: a belt of fruit crates scrolls in the window, bushes sway, a grocer walks."""
    s = Svg(RW, 36)
    cols = (RED, ORANGE, GOLD, GREEN, PURPLE)
    for i in range(12):
        x = i * 65 + 6
        s.rect(x, 14, 54, 22, BROWN, rx=3)
        for k in range(3):
            s.circle(x + 12 + k * 15, 12, 8, cols[(i + k) % 5])
    out.save("scene1_crates", s, "a belt of fruit crates that scrolls without a seam")
    view = node("scrollView", (-40, -20), (300, 40), [{"type": "RectMask"}],
                strip("mask", "scene1_crates", RW, 36, 0, x=-240))
    g = Svg(120, 50)
    for k in range(5):
        g.circle(14 + k * 23, 34, 16, GREEN if k % 2 else "#2F8A3C")
    g.circle(40, 24, 5, RED)
    g.circle(86, 22, 5, GOLD)
    out.save("scene1_bush", g, "a fruit bush in front of the shop (it sways)")
    bushes = [node("green_0", (-180, -78), (120, 50), [img("scene1_bush")], scale=(1, 1)),
              node("green_1", (150, -78), (120, 50), [img("scene1_bush")], scale=(1, 0.88))]
    stand, walk = walker_frames(out, "scene1_grocer", GREEN, NAVY, "#4A2E1E", what="the fruit shop's grocer")
    return [view] + bushes + [people_node(stand, walk)]


def scene2(out, lines):
    """Bakery: bottles scroll on the shelf; paper cups ride a belt under the flour pipe."""
    s = Svg(RW, 40)
    for i in range(16):
        x = i * RW / 16 + 12
        s.rect(x + 6, 2, 8, 8, WHITE)
        s.rect(x, 8, 20, 32, (SKY_L, "#FFE3EC", CREAM)[i % 3], rx=6)
        s.rect(x, 20, 20, 8, (BLUE, PINK, GOLD)[i % 3])
    out.save("scene2_bottles", s, "a shelf of milk bottles that scrolls without a seam")
    belt = Svg(520, 16)
    belt.rect(0, 0, 520, 16, NAVY_L, rx=8)
    for k in range(13):
        belt.circle(20 + k * 40, 8, 5, GREY)
    out.save("scene2_belt", belt, "the bakery's conveyor belt")
    cup = Svg(44, 30)
    cup.path("M4 6H40L34 30H10Z", PINK)
    cup.path("M4 6H40L38 12H6Z", PINK_S)
    out.save("scene2_cup", cup, "a paper cup riding the belt")
    pow_ = Svg(36, 14)
    pow_.ellipse(18, 10, 16, 6, WHITE)
    pow_.ellipse(14, 7, 8, 4, CREAM)
    out.save("scene2_powder", pow_, "flour heaped in a cup")
    for k, pouring in ((1, False), (2, True)):
        p = Svg(50, 70)
        p.rect(18, 0, 14, 40, GREY)
        p.path("M8 36H42L34 56H16Z", STONE_S)
        p.rect(20, 56, 10, 8, dark(STONE_S, 0.2) if not pouring else GOLD)
        p.circle(25, 20, 5, RED if pouring else GREEN)
        out.save("pipeline_%d" % k, p, "the flour pipe, %s" % ("pouring" if pouring else "closed"))
    fall = Svg(14, 40)
    for k in range(4):
        fall.circle(7 + (k % 2) * 2 - 1, 5 + k * 10, 3.5, WHITE)
    out.save("scene2_fall", fall, "flour falling from the pipe")
    papers = []
    for i in range(3):
        papers.append(node("paper_%d" % i, (-256 + i * 160, -56), (44, 30), [img("scene2_cup")],
                           [node("powder", (0, 16), (36, 14), [img("scene2_powder")], active=False)]))
    belt_node = node("belt", (0, 0), (RW, RH), [], [
        node("beltBar", (-16, -78), (520, 16), [img("scene2_belt")])] + papers + [
        node("pipe", (-53, -2), (50, 70), [img("pipeline_1")],
             [node("powder", (0, -40), (14, 40), [img("scene2_fall")], active=False)])])
    stand, walk = walker_frames(out, "scene2_baker", WHITE, NAVY_L, "#7A4A27", female=True, what="the baker")
    return strip("bottle", "scene2_bottles", RW, 40, 60) + [belt_node, people_node(stand, walk, x=START_X)]


def scene3(out, lines):
    """Convenience store: the cashier walks to the middle, sometimes a heart shows."""
    body_walk, body_stand, dress_walk, dress_stand = [], [], [], []
    for p in range(4):
        s = Svg(PW, PH)
        walker(s, PW / 2, 86, 80, p, RED, NAVY, "#2A1A10", female=True, dress=False)
        out.save("scene3_body_walk_%d" % p, s, "the store's cashier (body), walking frame %d of 4" % (p + 1))
        body_walk.append("scene3_body_walk_%d" % p)
        d = Svg(PW, PH)
        walker(d, PW / 2, 86, 80, p, RED, NAVY, "#2A1A10", female=True, body=False)
        out.save("scene3_dress_walk_%d" % p, d, "the cashier's apron, walking frame %d of 4" % (p + 1))
        dress_walk.append("scene3_dress_walk_%d" % p)
    for b in range(2):
        s = Svg(PW, PH)
        walker(s, PW / 2, 86, 80, 0, RED, NAVY, "#2A1A10", female=True, standing=True, blink=b == 1, dress=False)
        out.save("scene3_body_stand_%d" % b, s, "the cashier (body), standing frame %d of 2" % (b + 1))
        body_stand.append("scene3_body_stand_%d" % b)
        d = Svg(PW, PH)
        walker(d, PW / 2, 86, 80 + b, 0, RED, NAVY, "#2A1A10", female=True, standing=True, body=False)
        out.save("scene3_dress_stand_%d" % b, d, "the cashier's apron, standing frame %d of 2" % (b + 1))
        dress_stand.append("scene3_dress_stand_%d" % b)
    h = Svg(40, 40)
    heart(h, 20, 20, 16)
    out.save("scene3_heart", h, "a heart over the cashier")
    h_ = 72.0
    body = node("body", (0, 0), (48, h_), [img(body_walk[0])] + pair(body_stand, body_walk),
                [node("dress", (0, 0), (48, h_), [img(dress_walk[0])] + pair(dress_stand, dress_walk))])
    heart_node = node("heart", (0, 50), (30, 30), [img("scene3_heart", "#FFFFFF00")])
    people = node("people", (START_X, FEET + h_ / 2 - 3.2), (48, h_), [], [body, heart_node])
    return [people]


def scene4(out, lines):
    """Restaurant: two clouds drift; a waiter walks to and fro without stopping; the lanterns sway."""
    kids = strip("cloud", strip_clouds(out, "scene4_clouds", 60, 3, 14), RW, 60, 70)
    lant = loop_frames(out, "scene4_lantern", 4, 40, 60, lambda s, f: [
        s.begin("rotate(%d 20 4)" % (-8, 0, 8, 0)[f]), s.line(20, 2, 20, 14, NAVY_L, width=2),
        s.ellipse(20, 34, 14, 18, RED), s.rect(12, 14, 16, 5, GOLD, rx=2), s.rect(12, 49, 16, 5, GOLD, rx=2),
        s.line(20, 54, 20, 60, GOLD, width=2), s.end()], "a swaying lantern")
    kids.append(node("lantern", (150, 40), (40, 60), [img(lant[0]), flip("FrameAnim", lant, 4)]))
    stand, walk = walker_frames(out, "scene4_waiter", WHITE, "#2A1A10", "#2A1A10", what="the restaurant's waiter")
    return kids + [people_node(stand, walk)]


def scene5(out, lines):
    """Boutique: the phone shows its catalogue, a claw sets gift boxes on a belt, a model walks."""
    s = Svg(RW, 60)
    for i in range(8):
        x = i * RW / 8
        c = (PINK, PURPLE, TEAL, GOLD)[i % 4]
        s.rect(x + 8, 4, 81, 52, WHITE, rx=6)
        s.path("M%s 12L%s 18L%s 50H%sL%s 18Z" % (num(x + 48), num(x + 60), num(x + 64), num(x + 32), num(x + 36)), c)
    out.save("scene5_phone", s, "the boutique's catalogue strip on the big phone (scrolls without a seam)")
    frame = Svg(210, 76)
    frame.rect(0, 0, 210, 76, NAVY, rx=12)
    out.save("scene5_phone_frame", frame, "the big phone's case")
    phone = node("phoneView", (150, 52), (200, 60), [{"type": "RectMask"}],
                 strip("phone", "scene5_phone", RW, 60, 0, x=290))
    belt = Svg(420, 14)
    belt.rect(0, 0, 420, 14, NAVY_L, rx=7)
    for k in range(11):
        belt.circle(16 + k * 39, 7, 4, GREY)
    out.save("scene5_belt", belt, "the boutique's packing belt")
    for closed in (False, True):
        c = Svg(44, 60)
        c.rect(19, 0, 6, 30, GREY)
        c.rect(10, 26, 24, 8, NAVY_L, rx=3)
        spread = 4 if closed else 12
        c.path("M%d 32L%d 56L%d 56L%d 34Z" % (14, 22 - spread - 4, 22 - spread, 18), NAVY_L)
        c.path("M%d 32L%d 56L%d 56L%d 34Z" % (30, 22 + spread + 4, 22 + spread, 26), NAVY_L)
        out.save("claw_closed" if closed else "claw_open", c, "the packing claw, %s" % ("closed" if closed else "open"))
    box = Svg(26, 26)
    box.rect(1, 5, 24, 20, PINK, rx=3)
    box.rect(11, 5, 4, 20, GOLD)
    box.rect(0, 3, 26, 6, PINK_S, rx=2)
    out.save("scene5_box", box, "a gift box on the packing belt")
    cubes = [node("cube_0", (-194, -20), (26, 26), [img("scene5_box")])]
    for i, x in enumerate((-20, 60, 140)):
        cubes.append(node("cube_%d" % (i + 1), (x, -50), (26, 26), [img("scene5_box")]))
    belt_node = node("belt", (0, 0), (RW, RH), [], [node("beltBar", (0, -70), (420, 14), [img("scene5_belt")])]
                     + cubes + [node("claw", (-194, 12), (44, 60), [img("claw_open")])])
    stand, walk = walker_frames(out, "scene5_model", PURPLE, NAVY, "#7A4A27", female=True, what="the boutique's model")
    return [node("phoneCase", (150, 52), (210, 76), [img("scene5_phone_frame")]), phone, belt_node,
            people_node(stand, walk)]


def scene6(out, lines):
    """Cinema: the marquee bulbs chase; a moviegoer walks to and fro."""
    def bulbs(s, f):
        for k in range(12):
            s.circle(10 + k * 20, 8, 5, GOLD_L if (k + f) % 3 == 0 else GOLD_S)
    names = loop_frames(out, "scene6_bulbs", 3, 240, 16, bulbs, "the marquee's chasing bulbs")
    stand, walk = walker_frames(out, "scene6_viewer", ORANGE, NAVY, "#2A1A10", what="a moviegoer")
    return [node("bulbs", (-40, 70), (240, 16), [img(names[0]), flip("FrameAnim", names, 6)]),
            people_node(stand, walk)]


def scene7(out, lines):
    """Tech office: the server lights blink; an engineer walks to the middle and thinks."""
    def leds(s, f):
        s.rect(0, 0, 30, 70, NAVY, rx=4)
        for k in range(6):
            on = (k * 7 + f * 3) % 4 < 2
            s.circle(9, 8 + k * 11, 3, GREEN_L if on else NAVY_L)
            s.rect(15, 6 + k * 11, 10, 4, TEAL if (k + f) % 2 else NAVY_L)
    names = loop_frames(out, "scene7_server", 3, 30, 70, leds, "a server rack's blinking lights")
    stand, walk = walker_frames(out, "scene7_coder", BLUE, NAVY, "#2A1A10", what="the office's engineer")
    return [node("server", (230, -40), (30, 70), [img(names[0]), flip("FrameAnim", names, 3)]),
            people_node(stand, walk)]


def scene8(out, lines):
    """Airport: the departure board rolls, a traveller walks to the middle and waits."""
    s = Svg(150, 48)
    rows = (("CA", "08:15"), ("MU", "09:40"), ("CZ", "11:05"), ("HU", "13:30"))
    for k, (a, b) in enumerate(rows):
        y = k * 12
        s.rect(2, y + 2, 40, 8, GOLD, rx=2)
        s.rect(48, y + 2, 50 + (k % 2) * 10, 8, WHITE, rx=2, opacity=0.8)
        s.rect(116, y + 2, 30, 8, GREEN_L if k % 2 else GOLD_L, rx=2)
    out.save("scene8_board", s, "the departure board's rows (scroll upwards without a seam)")
    case = Svg(166, 60)
    case.rect(0, 0, 166, 60, NAVY, rx=6)
    out.save("scene8_board_case", case, "the departure board's case")
    board = node("board", (-60, 50), (150, 48), [{"type": "RectMask"}], strip("text", "scene8_board", 150, 48, 0,
                                                                               vertical=True))
    stand, walk = walker_frames(out, "scene8_traveller", TEAL, NAVY_L, "#4A2E1E", what="a traveller")
    return [node("boardCase", (-60, 50), (166, 60), [img("scene8_board_case")]), board, people_node(stand, walk)]


def scene9(out, lines):
    """Headquarters: the helicopter's rotor turns; the chairman walks, pausing now and then."""
    def rotor(s, f):
        w = (50, 30, 10)[f]
        s.line(60 - w, 6, 60 + w, 6, NAVY_L, width=4)
        s.line(60 - (60 - w), 10, 60 + (60 - w), 10, NAVY_L, width=2, opacity=0.5)
    names = loop_frames(out, "scene9_rotor", 3, 120, 16, rotor, "the helicopter's turning rotor")
    stand, walk = walker_frames(out, "scene9_chairman", NAVY, NAVY_L, "#2A1A10", what="the chairman")
    return [node("rotor", (116, 78), (100, 14), [img(names[0]), flip("FrameAnim", names, 12)]),
            people_node(stand, walk)]


SCENES = [scene0, scene1, scene2, scene3, scene4, scene5, scene6, scene7, scene8, scene9]


def make(w):
    out = Out(w)
    lines = speed_lines(out)
    d = os.path.join(ROOT, "assets", "Prefabs", "ProfitBg")
    os.makedirs(d, exist_ok=True)
    for i, fn in enumerate(SCENES):
        kids = [node("bg", (0, 0), (RW, 244), [img("profitBg_%d" % i)])] + fn(out, lines) + [line_node(lines)]
        t = {"name": "profitBg_%d" % i, "rect": {"anchor": "center", "size": [RW, RH]},
             "components": [{"type": "RectMask"}, {"type": "BackDrop_%d" % i}], "children": kids}
        with open(os.path.join(d, "profitBg_%d.json" % i), "w", encoding="utf-8") as f:
            json.dump(t, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    from svg import Writer
    make(Writer(ROOT))
