"""Bar buttons (icon_*) and the small record icons of the data tables (128 px each)."""

from parts import *  # noqa: F401,F403
from picto import *  # noqa: F401,F403
import loading
import heads


def badge(s, col):
    """Round bar-button badge: white rim, coloured face, top shine."""
    s.circle(64, 68, 60, BLACK, opacity=0.15)
    s.circle(64, 64, 60, WHITE)
    s.circle(64, 66, 54, dark(col, 0.3))
    s.circle(64, 63, 54, s.lin([(0, light(col, 0.3)), (1, col)]))
    s.path("M22 50A44 44 0 0 1 106 50Q64 30 22 50Z", WHITE, opacity=0.25)


def disc(s, col):
    """Soft backing disc for record icons."""
    s.circle(64, 68, 56, dark(col, 0.15), opacity=0.5)
    s.circle(64, 64, 56, col)
    s.circle(64, 64, 48, light(col, 0.35), opacity=0.6)


def on_badge(fn, col, scale=0.74, *args):
    def draw(s):
        badge(s, col)
        o = 64 - 64 * scale
        put(s, o, o + 2, 128 * scale, fn, *args)
    return draw


def on_disc(fn, col, scale=0.78, *args):
    def draw(s):
        disc(s, col)
        o = 64 - 64 * scale
        put(s, o, o, 128 * scale, fn, *args)
    return draw


def on_glow(fn, col=GOLD_L, *args):
    def draw(s):
        s.circle(64, 64, 62, s.rad([(0, col, 0.9), (0.7, col, 0.35), (1, col, 0)]))
        put(s, 10, 10, 108, fn, *args)
    return draw


def save(w, name, fn, purpose, folder="Sprite", size=128):
    s = Svg(size, size)
    put(s, 0, 0, size, fn)
    w.save(folder, name, s, purpose)


def lightning_clock(s):
    clock(s, 56, 68, 46, WHITE, BLUE, NAVY, -40, 80)
    put(s, 70, 0, 60, lightning)


def head_small(i):
    def draw(s):
        s.begin("scale(0.8)")
        heads.HEADS[i](s)
        s.end()
    return draw


def recruit(kind):
    outfits = [  # (disc colour, shirt, hair, female, accessory)
        (SKY, GOLD, "#3A2418", False, "cap"),
        (ORANGE, RED, "#4A2E1E", False, "helmet"),
        (PINK, WHITE, "#5A3320", True, "glasses"),
        (GREEN_L, ORANGE, "#2A1A10", False, "hardhat"),
        (PURPLE, NAVY_L, "#3A2418", True, None),
        (GOLD, NAVY, "#2A1A10", False, "crown"),
    ][kind]
    bg, shirt, hair, fem, acc = outfits

    def draw(s):
        s.circle(64, 66, 60, dark(bg, 0.2))
        s.circle(64, 64, 60, bg)
        s.path("M16 116Q20 86 64 84Q108 86 112 116Q90 126 64 126Q38 126 16 116Z", shirt)
        s.path("M54 86L64 100L74 86Z", WHITE)
        if kind in (4, 5):
            s.path("M61 90H67L69 112L64 116L59 112Z", RED if kind == 4 else GOLD)
        loading.face(s, 64, 56, 28, hair, fem)
        if acc == "cap":
            s.path("M36 44Q36 22 64 22Q92 22 92 44Z", RED)
            s.rect(60, 38, 44, 8, RED_S, rx=4)
        elif acc == "helmet":
            s.path("M34 48Q34 20 64 20Q94 20 94 48Z", GOLD)
            s.rect(34, 44, 60, 6, GOLD_S, rx=3)
        elif acc == "hardhat":
            s.path("M34 44Q34 18 64 18Q94 18 94 44Z", GOLD)
            s.rect(28, 40, 72, 8, GOLD_S, rx=4)
            s.rect(60, 18, 8, 24, GOLD_L, rx=3)
        elif acc == "glasses":
            for sx in (-1, 1):
                s.circle(64 + sx * 11, 58, 8, "none", stroke=NAVY, stroke_width=3)
            s.line(61, 58, 67, 58, NAVY, width=3)
        elif acc == "crown":
            put(s, 44, 4, 40, crown)
    return draw


