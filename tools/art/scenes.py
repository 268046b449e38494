"""Company backdrop scenes, 960 x 300. The business sits in the middle (x 200..640); the left
200 px and the right third stay calm for the head icon and the texts."""

import random

from parts import *  # noqa: F401,F403

W, H = 960, 300
GROUND = 248


def base(s, sky_top="#9ED9F5", sky_bot="#FFF1D0", far="#CBE7F2", seed=0, ground="#E9DCC0", night=False):
    rnd = random.Random(seed)
    s.rect(0, 0, W, H, s.lin([(0, sky_top), (1, sky_bot)]))
    if night:
        for _ in range(24):
            s.circle(rnd.uniform(0, W), rnd.uniform(10, 150), rnd.uniform(1.5, 3), WHITE, opacity=0.7)
        moon(s, 860, 60, 30, GOLD_L)
    else:
        sun(s, 850, 70, 30, "#FFE9A0", 0.3)
        cloud(s, 720, 70, 110, WHITE, 0.8)
        cloud(s, 110, 60, 90, WHITE, 0.7)
        cloud(s, 460, 40, 70, WHITE, 0.6)
    # far skyline, pale
    x = -10
    while x < W:
        bw = rnd.randint(40, 80)
        bh = rnd.randint(50, 120)
        s.rect(x, GROUND - bh, bw, bh, far, rx=3)
        x += bw + rnd.randint(-6, 10)
    s.rect(0, GROUND - 20, W, 20, light(far, 0.2))
    # pavement and kerb
    s.rect(0, GROUND, W, H - GROUND, ground)
    s.rect(0, GROUND, W, 5, dark(ground, 0.12))
    for i in range(0, W, 60):
        s.rect(i, GROUND + 22, 4, 30, dark(ground, 0.08))
    s.rect(0, H - 12, W, 12, dark(ground, 0.18))


def string_lights(s, x0, x1, y, sag=18, cols=(RED, GOLD, GREEN, BLUE)):
    mid = (x0 + x1) / 2
    s.stroke_path("M%d %dQ%d %d %d %d" % (x0, y, mid, y + sag * 2, x1, y), NAVY_L, width=3)
    n = int((x1 - x0) / 26)
    for i in range(1, n):
        t = i / n
        px = x0 + (x1 - x0) * t
        py = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + sag * 2) + t * t * y
        s.circle(px, py + 6, 6, cols[i % len(cols)])
        s.circle(px - 2, py + 4, 2, WHITE, opacity=0.7)


def lantern(s, x, y, r=16):
    s.line(x, y - r - 10, x, y - r, NAVY_L, width=3)
    s.ellipse(x, y, r * 0.9, r, RED)
    s.ellipse(x, y, r * 0.45, r, RED_S, opacity=0.35)
    s.rect(x - r * 0.5, y - r - 3, r, 6, GOLD, rx=2)
    s.rect(x - r * 0.5, y + r - 3, r, 6, GOLD, rx=2)
    s.line(x, y + r + 3, x, y + r + 14, GOLD, width=3)


def facade(s, x, w, h, col, roof=None):
    """A shop body standing on the ground with a darker right edge."""
    s.rect(x + 8, GROUND - h + 8, w, h - 8, BLACK, opacity=0.08)
    s.rect(x, GROUND - h, w, h, col)
    s.rect(x + w - 14, GROUND - h, 14, h, BLACK, opacity=0.08)
    s.rect(x - 6, GROUND - h - 10, w + 12, 14, roof or dark(col, 0.25), rx=4)


