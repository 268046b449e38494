"""Renown screens: rich-list rows, the contract scene, the profile's switches and the small marks
of the achievements and titles."""

from parts import *  # noqa: F401,F403
from picto import *  # noqa: F401,F403
from svg import Svg
from icons import disc


def row_bg(s):
    # White so the list can tint it (medal rows gold, the others sand); 9-slice with 40 px borders.
    s.rect(0, 4, 120, 116, BLACK, rx=28, opacity=0.12)
    s.rect(0, 0, 120, 114, WHITE, rx=28)
    s.rect(6, 6, 108, 22, WHITE, rx=12, opacity=0.5)


def arrow_drop(s):
    s.circle(32, 34, 28, dark(NAVY_L, 0.3))
    s.circle(32, 32, 28, NAVY_L)
    s.stroke_path("M18 26L32 40L46 26", WHITE, width=7)


def seal_bought(s):
    # A red ink stamp with a tick, turned a little, as pressed on paper.
    s.begin(transform="rotate(-14 80 80)")
    s.circle(80, 80, 70, "none", stroke=RED, stroke_width=8, opacity=0.9)
    s.circle(80, 80, 56, "none", stroke=RED, stroke_width=4, opacity=0.9)
    s.poly(star_pts(80, 30, 12, 5), RED, opacity=0.9)
    s.poly(star_pts(80, 130, 12, 5), RED, opacity=0.9)
    s.stroke_path("M52 82L72 102L110 60", RED, width=12)
    s.end()


def contract_paper(s):
    s.rect(12, 20, 600, 780, BLACK, rx=18, opacity=0.14)
    s.rect(0, 0, 600, 780, "#FFFDF6", rx=18)
    s.rect(0, 0, 600, 780, "none", rx=18, stroke=CREAM_B, stroke_width=6)
    s.rect(24, 24, 552, 732, "none", rx=10, stroke=GOLD, stroke_width=4)
    s.rect(180, 60, 240, 16, GOLD_L, rx=8)
    for i in range(9):
        y = 150 + i * 52
        s.rect(70, y, 460 if i % 3 != 2 else 300, 12, STONE, rx=6)
    # signature lines
    s.rect(70, 650, 190, 6, NAVY_L, rx=3)
    s.rect(340, 650, 190, 6, NAVY_L, rx=3)
    s.stroke_path("M80 630q20 -30 40 0t40 -4t40 2", NAVY, width=5)


def contract_seal(s):
    # The seal held above the contract: a gold handle on a red base.
    s.ellipse(110, 204, 70, 12, BLACK, opacity=0.15)
    s.rect(40, 150, 140, 50, RED_S, rx=14)
    s.rect(40, 140, 140, 46, RED, rx=14)
    s.rect(80, 70, 60, 80, GOLD_S, rx=12)
    s.rect(84, 70, 44, 80, GOLD, rx=12)
    s.circle(110, 56, 38, GOLD_S)
    s.circle(110, 52, 38, GOLD)
    s.circle(98, 40, 12, GOLD_L, opacity=0.8)


def contract_stamp(s):
    s.begin(transform="rotate(-10 130 130)")
    s.circle(130, 130, 118, RED, opacity=0.14)
    s.circle(130, 130, 112, "none", stroke=RED, stroke_width=12)
    s.circle(130, 130, 90, "none", stroke=RED, stroke_width=5)
    s.poly(star_pts(130, 130, 54, 22), RED)
    s.end()


def dice(s):
    s.rect(10, 16, 108, 108, dark(WHITE, 0.25), rx=24)
    s.rect(10, 8, 108, 108, WHITE, rx=24)
    s.rect(10, 8, 108, 108, "none", rx=24, stroke=NAVY_L, stroke_width=5)
    for x, y in ((36, 34), (92, 34), (64, 62), (36, 90), (92, 90)):
        s.circle(x, y, 10, RED if (x, y) == (64, 62) else NAVY)


def note(s):
    s.stroke_path("M48 92V30L100 20V82", NAVY, width=9)
    s.ellipse(38, 94, 16, 12, NAVY)
    s.ellipse(90, 84, 16, 12, NAVY)


