"""Draws the e-sports arena banner (assets/Sprite/esports_banner.svg): python3 tools/art/esports.py

A stage under two spotlights: a big screen with two players' bars racing, the cup on a podium and
the crowd's heads in front. Flat shapes in the game's palette."""

import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
W, H = 900, 340


def main():
    s = []
    a = s.append
    a('<svg xmlns="http://www.w3.org/2000/svg" width="%dpx" height="%dpx" viewBox="0 0 %d %d">' % (W, H, W, H))
    a('<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#34476E"/>'
      '<stop offset="1" stop-color="#1E2A44"/></linearGradient></defs>')
    a('<rect width="%d" height="%d" rx="32" fill="url(#sky)"/>' % (W, H))
    # spotlights
    for x0, x1 in ((120, 330), (780, 570)):
        a('<polygon points="%d,0 %d,0 %d,300 %d,300" fill="#FFE27A" opacity="0.16"/>' % (x0 - 30, x0 + 30, x1 + 90, x1 - 90))
    # the big screen with the race of two bars
    a('<rect x="240" y="34" width="420" height="170" rx="14" fill="#0F1626" stroke="#F5B700" stroke-width="6"/>')
    a('<rect x="270" y="70" width="300" height="34" rx="10" fill="#E0463A"/>')
    a('<rect x="270" y="128" width="250" height="34" rx="10" fill="#3FA34D"/>')
    a('<circle cx="605" cy="87" r="22" fill="#FFF4DC"/><circle cx="605" cy="145" r="22" fill="#FFF4DC"/>')
    a('<circle cx="598" cy="82" r="4" fill="#1E2A44"/><circle cx="612" cy="82" r="4" fill="#1E2A44"/>')
    a('<circle cx="598" cy="140" r="4" fill="#1E2A44"/><circle cx="612" cy="140" r="4" fill="#1E2A44"/>')
    # stage
    a('<rect x="40" y="236" width="820" height="34" rx="8" fill="#C98F00"/>')
    a('<rect x="40" y="228" width="820" height="16" rx="8" fill="#F5B700"/>')
    # podium and cup
    a('<rect x="395" y="180" width="110" height="52" rx="6" fill="#E8D3A8"/>')
    a('<path d="M418 110 h64 v20 a32 32 0 0 1 -64 0 z" fill="#F5B700"/>')
    a('<path d="M418 116 h-14 a14 14 0 0 0 14 22 z M482 116 h14 a14 14 0 0 1 -14 22 z" fill="none" stroke="#C98F00" stroke-width="6"/>')
    a('<rect x="442" y="160" width="16" height="14" fill="#C98F00"/><rect x="428" y="172" width="44" height="10" rx="3" fill="#C98F00"/>')
    a('<path d="M430 118 h10 v14 a10 10 0 0 1 -10 -8 z" fill="#FFE27A"/>')
    # two players at desks with gamepads
    for cx, col in ((160, "#E0463A"), (740, "#3FA34D")):
        a('<circle cx="%d" cy="160" r="26" fill="#FFD9A0"/>' % cx)
        a('<path d="M%d 150 a26 26 0 0 1 52 0 z" fill="#1E2A44"/>' % (cx - 26))
        a('<rect x="%d" y="184" width="64" height="46" rx="16" fill="%s"/>' % (cx - 32, col))
        a('<rect x="%d" y="196" width="120" height="18" rx="6" fill="#FFF4DC"/>' % (cx - 60))
        a('<rect x="%d" y="188" width="40" height="16" rx="8" fill="#34476E"/>' % (cx - 20))
    # crowd
    for i in range(14):
        x = 30 + i * 64
        a('<circle cx="%d" cy="%d" r="24" fill="%s"/>' % (x + 16, 300 + (i % 2) * 8, "#34476E" if i % 2 else "#2A3A5C"))
    a('<rect x="0" y="300" width="%d" height="40" fill="#2A3A5C"/>' % W)
    a('<rect width="%d" height="%d" rx="32" fill="none" stroke="#F5B700" stroke-width="4" opacity="0.6"/>' % (W, H))
    a('</svg>')
    with open(os.path.join(ROOT, "assets", "Sprite", "esports_banner.svg"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(s) + "\n")


if __name__ == "__main__":
    main()