def bg0(s):  # noodle stall at a night market
    base(s, "#3E4E86", "#F6B98A", "#6E78A8", 10, "#D8C7A6", night=True)
    string_lights(s, 150, 660, 70)
    # cart
    s.rect(270, 120, 10, 110, BROWN_S)
    s.rect(500, 120, 10, 110, BROWN_S)
    awning(s, 250, 92, 280, 40, RED, GOLD_L, 10)
    s.rect(244, 84, 292, 14, RED_S, rx=6)
    s.rect(256, 176, 268, 58, BROWN, rx=8)
    s.rect(256, 176, 268, 12, "#C98A55", rx=6)
    s.rect(280, 196, 90, 24, "#8A4F24", rx=4)
    for x in (290, 490):
        s.circle(x, 240, 16, NAVY)
        s.circle(x, 240, 7, STONE)
    # pot with steam
    s.rect(400, 146, 70, 32, "#C9CED4", rx=6)
    s.rect(396, 142, 78, 8, "#E4E8EC", rx=4)
    for dx in (-16, 0, 16):
        s.stroke_path("M%d 136q-8 -12 0 -24q8 -12 0 -24" % (435 + dx), WHITE, width=6, opacity=0.7)
    # bowls
    for x in (312, 352):
        s.path("M%d 166H%dQ%d 180 %d 180Q%d 180 %d 166Z" % (x - 16, x + 16, x + 14, x, x - 14, x - 16), WHITE)
        s.ellipse(x, 166, 16, 4, GOLD_L)
    person(s, 450, 176, 60, WHITE, NAVY, "#2A1A10")
    s.rect(438, 110, 24, 14, WHITE, rx=6)
    # stools and a customer
    for x in (580, 630):
        s.rect(x - 16, 214, 32, 8, RED, rx=4)
        s.rect(x - 12, 222, 6, 26, RED_S)
        s.rect(x + 6, 222, 6, 26, RED_S)
    person(s, 590, 214, 58, GOLD, NAVY_L, "#4A2E1E", face_dir=-1)
    for x in (220, 560):
        lantern(s, x, 130)


