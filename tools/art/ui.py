"""Currencies, medals and the UI kit."""

from parts import *  # noqa: F401,F403


def icon(w, folder, name, size, fn, purpose, *args, **kw):
    s = Svg(size, size)
    put(s, 0, 0, size, fn, *args, **kw)
    w.save(folder, name, s, purpose)


def coin_fly(s):
    coin(s, 64, 60, 54)


def money_fly(s):
    s.begin("rotate(-12 64 64)")
    bill(s, 8, 34, 112, 62)
    s.end()


def brick_fly(s):
    brick(s, 14, 58, 84, 38)


def medal_n(s, n):
    cols = [(GOLD, GOLD_S, GOLD_L, RED, RED_S), ("#C9D1DB", "#8E99A8", "#F2F5F8", BLUE, BLUE_S),
            ("#D98B4A", "#A35E2A", "#F4C08F", GREEN, "#2D7F3A")][n]
    medal(s, *cols)


def accel(s):
    s.circle(64, 68, 56, "#2F6DB5")
    s.circle(64, 64, 56, BLUE)
    s.circle(64, 64, 46, "#6AA8EE")
    for dx in (-14, 16):
        s.poly([(34 + dx, 36), (64 + dx, 64), (34 + dx, 92)], "#1D4F8A", transform="translate(0 4)")
        s.poly([(34 + dx, 36), (64 + dx, 64), (34 + dx, 92)], WHITE)
    s.path("M22 54A44 44 0 0 1 52 22", "none", stroke=WHITE, stroke_width=6, stroke_linecap="round", opacity=0.5)
    put(s, 74, 2, 54, lightning)


