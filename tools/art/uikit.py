"""The pieces every UI template generator builds with: nodes, images, texts, the button component,
the close button, the title ribbon, the card under a window and the writer of the JSON file.

    from uikit import Kit, GROWTH
    kit = Kit(GROWTH)
    node, img, txt = kit.node, kit.img, kit.txt

The generators were written one by one and their templates list the keys of a node, a rect, an
image or a text in slightly different orders (and leave out different defaults). The loader does
not care, but the committed templates should not churn when a generator is rerun, so each
generator picks its Style below and the kit writes exactly what it wrote before.
"""

import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
WHITE, RED_S = "#FFFFFF", "#A82E25"


class Style:
    """How one generator's templates spell their keys.

    full_rect: every rect has pos and size (defaults (0, 0) and (100, 100)) and `active` is written
    only when false; otherwise the rect holds only what is given and `active` whenever given.
    node/rect/image/text: key orders (keys not listed follow in the order they were added).
    wrap: "always" writes the text's wrap flag every time, "given" only when the caller passes one,
    "false" only when it is false."""

    def __init__(self, full_rect, node, rect, image, text, wrap):
        self.full_rect, self.node, self.rect, self.image, self.text, self.wrap = \
            full_rect, node, rect, image, text, wrap


_TEXT_HEAD = ("type", "text", "size", "color", "bold", "align", "raycast")

GROWTH = Style(True, ("name", "rect", "active", "components", "children"),
               ("pos", "size", "anchor", "pivot", "scale"),
               ("type", "raycast", "sprite", "color", "slice", "preserveAspect"),
               _TEXT_HEAD + ("shrink", "wrap", "outline"), "always")
RENOWN = Style(True, GROWTH.node, GROWTH.rect,
               ("type", "raycast", "sprite", "color", "slice", "native", "preserveAspect"),
               _TEXT_HEAD + ("wrap", "shrink", "outline", "rich"), "always")
STREET = Style(False, ("name", "rect", "components", "children", "active"),
               ("anchor", "pivot", "pos", "size", "scale"),
               ("type", "sprite", "color", "raycast"),
               _TEXT_HEAD + ("shrink", "wrap", "outline"), "false")
TRADEWAR = Style(False, ("name", "rect", "active", "components", "children"), STREET.rect,
                 ("type", "sprite", "color", "slice", "raycast"),
                 _TEXT_HEAD + ("wrap", "shrink", "outline"), "always")
DAILY = Style(False, TRADEWAR.node, STREET.rect,
              ("type", "sprite", "color", "raycast", "slice"),
              _TEXT_HEAD + ("shrink", "outline", "wrap"), "given")


def _ordered(d, order):
    out = {k: d[k] for k in order if k in d}
    out.update((k, v) for k, v in d.items() if k not in out)
    return out


def button(depth=8):
    """The Button component: pressed, the node sinks by `depth` pixels."""
    return {"type": "Button", "pressDepth": depth}


class Kit:
    def __init__(self, style):
        self.style = style

    def node(self, name, pos=None, size=None, comps=None, kids=None, anchor=None, pivot=None, active=None,
             scale=None, children=None):
        s = self.style
        kids = children if kids is None else kids
        if s.full_rect:
            pos = (0, 0) if pos is None else pos
            size = (100, 100) if size is None else size
        rect = {}
        if pos is not None:
            rect["pos"] = list(pos)
        if size is not None:
            rect["size"] = list(size)
        if anchor:
            rect["anchor"] = anchor
        if pivot:
            rect["pivot"] = list(pivot)
        if scale is not None and (scale or not s.full_rect):
            rect["scale"] = list(scale)
        n = {"name": name}
        if rect:
            n["rect"] = _ordered(rect, s.rect)
        if active is False if s.full_rect else active is not None:
            n["active"] = active
        if comps:
            n["components"] = list(comps)
        if kids:
            n["children"] = list(kids)
        return _ordered(n, s.node)

    def img(self, sprite=None, color=None, raycast=False, slice_=None, native=False, preserve=False, **kw):
        c = {"type": "Image", "raycast": raycast}
        if sprite:
            c["sprite"] = sprite
        if color:
            c["color"] = color
        if slice_ is not None:
            c["slice"] = slice_
        if native:
            c["native"] = True
        if preserve:
            c["preserveAspect"] = True
        c.update(kw)
        return _ordered(c, self.style.image)

    def txt(self, text="", size=40, color="#1E2A44", bold=False, align="center", outline=None, shrink=True,
            wrap=None, rich=True):
        c = {"type": "Text", "text": text, "size": size, "color": color, "bold": bold, "align": align,
             "raycast": False, "shrink": shrink}
        rule = self.style.wrap
        if rule == "always":
            c["wrap"] = True if wrap is None else wrap
        elif wrap is not None and (rule == "given" or wrap is False):
            c["wrap"] = wrap
        if outline:
            c["outline"] = outline
        if not rich:
            c["rich"] = False
        return _ordered(c, self.style.text)

    def close_btn(self, pos=(-20, -20)):
        """The round close button in a window's top right corner."""
        return self.node("closeBtn", pos, (88, 88), [self.img("btn_close", raycast=True), button(4)],
                         anchor="topRight", pivot=(1, 1))

    def ribbon(self, title="", size=(600, 100), title_box=(460, 80), title_pos=(0, 5)):
        """The red ribbon across a window's top edge with its title."""
        return self.node("ribbon", (0, 0), size, [self.img("panel_ribbon")],
                         [self.node("title", title_pos, title_box, [self.txt(title, 56, WHITE, True, outline=RED_S)])],
                         anchor="top")

    def card(self, size, kids, pos=(0, 0), name="card", mask="#00000000"):
        """A window's card: a raycast catcher holding the shared card background and `kids`."""
        return self.node(name, pos, size, [self.img(color=mask, raycast=True)],
                         [{"template": "Prefabs/Ads/card", "name": "bg"}] + list(kids))


def write(rel, tree):
    """Writes assets/Prefabs/<rel>.json."""
    path = os.path.join(ROOT, "assets", "Prefabs", rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")
