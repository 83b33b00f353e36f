"""A tiny SVG writer limited to what SDL2_image's nanosvg renders.

Only paths, rect, circle, ellipse, polygon/polyline, line, groups with
transforms, opacity and linear/radial gradients are produced: nanosvg ignores
text, filters, masks, clip paths, patterns and CSS, so those never appear.
"""
import math

import style


def num(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


def pct(v):
    return num(float(v) * 100.0) + "%"


def attrs(d):
    out = []
    for k, v in d.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append(f'{k}="{num(v)}"')
    return (" " + " ".join(out)) if out else ""


def el(tag, **a):
    return f"<{tag}{attrs(a)}/>"


def g(children, transform=None, opacity=None, **a):
    inner = "".join(c for c in children if c)
    return f"<g{attrs(dict(transform=transform, opacity=opacity, **a))}>{inner}</g>"


def stroke_attrs(a, stroke, sw):
    if stroke is True:
        stroke = style.OUTLINE_COLOR
    if stroke:
        a.setdefault("stroke", stroke)
        a.setdefault("stroke_width", sw)
        a.setdefault("stroke_linejoin", "round")
        a.setdefault("stroke_linecap", "round")
    return a


def rect(x, y, w, h, r=0, fill="none", stroke=None, sw=None, **a):
    a = stroke_attrs(a, stroke, sw if sw is not None else style.OUTLINE)
    return el("rect", x=float(x), y=float(y), width=float(w), height=float(h),
              rx=float(r) if r else None, ry=float(r) if r else None, fill=fill, **a)


def circle(cx, cy, r, fill="none", stroke=None, sw=None, **a):
    a = stroke_attrs(a, stroke, sw if sw is not None else style.OUTLINE)
    return el("circle", cx=float(cx), cy=float(cy), r=float(r), fill=fill, **a)


def ellipse(cx, cy, rx, ry, fill="none", stroke=None, sw=None, **a):
    a = stroke_attrs(a, stroke, sw if sw is not None else style.OUTLINE)
    return el("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill=fill, **a)


def path(d, fill="none", stroke=None, sw=None, **a):
    a = stroke_attrs(a, stroke, sw if sw is not None else style.OUTLINE)
    return el("path", d=d, fill=fill, **a)


def poly(points, fill="none", stroke=None, sw=None, closed=True, **a):
    a = stroke_attrs(a, stroke, sw if sw is not None else style.OUTLINE)
    pts = " ".join(f"{num(float(x))},{num(float(y))}" for x, y in points)
    return el("polygon" if closed else "polyline", points=pts, fill=fill, **a)


def line(x1, y1, x2, y2, stroke=True, sw=None, **a):
    a = stroke_attrs(a, stroke, sw if sw is not None else style.OUTLINE)
    return el("line", x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2), **a)


def P(*pts):
    """Points to 'x,y' text for building path data."""
    return " ".join(f"{num(float(x))},{num(float(y))}" for x, y in pts)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def smooth_closed(pts, t=0.5):
    """Closed Catmull-Rom spline through pts as cubic path data."""
    n = len(pts)
    d = f"M{P(pts[0])}"
    for i in range(n):
        p0, p1, p2, p3 = pts[(i - 1) % n], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 3, p1[1] + (p2[1] - p0[1]) * t / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 3, p2[1] - (p3[1] - p1[1]) * t / 3)
        d += f" C{P(c1, c2, p2)}"
    return d + " Z"


def blob(cx, cy, r, k, wobble=0.18, n=9, seed=0, sy=1.0):
    """An organic round blob, deterministic for a seed."""
    import random
    rnd = random.Random(seed)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n + rnd.uniform(-0.15, 0.15)
        rr = r * (1 + rnd.uniform(-wobble, wobble))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a) * sy))
    return smooth_closed(pts)


class Svg:
    """One picture. width/height are the pixels it is drawn at in the reference."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._n = 0

    def _id(self, p):
        self._n += 1
        return f"{p}{self._n}"

    def lin(self, stops, x1=0.0, y1=0.0, x2=0.0, y2=1.0, user=None):
        """Linear gradient; stops = [(offset, colour[, opacity]) ...]. Default top to bottom.
        user=(x1,y1,x2,y2) gives the line in picture pixels instead of the shape's box."""
        gid = self._id("l")
        if user:
            ux1, uy1, ux2, uy2 = user
            head = (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" '
                    f'x1="{num(float(ux1))}" y1="{num(float(uy1))}" x2="{num(float(ux2))}" y2="{num(float(uy2))}">')
        else:
            # nanosvg reads bare fractions as pixels: bounding-box positions go as percentages
            head = (f'<linearGradient id="{gid}" x1="{pct(x1)}" y1="{pct(y1)}" '
                    f'x2="{pct(x2)}" y2="{pct(y2)}">')
        self.defs.append(head + self._stops(stops) + "</linearGradient>")
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self._id("r")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        u = (lambda v: num(float(v))) if user else pct
        f = ""
        if fx is not None:
            f = f' fx="{u(fx)}" fy="{u(fy)}"'
        self.defs.append(f'<radialGradient id="{gid}"{units} cx="{u(cx)}" cy="{u(cy)}" '
                         f'r="{u(r)}"{f}>' + self._stops(stops) + "</radialGradient>")
        return f"url(#{gid})"

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            o, c = s[0], s[1]
            op = s[2] if len(s) > 2 else None
            out.append(f'<stop offset="{num(float(o))}" stop-color="{c}"'
                       + (f' stop-opacity="{num(float(op))}"' if op is not None else "") + "/>")
        return "".join(out)

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.add(*it)
            elif it:
                self.body.append(it)
        return self

    def render(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(self.w)}" height="{num(self.h)}" '
                f'viewBox="0 0 {num(self.w)} {num(self.h)}">{defs}{"".join(self.body)}</svg>\n')


# ---------------------------------------------------------------- shared looks

def shadow_of(shape_fn, *args, **kw):
    """Drop shadow: the same shape, offset down-right, translucent brown."""
    return g([shape_fn(*args, fill=style.SHADOW_COLOR, **kw)],
             transform=f"translate({num(style.SHADOW_DX)},{num(style.SHADOW_DY)})",
             opacity=style.SHADOW_OPACITY)


def ground_shadow(cx, cy, rx, ry):
    return ellipse(cx, cy, rx, ry, fill=style.SHADOW_COLOR, opacity=style.SHADOW_OPACITY)


def gloss(cx, cy, rx, ry, rot=-30, op=None):
    """Top-left highlight streak."""
    return ellipse(0, 0, rx, ry, fill=style.HIGHLIGHT,
                   opacity=style.HIGHLIGHT_OPACITY if op is None else op,
                   transform=f"translate({num(float(cx))},{num(float(cy))}) rotate({rot})")


def panel(s, x, y, w, h, fill_top, fill_bot, r=None, sw=None, shadow=True, stroke=True):
    """A rounded, softly shaded panel (buttons, frames, cards)."""
    r = style.RADIUS if r is None else r
    sw = style.OUTLINE if sw is None else sw
    out = []
    if shadow:
        out.append(shadow_of(rect, x, y, w, h, r))
    out.append(rect(x, y, w, h, r, fill=s.lin([(0, fill_top), (1, fill_bot)]), stroke=stroke, sw=sw))
    # inner top gloss band
    inset = sw * 1.6
    out.append(rect(x + inset, y + inset, w - 2 * inset, max(4.0, min(h * 0.32, h - 2 * inset)),
                    max(2.0, r - inset), fill=style.HIGHLIGHT, opacity=0.28))
    return out