def make(w):
    S = "Sprite"
    icon(w, S, "gold", 128, gold_icon, "gold currency icon (a gold coin)")
    icon(w, S, "money", 128, money_icon, "money currency icon (a stack of bills)")
    icon(w, S, "brick", 128, brick_icon, "brick currency icon (stacked bricks)")
    icon(w, S, "goldAnim", 64, coin_fly, "flying gold coin for currency effects")
    icon(w, S, "moneyAnim", 64, money_fly, "flying bill for currency effects")
    icon(w, S, "brickAnim", 64, brick_fly, "flying brick for currency effects")
    for i, nm in enumerate(("gold", "silver", "bronze")):
        icon(w, S, "medal_%d" % i, 96, medal_n, "%s medal (rank %d)" % (nm, i + 1), i)
    icon(w, S, "accelSpr", 128, accel, "double-speed icon: fast-forward with lightning")

    # panel card: cream, 32 px radius, 4 px border, soft shadow inside the 240 box
    s = Svg(240, 240)
    s.rect(4, 10, 232, 228, BLACK, rx=34, opacity=0.10)
    s.rect(2, 2, 236, 228, CREAM_B, rx=32)
    s.rect(6, 6, 228, 220, CREAM, rx=28)
    s.rect(14, 12, 212, 40, WHITE, rx=20, opacity=0.35)
    w.save(S, "panel_bg", s, "cream panel card, 9-slice with 40 px borders (32 px radius, 4 px border)")

    s = Svg(720, 120)
    s.poly([(0, 34), (80, 34), (80, 110), (0, 110), (26, 72)], RED_S)
    s.poly([(720, 34), (640, 34), (640, 110), (720, 110), (694, 72)], RED_S)
    s.poly([(80, 96), (110, 112), (110, 96)], "#7E211A")
    s.poly([(640, 96), (610, 112), (610, 96)], "#7E211A")
    s.rect(60, 14, 600, 98, RED_S, rx=18)
    s.rect(60, 6, 600, 96, RED, rx=18)
    s.rect(78, 14, 564, 22, WHITE, rx=11, opacity=0.18)
    s.rect(72, 88, 576, 4, RED_S, opacity=0.6)
    for x in (92, 628):
        s.circle(x, 54, 8, GOLD)
    w.save(S, "panel_ribbon", s, "panel title ribbon (text on top, centred in the face 60..660 x 6..102)")

    s = Svg(88, 88)
    s.circle(44, 48, 40, RED_S)
    s.circle(44, 44, 40, WHITE)
    s.circle(44, 44, 34, RED)
    s.path("M20 36A26 26 0 0 1 40 16", "none", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.45)
    for a in (45, -45):
        s.rect(40, 24, 8, 40, RED_S, rx=4, transform="rotate(%d 44 46)" % a)
        s.rect(40, 22, 8, 40, WHITE, rx=4, transform="rotate(%d 44 44)" % a)
    w.save(S, "btn_close", s, "round close button (88 px)")

    btns = {"green": (GREEN, "#2D7F3A", GREEN_L), "gold": (GOLD, GOLD_S, GOLD_L), "red": (RED, RED_S, "#F2837A"),
            "blue": (BLUE, BLUE_S, "#8CBCF2"), "grey": ("#B4B9BF", "#868C93", "#D8DCE0")}
    for nm, (face, lip, hi) in btns.items():
        for small in (False, True):
            if small and nm not in ("green", "gold"):
                continue
            W, H = (240, 96) if small else (360, 120)
            s = Svg(W, H)
            s.path(pill(2, 10, W - 4, H - 12), BLACK, opacity=0.12)
            s.path(pill(2, 8, W - 4, H - 10), lip)
            s.path(pill(2, 0, W - 4, H - 10), face)
            s.path(pill(14, 6, W - 28, (H - 10) * 0.38), hi, opacity=0.55)
            s.circle(W - 30, (H - 10) * 0.3, 5, WHITE, opacity=0.7)
            nmx = ("btn_small_" if small else "btn_") + nm
            w.save(S, nmx, s, "%s pill button %dx%d, face on top of an 8 px darker lip" % (nm, W, H))

    s = Svg(36, 36)
    s.circle(18, 18, 18, WHITE)
    s.circle(18, 18, 14, RED)
    s.circle(14, 13, 4, WHITE, opacity=0.5)
    w.save(S, "dot_red", s, "notice dot (red with a white 4 px ring)")

    for nm, fill, hi in (("bar_bg", None, None), ("bar_fill_green", GREEN, GREEN_L), ("bar_fill_gold", GOLD, GOLD_L)):
        s = Svg(400, 40)
        if fill is None:
            s.rect(0, 0, 400, 40, "#6B4E2E", rx=20, opacity=0.35)
            s.rect(4, 4, 392, 32, "#5A4128", rx=16, opacity=0.35)
            s.rect(4, 4, 392, 10, BLACK, rx=5, opacity=0.12)
            purpose = "progress bar track 400x40"
        else:
            s.rect(0, 0, 400, 40, dark(fill, 0.2), rx=20)
            s.rect(0, 0, 400, 34, fill, rx=17)
            s.rect(12, 6, 376, 10, hi, rx=5, opacity=0.8)
            purpose = "progress bar fill 400x40 (use with image fill)"
        w.save(S, nm, s, purpose)

    s = Svg(96, 96)
    s.circle(48, 48, 40, "none", stroke="#5A4128", stroke_width=14, opacity=0.35)
    s.circle(48, 48, 47, "none", stroke=WHITE, stroke_width=2, opacity=0.6)
    w.save(S, "bar_round_bg", s, "ring track for radial clocks (96 px)")
    s = Svg(96, 96)
    s.circle(48, 48, 40, "none", stroke=GOLD, stroke_width=14)
    s.circle(48, 48, 44, "none", stroke=GOLD_L, stroke_width=3, opacity=0.8)
    w.save(S, "bar_round_fill", s, "ring fill for radial clocks (96 px, use radial image fill)")

    s = Svg(1080, 220)
    g = s.lin([(0, NAVY_L), (1, NAVY)])
    s.rect(0, 0, 1080, 220, g)
    s.rect(0, 0, 1080, 90, WHITE, opacity=0.04)
    s.rect(0, 206, 1080, 6, GOLD)
    s.rect(0, 212, 1080, 8, GOLD_S)
    s.rect(0, 206, 1080, 2, GOLD_L)
    w.save(S, "topbar_bg", s, "top bar background 1080x220 (navy with gold edge)")

    s = Svg(1080, 200)
    s.rect(0, 0, 1080, 200, NAVY)
    s.rect(0, 8, 1080, 192, s.lin([(0, NAVY_L), (1, NAVY)]))
    s.rect(0, 0, 1080, 6, GOLD_S)
    s.rect(0, 2, 1080, 3, GOLD)
    w.save(S, "bottombar_bg", s, "bottom bar background 1080x200")

    s = Svg(980, 300)
    s.rect(4, 14, 972, 284, BLACK, rx=34, opacity=0.12)
    s.rect(2, 2, 976, 288, CREAM_B, rx=32)
    s.rect(6, 6, 968, 280, CREAM, rx=28)
    s.rect(6, 210, 968, 76, "#F7E6C2", rx=28)
    s.rect(6, 210, 968, 30, "#F7E6C2")
    s.rect(24, 14, 932, 30, WHITE, rx=15, opacity=0.4)
    w.save(S, "card_item", s, "company row card 980x300 (cream; lower band for the buttons)")

    s = Svg(980, 300)
    s.rect(0, 0, 980, 300, GREY, rx=32, opacity=0.6)
    w.save(S, "lock_cover", s, "translucent grey cover for locked rows 980x300")

    s = Svg(980, 300)
    s.begin(None, 0.22)
    for i in range(-4, 22):
        x = i * 60
        s.poly([(x, 300), (x + 28, 300), (x + 28 + 300, 0), (x + 300, 0)], WHITE)
    s.end()
    s.rect(0, 0, 980, 300, "none", rx=32, stroke=WHITE, stroke_width=4, opacity=0.5)
    w.save(S, "full_stripes", s, "diagonal translucent white stripes for the 'full' overlay 980x300 (square ends; the card is drawn below)")

    s = Svg(800, 800)
    n = 16
    for i in range(n):
        a0 = math.radians(i * 360 / n - 6)
        a1 = math.radians(i * 360 / n + 6)
        s.poly([(400, 400), (400 + 400 * math.cos(a0), 400 + 400 * math.sin(a0)),
                (400 + 400 * math.cos(a1), 400 + 400 * math.sin(a1))], GOLD_L, opacity=0.45)
    s.circle(400, 400, 260, s.rad([(0, WHITE, 0.9), (0.5, GOLD_L, 0.5), (1, GOLD_L, 0)]))
    w.save(S, "light_rays", s, "turning light rays behind rewards (800 px)")

    icon(w, S, "sparkle", 64, sparkle_pic, "sparkle star for effects")

    s = Svg(200, 200)
    s.circle(100, 100, 90, s.rad([(0, GOLD_L, 0.8), (1, GOLD_L, 0)]))
    for x, y, r, a in ((58, 70, 34, -20), (142, 64, 30, 15), (100, 120, 42, 0), (40, 140, 24, 30), (160, 138, 26, -25)):
        s.begin("rotate(%d %d %d)" % (a, x, y))
        coin(s, x, y, r)
        s.end()
    for x, y, r in ((100, 30, 16), (176, 100, 12), (24, 96, 10)):
        put(s, x - r, y - r, r * 2, sparkle_pic)
    w.save(S, "coin_burst", s, "burst of a few coins (200 px)")

    icon(w, S, "video_icon", 64, play_tv, "rewarded video mark: play in a TV")
    icon(w, S, "tick", 64, check_mark, "check mark")

    def tickbox(s):
        s.rect(12, 16, 104, 104, "#C9B48A", rx=22)
        s.rect(12, 10, 104, 104, WHITE, rx=22)
        s.rect(12, 10, 104, 104, "none", rx=22, stroke=CREAM_B, stroke_width=8)
    icon(w, S, "tickbox", 64, tickbox, "empty tick box")
    icon(w, S, "arrow_up", 64, arrow_up_pic, "green up arrow (upgrade available)")

    def upgrade_mode(s):
        s.circle(64, 70, 58, GOLD_S)
        s.circle(64, 64, 58, GOLD)
        s.circle(64, 64, 48, GOLD_L, opacity=0.45)
        for dy in (0, 30):
            s.stroke_path("M32 %dL64 %dL96 %d" % (62 + dy, 36 + dy, 62 + dy), "#A06F00", width=16,
                          transform="translate(0 4)")
            s.stroke_path("M32 %dL64 %dL96 %d" % (62 + dy, 36 + dy, 62 + dy), WHITE, width=16)
    icon(w, S, "upgrade_mode", 128, upgrade_mode, "upgrade amount switch: double chevron on a gold disc")
    icon(w, S, "hand_pointer", 128, hand, "tutorial pointing hand (fingertip near 30,8 of 128)")

    s = Svg(240, 240)
    s.circle(120, 120, 112, s.rad([(0, "#5A6FA0"), (1, NAVY_L)]))
    for x, y, r in ((40, 60, 4), (200, 50, 5), (60, 190, 3), (190, 170, 4), (120, 24, 3)):
        s.circle(x, y, r, GOLD_L)
    moon(s, 90, 88, 58, GOLD_L)
    put(s, 92, 92, 130, clock, 64, 64, 50, WHITE, GOLD, NAVY, -45, 120)
    w.save(S, "offline_clock", s, "offline earnings picture: moon and clock (240 px)")

    s = Svg(320, 320)
    s.circle(160, 160, 150, s.rad([(0, SKY_L), (1, SKY)]))
    for i, (y, l) in enumerate(((90, 90), (140, 130), (200, 110), (240, 70))):
        s.rect(30 + i * 8, y, l, 10, WHITE, rx=5, opacity=0.8)
    cloud(s, 90, 250, 120)
    cloud(s, 240, 270, 100)
    put_rot(s, 110, 60, 180, 40, rocket)
    for x, y in ((60, 60), (260, 90), (250, 200)):
        put(s, x - 14, y - 14, 28, sparkle_pic)
    w.save(S, "accel_rocket", s, "double-speed scene: rocket with speed lines (320 px)")

    icon(w, S, "envelope_red", 160, envelope, "red envelope (160 px)")

    def fly_box(s):
        for sx in (1, -1):
            s.begin("translate(64 0) scale(%d 1) translate(-64 0)" % sx)
            s.path("M104 58C120 36 128 40 126 54C134 56 130 66 120 68C126 74 118 80 108 76Z", WHITE)
            s.path("M104 58C114 50 120 50 120 56", "none", stroke=SKY, stroke_width=4)
            s.path("M106 66C114 62 120 64 120 68", "none", stroke=SKY, stroke_width=4)
            s.end()
        put(s, 14, 14, 100, gift_box)
    icon(w, S, "fly_box", 160, fly_box, "flying gift box with wings (160 px)")
    icon(w, S, "chest", 120, chest_pic, "treasure chest (120 px)")
