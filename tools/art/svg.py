"""Tiny SVG writer for the game's flat vector art.

Only the subset that SDL2_image's rasteriser draws is emitted: path, rect, circle, ellipse,
polygon, line, groups with transforms and linear/radial gradients (defined before use).
"""

import math
import os

# Palette (roles from the art guide).
GOLD, GOLD_S, GOLD_L = "#F5B700", "#C98F00", "#FFE27A"
RED, RED_S = "#E0463A", "#A82E25"
NAVY, NAVY_L = "#1E2A44", "#34476E"
CREAM, CREAM_B = "#FFF4DC", "#E8D3A8"
GREEN, GREEN_L = "#3FA34D", "#8BD17C"
GREY = "#9AA0A6"
WHITE, BLACK = "#FFFFFF", "#000000"
# Supporting colours for illustrations, kept warm.
SKY, SKY_L = "#8FD3F4", "#D6F1FF"
ORANGE, ORANGE_S = "#F28C28", "#C4661A"
PINK, PINK_S = "#F58FA8", "#D0617D"
PURPLE, PURPLE_S = "#8C6BD8", "#6346AE"
TEAL, TEAL_S = "#2EB5A5", "#1F8A7E"
BLUE, BLUE_S = "#4A90E2", "#2F6DB5"
BROWN, BROWN_S = "#A8693B", "#7A4A27"
SKIN, SKIN_S = "#FFD3B0", "#E8AE85"
STONE, STONE_S = "#D9D4CC", "#B5AEA3"


def _hex(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Colour between a and b (t = 0 gives a)."""
    ra, ga, ba = _hex(a)
    rb, gb, bb = _hex(b)
    return "#%02X%02X%02X" % (round(ra + (rb - ra) * t), round(ga + (gb - ga) * t), round(ba + (bb - ba) * t))


def dark(c, t=0.25):
    return mix(c, "#2A1A10", t)


def light(c, t=0.35):
    return mix(c, "#FFFFFF", t)


def num(v):
    if isinstance(v, str):
        return v
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pct(v):
    """Gradient coordinates as percentages of the shape's box (the game's rasteriser reads bare
    numbers there as pixels)."""
    return num(v * 100) + "%"


def _attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), num(v)))
    return (" " + " ".join(out)) if out else ""


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._n = 0
        self._depth = 0

    # gradients -----------------------------------------------------------------------------------
    def _stops(self, stops):
        parts = []
        for st in stops:
            off, col = st[0], st[1]
            op = st[2] if len(st) > 2 else None
            parts.append("<stop%s/>" % _attrs({"offset": off, "stop-color": col, "stop-opacity": op}))
        return "".join(parts)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        """Linear gradient in the shape's bounding box; default top to bottom."""
        self._n += 1
        gid = "g%d" % self._n
        self.defs.append('<linearGradient id="%s"%s>%s</linearGradient>' % (
            gid, _attrs({"x1": pct(x1), "y1": pct(y1), "x2": pct(x2), "y2": pct(y2)}), self._stops(stops)))
        return "url(#%s)" % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5):
        self._n += 1
        gid = "g%d" % self._n
        self.defs.append('<radialGradient id="%s"%s>%s</radialGradient>' % (
            gid, _attrs({"cx": pct(cx), "cy": pct(cy), "r": pct(r)}), self._stops(stops)))
        return "url(#%s)" % gid

    # shapes --------------------------------------------------------------------------------------
    def add(self, s):
        self.body.append("  " * (self._depth + 1) + s)

    def rect(self, x, y, w, h, fill, rx=None, **kw):
        if rx is not None:
            rx = min(rx, w / 2, h / 2)
        self.add("<rect%s/>" % _attrs(dict(x=x, y=y, width=w, height=h, rx=rx, fill=fill, **kw)))

    def circle(self, cx, cy, r, fill, **kw):
        self.add("<circle%s/>" % _attrs(dict(cx=cx, cy=cy, r=r, fill=fill, **kw)))

    def ellipse(self, cx, cy, rx, ry, fill, **kw):
        self.add("<ellipse%s/>" % _attrs(dict(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw)))

    def path(self, d, fill, **kw):
        self.add("<path%s/>" % _attrs(dict(d=d, fill=fill, **kw)))

    def poly(self, pts, fill, **kw):
        p = " ".join("%s,%s" % (num(x), num(y)) for x, y in pts)
        self.add("<polygon%s/>" % _attrs(dict(points=p, fill=fill, **kw)))

    def line(self, x1, y1, x2, y2, stroke, width=4, cap="round", **kw):
        self.add("<line%s/>" % _attrs(dict(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke,
                                           stroke_width=width, stroke_linecap=cap, **kw)))

    def stroke_path(self, d, stroke, width=4, cap="round", join="round", **kw):
        self.add("<path%s/>" % _attrs(dict(d=d, fill="none", stroke=stroke, stroke_width=width,
                                           stroke_linecap=cap, stroke_linejoin=join, **kw)))

    def begin(self, transform=None, opacity=None):
        self.add("<g%s>" % _attrs({"transform": transform, "opacity": opacity}))
        self._depth += 1

    def end(self):
        self._depth -= 1
        self.add("</g>")

    # helpers -------------------------------------------------------------------------------------
    def shadow(self, cx, cy, rx, ry, alpha=0.18):
        """Soft ground shadow: two stacked translucent ellipses."""
        self.ellipse(cx, cy, rx, ry, BLACK, opacity=alpha * 0.55)
        self.ellipse(cx, cy, rx * 0.78, ry * 0.7, BLACK, opacity=alpha * 0.6)

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%spx" height="%spx" viewBox="0 0 %s %s">'
                % (num(self.w), num(self.h), num(self.w), num(self.h)))
        out = [head]
        if self.defs:
            out.append("  <defs>")
            out.extend("    " + d for d in self.defs)
            out.append("  </defs>")
        out.extend(self.body)
        out.append("</svg>")
        return "\n".join(out) + "\n"


def star_pts(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def reg_pts(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 360 / n)),
             cy + r * math.sin(math.radians(rot + i * 360 / n))) for i in range(n)]


def pill(x, y, w, h):
    """Path of a horizontal pill (full round ends)."""
    r = h / 2
    return "M%s %sH%sA%s %s 0 0 1 %s %sH%sA%s %s 0 0 1 %s %sZ" % (
        num(x + r), num(y), num(x + w - r), num(r), num(r), num(x + w - r), num(y + h),
        num(x + r), num(r), num(r), num(x + r), num(y))


def rrect(x, y, w, h, r):
    """Path of a rounded rectangle (for use inside paths)."""
    r = min(r, w / 2, h / 2)
    return ("M%s %sH%sQ%s %s %s %sV%sQ%s %s %s %sH%sQ%s %s %s %sV%sQ%s %s %s %sZ" % tuple(
        num(v) for v in (x + r, y, x + w - r, x + w, y, x + w, y + r, y + h - r, x + w, y + h,
                         x + w - r, y + h, x + r, x, y + h, x, y + h - r, y + r, x, y, x + r, y)))


class Writer:
    """Collects every sprite written so the README and the checks can list them."""

    def __init__(self, root):
        self.root = root
        self.items = []  # (folder, name, w, h, purpose)

    def save(self, folder, name, svg, purpose):
        d = os.path.join(self.root, "assets", folder)
        os.makedirs(d, exist_ok=True)
        with open(os.path.join(d, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg.text())
        self.items.append((folder, name, svg.w, svg.h, purpose))
