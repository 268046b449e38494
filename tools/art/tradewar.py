"""The trade war's own pictures: hub banner, hearts, stamps of a won or lost offer, the clash badge,
the fire marker and the stripes that run along the race bar."""

from parts import *  # noqa: F401,F403
from picto import *  # noqa: F401,F403


def stamp(s, col, dk, mark):
    """Round seal with a ragged rim and a mark in the middle (no letters)."""
    s.circle(64, 68, 58, BLACK, opacity=0.12)
    s.poly(star_pts(64, 64, 60, 52, n=18), dk)
    s.circle(64, 64, 50, col)
    s.circle(64, 64, 42, "none", stroke=WHITE, stroke_width=5, opacity=0.8)
    if mark == "tick":
        s.stroke_path("M40 66L57 82L90 46", WHITE, width=12)
    else:
        s.stroke_path("M44 44L84 84M84 44L44 84", WHITE, width=12)
    s.path("M26 50A40 40 0 0 1 102 50Q64 34 26 50Z", WHITE, opacity=0.2)


def won(s):
    stamp(s, RED, RED_S, "tick")


def lost(s):
    # Drawn light so the screen's grey tint gives the faded look.
    stamp(s, "#C9CDD1", "#A7ACB1", "cross")


def heart_icon(s):
    s.ellipse(64, 116, 40, 7, BLACK, opacity=0.12)
    heart(s, 64, 62, 54)


def clash(s):
    """Two sparks meeting: the badge under the "VS" text."""
    s.circle(64, 64, 62, s.rad([(0, GOLD_L, 0.95), (0.65, GOLD, 0.5), (1, GOLD, 0)]))
    s.poly(star_pts(64, 64, 60, 30, n=10), GOLD)
    s.poly(star_pts(64, 64, 48, 26, n=10, rot=-72), RED)
    s.circle(64, 64, 30, RED_S)
    s.circle(64, 62, 28, RED)
    s.path("M40 54A26 26 0 0 1 88 54Q64 44 40 54Z", WHITE, opacity=0.25)


def fire(s):
    s.path("M64 8C80 34 104 48 100 82C97 108 80 122 64 122C46 122 28 108 28 84C28 62 44 52 48 34"
           "C56 48 60 56 66 58C70 42 68 24 64 8Z", ORANGE_S)
    s.path("M64 14C78 38 98 52 94 82C91 104 78 116 64 116C48 116 34 104 34 84C34 66 46 56 50 42"
           "C57 54 61 62 68 64C73 48 70 30 64 14Z", ORANGE)
    s.path("M64 56C74 72 84 80 82 96C80 110 72 116 64 116C55 116 46 110 46 98C46 86 54 80 58 70"
           "C61 78 63 82 67 82C70 74 68 64 64 56Z", GOLD)
    s.ellipse(64, 104, 11, 10, GOLD_L)


def news(s):
    s.rect(14, 24, 100, 84, dark(CREAM_B, 0.2), rx=10)
    s.rect(14, 20, 100, 84, WHITE, rx=10)
    s.rect(24, 32, 80, 16, RED, rx=4)
    for i, w in enumerate((80, 44, 44, 80)):
        s.rect(24, 58 + i * 11, w, 6, GREY, rx=3)
    s.rect(74, 58, 30, 28, SKY, rx=4)


def stripes(s):
    """Translucent diagonal stripes, twice the bar's width, that scroll along the race bar."""
    for x in range(-40, 820, 40):
        s.poly([(x, 48), (x + 20, 48), (x + 44, 0), (x + 24, 0)], WHITE, opacity=0.28)


def banner(s):
    """Two rival towers facing each other over a rising and a falling line."""
    s.rect(0, 0, 960, 300, s.lin([(0, NAVY_L), (1, NAVY)]), rx=32)
    for i in range(12):
        s.circle(60 + i * 80, 40 + (i * 37) % 50, 3, WHITE, opacity=0.35)
    # Left: the player's tower, warm.
    s.rect(70, 90, 150, 210, RED_S)
    s.rect(80, 84, 150, 216, RED)
    windows(s, 98, 104, 4, 6, 22, 18, 12, 14, "#FFD9A0")
    s.rect(110, 60, 90, 26, GOLD, rx=6)
    # Right: the rival's, cool.
    s.rect(740, 70, 150, 230, "#246B74")
    s.rect(730, 64, 150, 236, TEAL)
    windows(s, 748, 84, 4, 7, 22, 18, 12, 14, "#CFF5EF")
    s.rect(760, 40, 90, 26, GREY, rx=6)
    # The race: one line climbs, one falls.
    s.stroke_path("M260 250L360 210L430 226L520 150L600 164L690 96", GOLD_L, width=12)
    s.poly([(690, 70), (712, 106), (674, 110)], GOLD_L)
    s.stroke_path("M260 120L350 150L440 132L530 196L620 186L690 240", GREEN_L, width=8, opacity=0.7)
    s.rect(0, 0, 960, 300, "none", rx=32, stroke=GOLD, stroke_width=6)


def row(s):
    """Rounded plate for rows, bubbles and logo frames (white, tinted by the screen)."""
    s.rect(2, 5, 92, 89, BLACK, rx=24, opacity=0.08)
    s.rect(2, 2, 92, 88, "#E9E3D6", rx=24)
    s.rect(5, 5, 86, 82, WHITE, rx=21)


def make(w):
    for name, fn, purpose in (
            ("tradeWarS", won, "stamp on an offer the player won (a tick on a red seal)"),
            ("tradeWarF", lost, "stamp on an offer the player lost (a cross on a light seal, tinted grey)"),
            ("trade_heart", heart_icon, "trade war heart (stamina)"),
            ("trade_vs", clash, "clash badge behind the VS of a race"),
            ("trade_fire", fire, "fire marker riding the race bar"),
            ("trade_news", news, "newspaper icon of the race's news"),
            ("trade_row", row, "rounded white plate (tinted) for rows, bubbles and logo frames, sliced 32")):
        s = Svg(96, 96) if name == "trade_row" else Svg(128, 128)
        fn(s)
        w.save("Sprite", name, s, purpose)
    s = Svg(800, 48)
    stripes(s)
    w.save("Sprite", "trade_stripes", s, "translucent stripes that scroll along the race bar 800x48")
    s = Svg(960, 300)
    banner(s)
    w.save("Sprite", "trade_banner", s, "trade war hub banner 960x300: two towers and the race lines")