def speaker(s):
    s.poly([(20, 50), (44, 50), (72, 24), (72, 104), (44, 78), (20, 78)], NAVY)
    s.stroke_path("M86 44Q98 64 86 84", NAVY, width=8)
    s.stroke_path("M98 32Q118 64 98 96", NAVY, width=8)


def phone_shake(s):
    s.rect(40, 18, 48, 92, NAVY, rx=10)
    s.rect(46, 28, 36, 64, SKY_L, rx=4)
    s.circle(64, 100, 4, WHITE)
    for sx in (-1, 1):
        x = 64 + sx * 40
        s.stroke_path("M%d 44q%d 20 0 40" % (x, sx * 10), NAVY, width=6)


def switch_track(s, on):
    col = GREEN if on else GREY
    s.rect(0, 6, 160, 80, dark(col, 0.3), rx=40)
    s.rect(0, 0, 160, 80, col, rx=40)
    cx = 120 if on else 40
    s.circle(cx, 44, 32, BLACK, opacity=0.15)
    s.circle(cx, 40, 32, WHITE)


def lock_small(s):
    s.stroke_path("M22 30V22Q22 8 32 8Q42 8 42 22V30", NAVY, width=7)
    s.rect(12, 28, 40, 32, GOLD_S, rx=8)
    s.rect(12, 26, 40, 30, GOLD, rx=8)
    s.circle(32, 40, 5, NAVY)


def new_tag(s):
    s.path("M0 0H120L104 28L120 56H0Z", RED_S)
    s.path("M0 0H120L104 26L120 52H0Z", RED)


def title_crown(s):
    s.circle(120, 120, 112, GOLD_L, opacity=0.35)
    s.circle(120, 120, 90, GOLD_L, opacity=0.45)
    put(s, 40, 36, 160, crown)
    put(s, 20, 150, 60, sparkle_pic)
    put(s, 170, 40, 50, sparkle_pic)


def bubble(s):
    # Speech bubble, 9-slice with 40 px borders; the tail points left at the top.
    s.rect(20, 4, 220, 200, BLACK, rx=36, opacity=0.1)
    s.rect(20, 0, 220, 196, WHITE, rx=36)
    s.poly([(22, 40), (0, 56), (22, 70)], WHITE)


def make(w):
    S = "Sprite"
    pieces = [("row_bg", 120, 120, row_bg, "rich-list row, white for tinting, 9-slice 40 px"),
              ("arrow_drop", 64, 64, arrow_drop, "fold-out arrow of a rich-list row (64 px)"),
              ("seal_bought", 160, 160, seal_bought, "red stamp on a bought rival (160 px)"),
              ("contract_paper", 624, 804, contract_paper, "contract sheet of the signing scene (600x780 + shadow)"),
              ("contract_seal", 220, 220, contract_seal, "seal held above the contract (220 px)"),
              ("contract_stamp", 260, 260, contract_stamp, "red seal imprint on the signed contract (260 px)"),
              ("dice", 128, 128, dice, "random name button: a die (128 px)"),
              ("sw_music", 128, 128, lambda s: (disc(s, GOLD_L), put(s, 14, 14, 100, note)), "music switch icon"),
              ("sw_sound", 128, 128, lambda s: (disc(s, GOLD_L), put(s, 14, 14, 100, speaker)), "sound switch icon"),
              ("sw_vibrate", 128, 128, lambda s: (disc(s, GOLD_L), put(s, 14, 14, 100, phone_shake)),
               "vibration switch icon"),
              ("switch_on", 160, 86, lambda s: switch_track(s, True), "switch, on (160x86)"),
              ("switch_off", 160, 86, lambda s: switch_track(s, False), "switch, off (160x86)"),
              ("lock_small", 64, 64, lock_small, "small padlock over a locked achievement (64 px)"),
              ("new_tag", 120, 56, new_tag, "red tag behind the 'new' mark of an achievement"),
              ("title_crown", 240, 240, title_crown, "good-news window: crown in a glow (240 px)"),
              ("bubble", 240, 208, bubble, "speech bubble, 9-slice 40 px, tail at the top left")]
    for name, width, height, fn, purpose in pieces:
        s = Svg(width, height)
        fn(s)
        w.save(S, name, s, purpose)