def bg1(s):  # fruit shop
    base(s, seed=11)
    facade(s, 230, 380, 190, "#FFF8E6")
    s.rect(260, 100, 320, 100, SKY_L)
    s.poly([(260, 180), (340, 100), (380, 100), (260, 200)], WHITE, opacity=0.5)
    awning(s, 220, 70, 400, 44, GREEN, WHITE, 10)
    s.rect(214, 62, 412, 14, "#2D7F3A", rx=6)
    s.rect(330, 34, 180, 30, GREEN, rx=10)
    s.rect(336, 38, 168, 8, GREEN_L, rx=4, opacity=0.6)
    # crates of fruit
    kinds = [("apple", RED), ("orange", ORANGE), ("pear", GREEN_L), ("apple", RED), ("orange", ORANGE)]
    for i, (k, c) in enumerate(kinds):
        x = 250 + i * 70
        for j in range(4):
            cx, cy = x + 12 + (j % 3) * 18, 196 - (j // 3) * 12 + (6 if j < 3 else 0)
            s.circle(cx, cy, 11, c)
            s.circle(cx - 4, cy - 4, 3, WHITE, opacity=0.5)
        s.rect(x, 200, 64, 44, BROWN, rx=4)
        s.rect(x, 200, 64, 8, "#C98A55", rx=3)
        s.rect(x + 6, 216, 52, 4, BROWN_S, opacity=0.6)
    s.rect(660, GROUND - 30, 22, 24, GOLD_L, rx=4)
    bush(s, 170, GROUND + 6, 60)


def bg2(s):  # bakery café
    base(s, "#A8DDF5", "#FFEFD8", "#D7E8EE", 12)
    facade(s, 220, 380, 200, "#F9C7D3")
    s.rect(220, GROUND - 40, 380, 40, PINK_S)
    awning(s, 210, 70, 400, 40, PINK, WHITE, 10)
    s.rect(204, 62, 412, 14, PINK_S, rx=6)
    # display window with cakes
    s.rect(250, 120, 200, 90, "#FFF4DC", rx=8)
    s.rect(250, 120, 200, 90, "none", rx=8, stroke=WHITE, stroke_width=6)
    s.rect(258, 172, 184, 6, CREAM_B)
    for i, c in enumerate((PINK, "#8A4F24", GOLD_L)):
        cx = 290 + i * 60
        s.rect(cx - 22, 146, 44, 26, c, rx=6)
        s.rect(cx - 22, 146, 44, 8, WHITE, rx=4)
        s.circle(cx, 142, 6, RED)
    for i in range(3):
        s.ellipse(280 + i * 60, 196, 20, 10, "#E9A24A")
        s.ellipse(280 + i * 60, 193, 14, 5, "#F6C77A")
    door(s, 490, GROUND, 70, 120, "#C8507A")
    # street table with umbrella
    s.rect(676, 120, 6, 110, NAVY_L)
    s.path("M620 124Q679 70 738 124Z", GOLD)
    s.path("M650 124Q679 80 708 124Z", WHITE, opacity=0.5)
    s.rect(644, 214, 70, 8, WHITE, rx=4)
    s.rect(676, 222, 6, 26, NAVY_L)
    s.path("M660 202H678L676 214H662Z", WHITE)
    s.ellipse(669, 202, 9, 3, "#8A4F24")
    for dx in (-4, 4):
        s.stroke_path("M%d 196q-4 -6 0 -12" % (669 + dx), WHITE, width=3, opacity=0.8)


def bg3(s):  # convenience store
    base(s, seed=13)
    facade(s, 210, 420, 180, WHITE, "#C9CED4")
    s.rect(210, 68, 420, 34, GREEN)
    s.rect(210, 94, 420, 12, ORANGE)
    s.rect(210, 106, 420, 8, RED)
    s.rect(380, 72, 80, 26, WHITE, rx=8, opacity=0.9)
    s.circle(420, 85, 9, GREEN)
    s.rect(236, 128, 250, 110, "#CFEFFF")
    for r in range(3):
        s.rect(240, 160 + r * 28, 242, 4, STONE_S)
        for k in range(11):
            c = (RED, GOLD, GREEN, PINK, BLUE, ORANGE)[(k + r * 2) % 6]
            s.rect(246 + k * 21, 142 + r * 28, 15, 18, c, rx=3)
    s.poly([(236, 200), (300, 128), (336, 128), (236, 230)], WHITE, opacity=0.45)
    s.rect(504, 128, 104, 120, "#BFE6FF")
    s.line(556, 128, 556, GROUND, WHITE, width=5)
    s.rect(500, 124, 112, 6, "#C9CED4")
    # bright light from inside and a scooter
    s.rect(236, 128, 250, 110, GOLD_L, opacity=0.15)
    s.circle(690, 232, 14, NAVY)
    s.circle(760, 232, 14, NAVY)
    s.path("M680 226Q690 200 716 204H746L770 226Z", RED)
    s.rect(742, 184, 8, 26, NAVY_L)
    s.rect(700, 180, 36, 26, GOLD, rx=4)


def bg4(s):  # restaurant
    base(s, "#FFC98A", "#FFF1D0", "#F2D7B8", 14)
    facade(s, 220, 400, 210, "#D9503F")
    s.poly([(200, 48), (640, 48), (610, 20), (230, 20)], "#8A2A20")
    s.rect(196, 44, 448, 14, GOLD, rx=6)
    s.rect(340, 62, 160, 34, GOLD, rx=8)
    s.rect(346, 68, 148, 22, "#FFD45C", rx=6)
    for x in (250, 540):
        s.rect(x, 110, 60, 60, "#FFE9B0", rx=30)
        s.rect(x, 110, 60, 60, "none", rx=30, stroke=GOLD_S, stroke_width=6)
        s.line(x + 30, 110, x + 30, 170, GOLD_S, width=4)
    s.path("M370 %dV170Q370 130 420 130Q470 130 470 170V%dZ" % (GROUND, GROUND), "#6B1E17")
    s.path("M382 %dV172Q382 142 420 142Q458 142 458 172V%dZ" % (GROUND, GROUND), "#F6C77A")
    s.line(420, 142, 420, GROUND, "#C98F00", width=4)
    for x in (250, 330, 510, 590):
        lantern(s, x, 88, 14)
    for x in (212, 628):
        s.rect(x - 16, GROUND - 34, 32, 34, "#8A4F24", rx=4)
        bush(s, x, GROUND - 28, 48)
    # waiter with a dish
    s.ellipse(672, GROUND - 48, 22, 5, "#E4E8EC")
    s.path("M654 %dQ672 %d 690 %dZ" % (GROUND - 50, GROUND - 76, GROUND - 50), "#E4E8EC")
    s.circle(672, GROUND - 72, 3, GOLD)


def bg5(s):  # clothing boutique
    base(s, "#C7B6F2", "#FFF1E4", "#E2DAF4", 15)
    facade(s, 220, 400, 200, "#F3EEFF", "#8C6BD8")
    s.rect(220, 60, 400, 34, PURPLE)
    s.rect(360, 66, 120, 22, WHITE, rx=11, opacity=0.3)
    for i in range(2):
        x = 244 + i * 196
        s.rect(x, 112, 160, 124, "#FFF9F0")
        s.rect(x, 112, 160, 124, "none", stroke=PURPLE_S, stroke_width=6)
        s.rect(x, 226, 160, 10, CREAM_B)
        for j, c in enumerate(((RED, True), (TEAL, False)) if i == 0 else ((GOLD, False), (PINK, True))):
            mx = x + 46 + j * 68
            col, dress = c
            s.circle(mx, 132, 10, STONE)
            if dress:
                s.path("M%d 144H%dL%d 210H%dZ" % (mx - 12, mx + 12, mx + 24, mx - 24), col)
            else:
                s.rect(mx - 16, 144, 32, 40, col, rx=6)
                s.rect(mx - 14, 184, 12, 30, NAVY_L)
                s.rect(mx + 2, 184, 12, 30, NAVY_L)
            s.rect(mx - 2, 210, 4, 16, STONE_S)
        s.poly([(x, 180), (x + 60, 112), (x + 90, 112), (x, 210)], WHITE, opacity=0.3)
    for dx, c in ((-28, GOLD), (-16, PINK)):
        s.rect(680 + dx, GROUND - 34, 16, 20, c, rx=3)
        s.stroke_path("M%d %dq4 -8 8 0" % (684 + dx, GROUND - 34), c, width=2)


def bg6(s):  # cinema
    base(s, "#3D3A78", "#F5A98A", "#6A5E9A", 16, "#D8C7A6", night=True)
    facade(s, 220, 400, 200, "#5A2E7E", "#3B1D55")
    s.rect(240, 64, 360, 56, NAVY)
    s.rect(246, 70, 348, 44, "#FFF4DC")
    for i in range(18):
        s.circle(250 + i * 20, 64, 5, GOLD_L)
        s.circle(250 + i * 20, 120, 5, GOLD_L)
    for i in range(3):
        x = 262 + i * 112
        s.rect(x, 136, 92, 96, GOLD, rx=4)
        s.rect(x + 6, 142, 80, 84, (RED, TEAL, BLUE)[i])
        if i == 0:
            s.poly(star_pts(x + 46, 180, 26, 11), GOLD_L)
        elif i == 1:
            s.circle(x + 46, 176, 22, GOLD_L)
            s.circle(x + 54, 170, 18, TEAL)
        else:
            s.poly([(x + 10, 220), (x + 40, 160), (x + 60, 196), (x + 72, 176), (x + 86, 220)], "#B9D5FF")
    # film reel on the roof
    s.circle(420, 36, 30, NAVY)
    for k in range(6):
        a = math.radians(k * 60)
        s.circle(420 + 17 * math.cos(a), 36 + 17 * math.sin(a), 7, "#8C6BD8")
    s.circle(420, 36, 6, GOLD)
    # searchlights and a red carpet
    s.poly([(680, 240), (640, 0), (700, 0)], GOLD_L, opacity=0.2)
    s.poly([(160, 240), (120, 0), (200, 0)], GOLD_L, opacity=0.15)
    s.poly([(360, GROUND), (480, GROUND), (520, H), (320, H)], RED)


def bg7(s):  # tech company
    base(s, "#8FD8F0", "#EAF8FF", "#C6E6F2", 17, "#DCE3E8")
    s.rect(240, 30, 320, 218, "#2F6DB5")
    s.rect(240, 30, 320, 218, s.lin([(0, "#6AD0F0"), (1, "#3E8FD8")], 0, 0, 1, 1))
    for c in range(8):
        s.line(240 + c * 40, 30, 240 + c * 40, GROUND, "#DDF4FF", width=3, opacity=0.8)
    for r in range(6):
        s.line(240, 30 + r * 36, 560, 30 + r * 36, "#DDF4FF", width=3, opacity=0.8)
    s.poly([(240, 140), (350, 30), (420, 30), (240, 210)], WHITE, opacity=0.25)
    s.rect(232, 22, 336, 12, NAVY_L, rx=4)
    s.rect(396, 0, 8, 24, NAVY_L)
    s.circle(400, 4, 6, RED)
    # big chip sign
    s.rect(350, 60, 100, 100, NAVY, rx=12)
    s.rect(362, 72, 76, 76, GOLD, rx=8)
    s.rect(380, 90, 40, 40, GOLD_L, rx=4)
    for i in range(4):
        s.rect(366 + i * 20, 52, 8, 10, GOLD_L)
        s.rect(366 + i * 20, 158, 8, 10, GOLD_L)
    s.rect(360, 196, 80, 52, NAVY_L)
    s.rect(366, 202, 68, 46, "#BFE6FF")
    # robots/people and a delivery drone
    s.rect(660, 120, 50, 10, NAVY_L, rx=5)
    s.rect(676, 130, 18, 16, GOLD, rx=3)
    for x in (650, 720):
        s.ellipse(x, 116, 16, 4, STONE_S)
        s.line(x, 116, x, 124, NAVY_L, width=3)
    bush(s, 200, GROUND + 4, 56)


def bg8(s):  # airline
    base(s, "#7CCBF5", "#FFF1D0", "#CFE9F5", 18, "#BFC6CC")
    s.rect(0, GROUND + 18, W, 30, "#7D868F")
    for i in range(0, W, 80):
        s.rect(i + 20, GROUND + 30, 40, 6, WHITE)
    # terminal and tower
    s.rect(200, 150, 280, 98, WHITE)
    s.rect(200, 150, 280, 30, BLUE)
    windows(s, 214, 192, 8, 1, 24, 40, 9, 0, "#BFE6FF")
    s.path("M190 150Q340 110 490 150Z", "#D9E4EE")
    s.rect(160, 90, 26, 158, "#E4E8EC")
    s.rect(146, 60, 54, 34, NAVY_L, rx=6)
    s.rect(152, 66, 42, 18, "#BFE6FF", rx=3)
    s.rect(170, 44, 6, 18, NAVY_L)
    s.circle(173, 42, 5, RED)
    # plane taking off
    s.begin("translate(470 120) rotate(-16) scale(0.85)")
    s.path("M0 30Q0 16 20 16H170Q196 20 204 30Q196 40 170 44H20Q0 44 0 30Z", WHITE)
    s.path("M172 16Q194 20 202 28H176Z", NAVY_L)
    s.path("M80 26L56 -24H74L124 26Z", "#D9E4EE")
    s.path("M80 36L60 78H76L120 36Z", "#C4D2DF")
    s.path("M10 20L-4 -14H12L34 20Z", RED)
    for x in range(40, 170, 16):
        s.circle(x, 28, 4, BLUE)
    s.rect(90, 40, 30, 10, "#C4D2DF", rx=5)
    s.end()
    cloud(s, 620, 190, 110, WHITE, 0.9)


def bg9(s):  # conglomerate
    base(s, "#9ED0F5", "#FFEFD0", "#D2E4F0", 19)
    rnd = random.Random(9)
    for x, w_, h, c in ((210, 60, 130, "#7C93C2"), (560, 70, 150, "#7C93C2"), (270, 50, 96, "#95A9D2"),
                        (510, 50, 110, "#95A9D2")):
        s.rect(x, GROUND - h, w_, h, c, rx=3)
        windows(s, x + 8, GROUND - h + 12, 2, int(h / 26), (w_ - 24) / 2, 12, 8, 14, "#C8D8F2")
    s.path("M330 %dV70L410 20L490 70V%dZ" % (GROUND, GROUND), GOLD_S)
    s.path("M330 %dV70L410 20V%dZ" % (GROUND, GROUND), GOLD)
    for r in range(8):
        for c in range(4):
            s.rect(344 + c * 38 + (6 if c > 1 else 0), 84 + r * 20, 24, 12,
                   GOLD_L if (c + r) % 3 else "#FFF4DC", rx=2)
    s.rect(404, 0, 12, 22, GOLD_S)
    s.circle(410, 0, 8, RED)
    s.rect(390, 206, 40, 42, NAVY_L)
    s.rect(396, 212, 28, 36, "#BFE6FF")
    # helicopter
    s.begin("translate(-90 -10)")
    s.ellipse(700, 90, 34, 18, RED)
    s.ellipse(708, 86, 14, 10, "#BFE6FF")
    s.rect(620, 86, 60, 6, RED_S, rx=3)
    s.rect(612, 74, 8, 20, RED_S, rx=3)
    s.line(650, 64, 750, 64, NAVY_L, width=4)
    s.line(700, 64, 700, 72, NAVY_L, width=4)
    s.line(684, 110, 720, 110, NAVY_L, width=4)
    s.end()
    car(s, 600, GROUND + 30, 90, NAVY_L)


SCENES = [bg0, bg1, bg2, bg3, bg4, bg5, bg6, bg7, bg8, bg9]
WHAT = ["noodle stall at a night market", "fruit shop with crates", "bakery café with cake window", "convenience store",
        "restaurant with lanterns", "clothing boutique with mannequins", "cinema with marquee", "tech company glass office",
        "airport with a plane taking off", "conglomerate headquarters tower"]


def make(w):
    for i, fn in enumerate(SCENES):
        s = Svg(W, H)
        fn(s)
        w.save("Sprite", "profitBg_%d" % i, s, "company backdrop scene: %s" % WHAT[i])