def make(w):
    bar = [("street", houses, GREEN), ("party", glasses, PURPLE), ("trade", swords, RED), ("esports", gamepad, BLUE),
           ("express", parcel, ORANGE), ("target", target_pic, TEAL), ("achievement", trophy, GOLD),
           ("rank", podium, NAVY_L), ("task", clipboard, GREEN), ("signin", calendar, PINK), ("invite", invite, SKY),
           ("invest", chart, GOLD), ("settings", gear, "#7D868F"), ("more", dots, CREAM_B)]
    for nm, fn, col in bar:
        if nm == "settings":
            f = on_badge(lambda s: gear(s, 64, 64, 54, WHITE, "#7D868F"), col)
        else:
            f = on_badge(fn, col)
        save(w, "icon_" + nm, f, "bar button: %s" % nm)

    achieve = [("target", target_pic), ("ads", play_tv), ("invest", chart), ("party", glasses),
               ("company", storefront), ("buy", cart), ("click", tap), ("gold", coins_pile), ("win", gamepad)]
    for nm, fn in achieve:
        save(w, "achieve_" + nm, on_disc(fn, GOLD_L), "achievement kind: %s" % nm)

    task = [("express", parcel), ("target", target_pic), ("invest", chart), ("income", coins_pile), ("street", houses),
            ("levelup", arrow_up_pic), ("random", gift_box), ("speed", lightning), ("party", glasses),
            ("signin", calendar)]
    for nm, fn in task:
        save(w, "task_" + nm, on_disc(fn, SKY_L), "daily task kind: %s" % nm)

    express = [("watch", watch), ("pen", pen), ("tea set", tea_set), ("painting", painting), ("vase", vase),
               ("car key", car_key), ("jewel", jewel), ("trophy", trophy), ("globe", globe),
               ("golden statue", statue)]
    for i, (nm, fn) in enumerate(express):
        save(w, "express_%d" % i, on_glow(fn), "express article: %s" % nm)

    items = [("gold", gold_icon), ("money", money_icon), ("bricks", brick_icon), ("speed-up", lightning_clock),
             ("red envelope", envelope), ("gift box", gift_box)]
    for i, (nm, fn) in enumerate(items):
        save(w, "item_%d" % i, fn, "item picture: %s" % nm)
    save(w, "random_gold", on_glow(coins_pile), "random reward: lump of gold")
    save(w, "random_speed", on_glow(lambda s: put(s, 14, 8, 100, rocket), SKY_L), "random reward: company levels (a rocket boost)")

    names = ["part-time student", "courier", "secretary", "engineer", "manager", "executive"]
    for i in range(6):
        save(w, "recruit_%d" % i, recruit(i), "hire: %s" % names[i])

    aims = [("gold", gold_icon), ("companies", head_small(10)), ("level", arrow_up_pic), ("street", houses),
            ("party", glasses), ("rank", podium), ("title", crown)]
    for i, (nm, fn) in enumerate(aims):
        if nm == "companies":
            save(w, "aim_%d" % i, fn, "rich goal kind: %s" % nm)
        else:
            save(w, "aim_%d" % i, on_disc(fn, "#FFE9B8"), "rich goal kind: %s" % nm)

    awards = [(GOLD, GOLD_S, GOLD_L), ("#C9D1DB", "#8E99A8", "#F2F5F8"), ("#D98B4A", "#A35E2A", "#F4C08F")]
    for i, c in enumerate(awards):
        save(w, "esports_award_%d" % i, on_glow(lambda s, c=c: trophy(s, *c)), "e-sports award, place %d" % (i + 1))
    save(w, "esports_award_3", on_glow(star_disc, "#E6DCFF"), "e-sports award, participation")

    inv = [("stocks", chart), ("real estate", house_pic), ("gold bars", gold_bar), ("oil", barrel), ("factory", factory),
           ("shipping", ship), ("farm", wheat), ("chips", chip), ("film", film), ("satellite", satellite)]
    cols = [GREEN_L, "#FFD9C2", "#FFE9A0", STONE, "#F2C8A8", SKY_L, "#E8F5C8", "#CDEBF2", "#E6DCFF", "#D6E4FF"]
    for i, (nm, fn) in enumerate(inv):
        save(w, "invest_%d" % i, on_disc(fn, cols[i]), "investment: %s" % nm)
