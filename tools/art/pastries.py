"""붕어빵 looks (seven doneness stages), the twelve fillings and their small icons."""
import math
import random

import style
from out import save
from style import PAL
from svg import (Svg, blob, circle, ellipse, g, gloss, ground_shadow, line, num, path, poly,
                 rect, smooth_closed, star_points)

# The fish stands upright on the pan, head up, tail down, in a 204 x 284 box.
FISH_W, FISH_H = 204, 284
BODY = ("M102,20 C146,20 176,55 176,100 C176,150 150,190 126,222 "
        "C140,238 158,252 170,274 C148,270 124,266 102,252 C80,266 56,270 34,274 "
        "C46,252 64,238 78,222 C54,190 28,150 28,100 C28,55 58,20 102,20 Z")
DORSAL = "M168,78 C188,84 200,104 196,124 C200,142 194,164 178,182 C172,170 170,150 172,130 Z"
PELVIC = "M38,138 C22,144 10,160 14,180 C24,188 40,190 52,184 C44,170 40,154 38,138 Z"

# name, light fill, dark fill, detail strength, extra
STAGES = [
    ("0_raw", "#FFF8E4", "#F3DFAE", 0.25, "raw"),
    ("1_underA", "#FCEFC6", "#EFD493", 0.45, ""),
    ("2_underB", "#F9DF96", "#E6B562", 0.6, ""),
    ("3_good", "#F4BE5E", "#CC8233", 0.85, ""),
    ("4_perfect", "#FFDC6E", "#EE9E26", 0.9, "gold"),
    ("5_burntB", "#B97632", "#7E451B", 0.9, "burnt"),
    ("6_burntA", "#6E4526", "#3A2313", 0.9, "char"),
]


def fish(s, light, dark, detail, extra, sw, seed=1):
    """The pastry, drawn in the 204 x 284 frame."""
    out = []
    fill = s.lin([(0, light), (1, dark)], 0.15, 0.0, 0.85, 1.0)
    fin_fill = s.lin([(0, light), (1, dark)], 0, 0, 1, 1)
    out.append(path(DORSAL, fill=fin_fill, stroke=True, sw=sw))
    out.append(path(PELVIC, fill=fin_fill, stroke=True, sw=sw))
    out.append(path(BODY, fill=fill, stroke=True, sw=sw))
    # soft inner shading down-right and a puffy centre
    out.append(ellipse(118, 150, 52, 82, fill=dark, opacity=0.22 if extra != "raw" else 0.08))
    out.append(ellipse(90, 108, 46, 56, fill=light, opacity=0.45))
    ink = "#5A3414" if extra not in ("burnt", "char") else "#24130A"
    lite = "#FFF3D0" if extra not in ("burnt", "char") else "#9A6A44"
    dw = sw * 0.62

    def emboss(d, w=dw):
        # a moulded line: dark groove with a light edge up-left of it
        return [path(d, stroke=lite, sw=w, opacity=detail * 0.7, transform="translate(-1.6,-1.6)"),
                path(d, stroke=ink, sw=w, opacity=detail)]

    # mouth, eye, gill
    out += emboss("M88,34 Q102,44 116,34")
    out.append(circle(74, 70, 15, fill=dark, opacity=detail * 0.55))
    out += emboss("M59,70 A15,15 0 1 1 89,70 A15,15 0 1 1 59,70")
    out.append(circle(74, 70, 6.5, fill=ink, opacity=detail))
    out.append(circle(70.5, 66.5, 2.6, fill="#FFFFFF", opacity=0.8 * detail + 0.1))
    out += emboss("M46,104 Q102,140 158,104")
    # scales: rows of little arches that narrow toward the tail
    rows = [(146, 6, 19), (166, 5, 19), (186, 4, 18), (204, 3, 16)]
    for y, n, w in rows:
        x0 = 102 - (n - 1) * w / 2
        for i in range(n):
            x = x0 + i * w
            out += emboss(f"M{num(x - w / 2)},{y} Q{num(x)},{y + 14} {num(x + w / 2)},{y}", dw * 0.85)
    # fin and tail rays
    for k in range(3):
        out += emboss(f"M{174 + k * 2},{100 + k * 26} L{188 - abs(k - 1) * 4},{104 + k * 28}", dw * 0.8)
    for a in (-30, -12, 12, 30):
        x2 = 102 + a * 1.9
        out += emboss(f"M102,232 L{num(x2)},{260 + abs(a) * 0.25}", dw * 0.8)
    out.append(path("M30,106 C36,66 62,34 96,28", stroke="#FFFFFF", sw=sw * 1.2,
                    opacity=0.5 if extra not in ("char",) else 0.18))
    out.append(gloss(62, 120, 9, 30, rot=8, op=0.35 if extra != "char" else 0.1))
    rnd = random.Random(seed)
    if extra == "raw":
        # wet batter: glossy rim and a few bubbles
        for _ in range(9):
            x, y = rnd.uniform(50, 150), rnd.uniform(60, 215)
            out.append(circle(x, y, rnd.uniform(2.5, 5.5), fill="#FFFFFF", opacity=0.55,
                              stroke="#E8CD92", sw=1.4))
    if extra in ("burnt", "char"):
        n = 7 if extra == "burnt" else 12
        for i in range(n):
            x, y = rnd.uniform(50, 152), rnd.uniform(46, 220)
            r = rnd.uniform(6, 14) if extra == "burnt" else rnd.uniform(8, 20)
            out.append(path(blob(x, y, r, 0, 0.3, 7, seed * 31 + i), fill="#1E0F07",
                            opacity=0.35 if extra == "burnt" else 0.55))
    if extra == "char":
        for i, x in enumerate((70, 104, 136)):
            out.append(path(f"M{x},16 C{x - 12},4 {x + 12},-6 {x},-18", stroke="#6E6660", sw=sw,
                            opacity=0.5, transform="translate(0,12)"))
    if extra == "gold":
        for (x, y, r) in ((40, 40, 13), (170, 56, 10), (150, 210, 12), (36, 214, 8)):
            out.append(poly(star_points(x, y, r, r * 0.38, 4, -90), fill="#FFFFFF",
                            stroke="#FFB020", sw=2.2))
    return out


def gen_stages():
    for name, light, dark, detail, extra in STAGES:
        w = 219 if extra == "gold" else FISH_W
        s = Svg(w, FISH_H)
        dx = (w - FISH_W) / 2
        items = []
        if extra == "gold":
            glow = s.rad([(0, "#FFF6B0", 0.9), (0.65, "#FFD24A", 0.35), (1, "#FFD24A", 0)])
            items.append(ellipse(FISH_W / 2, 148, 108, 142, fill=glow))
        items += fish(s, light, dark, detail, extra, style.OUTLINE, seed=3 + len(name))
        s.add(g(items, transform=f"translate({num(dx)},0)") if dx else items)
        looks = {
            "0_raw": "raw batter just poured (index 0); shown when batter goes on an empty pan",
            "1_underA": "under-done A, palest bake (index 1, UNDER_A, window 0)",
            "2_underB": "under-done B, light bake (index 2, UNDER_B, window 1)",
            "3_good": "good, golden-brown bake (index 3, GOOD, window 2 plain)",
            "4_perfect": "perfect golden look with sparkles and glow (index 4, PERFECT); drawn at 218.7 x 284.4",
            "5_burntB": "burnt B, dark brown with scorch spots (index 5, BURNT_B, window 3); drawn at 204.3 x 284.4",
            "6_burntA": "burnt A, charred with smoke (index 6, BURNT_A, window 4)",
        }
        save(f"Burn/BurnIcon/{name}.svg", s,
             "Pastry look " + looks[name] + ". Loaded as burnIconArr (folder in name order); also the "
             "stock-bag slot icons (engine scales them down).")


# ---------------------------------------------------------------- fillings

FILLINGS = [
    ("00_redbean", "팥"), ("01_vegetable", "야채"), ("02_puff", "슈크림"), ("03_swpotato", "고구마"),
    ("04_cheese", "치즈"), ("05_choco", "초코"), ("06_firechick", "불닭"), ("07_pizza", "피자"),
    ("08_greentea", "녹차"), ("09_mintchoco", "민트초코"), ("10_icecream", "아이스크림"),
    ("11_berrypuff", "베리슈크림"),
]


def _mound(s, cx, cy, r, c1, c2, sw, seed, wob=0.12):
    f = s.lin([(0, c1), (1, c2)], 0.2, 0, 0.8, 1)
    return [path(blob(cx, cy, r, 0, wob, 10, seed, 0.86), fill=f, stroke=True, sw=sw),
            gloss(cx - r * 0.35, cy - r * 0.38, r * 0.28, r * 0.13, -25, 0.6)]


def filling(s, k, cx, cy, r, sw):
    """Filling k as a dollop of radius r centred at (cx, cy)."""
    rnd = random.Random(100 + k)
    o = []
    u = r / 50.0

    def dots(n, fn, spread=0.62):
        for i in range(n):
            a = rnd.uniform(0, 2 * math.pi)
            d = math.sqrt(rnd.uniform(0.0, 1.0)) * r * spread
            fn(cx + d * math.cos(a), cy + d * math.sin(a) * 0.86, i)

    if k == 0:      # red bean paste with whole beans
        o += _mound(s, cx, cy, r, "#8E3A38", "#4E1A1E", sw, 11)
        dots(9, lambda x, y, i: o.extend([
            ellipse(x, y, 7 * u, 5 * u, fill="#A8484A", stroke="#3A1012", sw=sw * 0.45,
                    transform=f"rotate({rnd.randint(-40, 40)} {num(x)} {num(y)})"),
            circle(x - 2 * u, y - 1.5 * u, 1.6 * u, fill="#FFFFFF", opacity=0.6)]))
    elif k == 1:    # vegetables: cabbage, carrot, peas, corn
        o += _mound(s, cx, cy, r, "#E3F2B4", "#A9CF6E", sw, 12)
        palette = ["#F28C28", "#6CBF3E", "#FFD23C", "#F28C28", "#6CBF3E"]
        def veg(x, y, i):
            c = palette[i % 5]
            if c == "#F28C28":
                o.append(rect(x - 5 * u, y - 5 * u, 10 * u, 10 * u, 2 * u, fill=c, stroke="#8A4A14",
                              sw=sw * 0.4, transform=f"rotate({rnd.randint(0, 80)} {num(x)} {num(y)})"))
            else:
                o.append(circle(x, y, 4.5 * u, fill=c, stroke="#4F6A1E" if c != "#FFD23C" else "#B88A10",
                                sw=sw * 0.4))
        dots(14, veg, 0.66)
    elif k == 2:    # custard cream swirl with vanilla specks
        o += _mound(s, cx, cy, r, "#FFF0B0", "#F4C654", sw, 13)
        o.append(path(f"M{num(cx - r * 0.55)},{num(cy + r * 0.1)} C{num(cx - r * 0.3)},{num(cy - r * 0.45)} "
                      f"{num(cx + r * 0.45)},{num(cy - r * 0.4)} {num(cx + r * 0.4)},{num(cy + r * 0.05)} "
                      f"C{num(cx + r * 0.35)},{num(cy + r * 0.35)} {num(cx - r * 0.1)},{num(cy + r * 0.3)} "
                      f"{num(cx - r * 0.05)},{num(cy)}", stroke="#E0A832", sw=sw * 0.6, opacity=0.8))
        dots(10, lambda x, y, i: o.append(circle(x, y, 1.3 * u, fill="#5A3414", opacity=0.7)))
    elif k == 3:    # sweet potato mash with purple skin bits
        o += _mound(s, cx, cy, r, "#FFD27A", "#EE9A2C", sw, 14)
        dots(6, lambda x, y, i: o.append(path(
            blob(x, y, 6 * u, 0, 0.35, 6, 200 + i, 0.6), fill="#8E3E8A", stroke="#4A1A48", sw=sw * 0.4)))
        dots(5, lambda x, y, i: o.append(circle(x, y, 3 * u, fill="#FFE9B0", opacity=0.8)))
    elif k == 4:    # melting cheese with holes and drips
        f = s.lin([(0, "#FFE777"), (1, "#F5B921")], 0.2, 0, 0.8, 1)
        o.append(path(f"M{num(cx - r)},{num(cy - r * 0.3)} Q{num(cx - r)},{num(cy - r * 0.85)} {num(cx - r * 0.2)},{num(cy - r * 0.8)} "
                      f"L{num(cx + r * 0.7)},{num(cy - r * 0.75)} Q{num(cx + r)},{num(cy - r * 0.7)} {num(cx + r * 0.95)},{num(cy - r * 0.2)} "
                      f"L{num(cx + r * 0.9)},{num(cy + r * 0.4)} Q{num(cx + r * 0.85)},{num(cy + r * 0.85)} {num(cx + r * 0.7)},{num(cy + r * 0.45)} "
                      f"Q{num(cx + r * 0.45)},{num(cy + r * 0.55)} {num(cx + r * 0.3)},{num(cy + r * 0.5)} "
                      f"Q{num(cx + r * 0.2)},{num(cy + r * 1.0)} {num(cx)},{num(cy + r * 0.55)} "
                      f"Q{num(cx - r * 0.4)},{num(cy + r * 0.6)} {num(cx - r * 0.55)},{num(cy + r * 0.45)} "
                      f"Q{num(cx - r * 0.7)},{num(cy + r * 0.9)} {num(cx - r * 0.85)},{num(cy + r * 0.4)} Z",
                      fill=f, stroke=True, sw=sw))
        for (x, y, rr) in ((-0.45, -0.3, 0.16), (0.25, -0.4, 0.11), (0.45, 0.1, 0.14), (-0.15, 0.15, 0.1)):
            o.append(ellipse(cx + x * r, cy + y * r, rr * r, rr * r * 0.8, fill="#E6A316", stroke="#B97A0C",
                             sw=sw * 0.4))
        o.append(gloss(cx - r * 0.55, cy - r * 0.55, r * 0.25, r * 0.08, -10, 0.7))
    elif k == 5:    # glossy chocolate swirl
        o += _mound(s, cx, cy, r, "#9A5630", "#4E250F", sw, 15)
        o.append(path(f"M{num(cx - r * 0.6)},{num(cy)} C{num(cx - r * 0.5)},{num(cy - r * 0.55)} "
                      f"{num(cx + r * 0.55)},{num(cy - r * 0.55)} {num(cx + r * 0.5)},{num(cy)} "
                      f"C{num(cx + r * 0.45)},{num(cy + r * 0.4)} {num(cx - r * 0.2)},{num(cy + r * 0.4)} "
                      f"{num(cx - r * 0.15)},{num(cy + r * 0.05)}", stroke="#C07A48", sw=sw * 0.7, opacity=0.9))
    elif k == 6:    # fire chicken: red sauce, chicken chunks, chili rings, sesame
        o += _mound(s, cx, cy, r, "#F5623A", "#B8261A", sw, 16)
        dots(5, lambda x, y, i: o.append(path(blob(x, y, 9 * u, 0, 0.3, 7, 300 + i), fill="#F0B46A",
                                              stroke="#8A3A14", sw=sw * 0.45)))
        dots(4, lambda x, y, i: o.extend([circle(x, y, 5.5 * u, fill="#D42A1A", stroke="#6A0E08", sw=sw * 0.4),
                                          circle(x, y, 2.2 * u, fill="#FFD27A")]))
        dots(8, lambda x, y, i: o.append(ellipse(x, y, 2 * u, 1.2 * u, fill="#FFF4D0")))
    elif k == 7:    # pizza: tomato sauce, cheese, pepperoni, pepper
        o += _mound(s, cx, cy, r, "#F06B4A", "#C0392B", sw, 17)
        dots(5, lambda x, y, i: o.append(path(blob(x, y, 10 * u, 0, 0.3, 7, 400 + i), fill="#FFE27A",
                                              opacity=0.95)))
        dots(4, lambda x, y, i: o.extend([circle(x, y, 8 * u, fill="#B4262A", stroke="#5E0E10", sw=sw * 0.45),
                                          circle(x - 2 * u, y - 2 * u, 1.5 * u, fill="#E8685A")]), 0.55)
        dots(4, lambda x, y, i: o.append(path(f"M{num(x - 5 * u)},{num(y)} q{num(5 * u)},{num(-6 * u)} {num(10 * u)},0",
                                              stroke="#3E9A3A", sw=sw * 0.6)))
    elif k == 8:    # green tea paste with a tea leaf
        o += _mound(s, cx, cy, r, "#B4D86E", "#6E9A34", sw, 18)
        lx, ly = cx + r * 0.15, cy - r * 0.1
        o.append(path(f"M{num(lx - 18 * u)},{num(ly + 12 * u)} C{num(lx - 14 * u)},{num(ly - 14 * u)} "
                      f"{num(lx + 12 * u)},{num(ly - 18 * u)} {num(lx + 20 * u)},{num(ly - 16 * u)} "
                      f"C{num(lx + 18 * u)},{num(ly + 6 * u)} {num(lx)},{num(ly + 16 * u)} {num(lx - 18 * u)},{num(ly + 12 * u)} Z",
                      fill="#4FA33E", stroke="#24561C", sw=sw * 0.5))
        o.append(path(f"M{num(lx - 16 * u)},{num(ly + 11 * u)} Q{num(lx)},{num(ly - 2 * u)} {num(lx + 18 * u)},{num(ly - 15 * u)}",
                      stroke="#24561C", sw=sw * 0.35))
    elif k == 9:    # mint chocolate chips
        o += _mound(s, cx, cy, r, "#B8F2E0", "#6CCBB0", sw, 19)
        dots(10, lambda x, y, i: o.append(poly([(x - 4 * u, y + 3 * u), (x, y - 5 * u), (x + 5 * u, y + 2 * u),
                                                (x + 1 * u, y + 5 * u)], fill="#4A2414")))
    elif k == 10:   # vanilla ice-cream scoop with sprinkles
        f = s.lin([(0, "#FFFDF4"), (1, "#F1DDB8")], 0.2, 0, 0.8, 1)
        o.append(path(f"M{num(cx - r * 0.9)},{num(cy + r * 0.15)} C{num(cx - r * 1.0)},{num(cy - r * 0.9)} "
                      f"{num(cx + r * 1.0)},{num(cy - r * 0.9)} {num(cx + r * 0.9)},{num(cy + r * 0.15)} "
                      f"Q{num(cx + r * 0.75)},{num(cy + r * 0.35)} {num(cx + r * 0.55)},{num(cy + r * 0.25)} "
                      f"Q{num(cx + r * 0.45)},{num(cy + r * 0.75)} {num(cx + r * 0.25)},{num(cy + r * 0.3)} "
                      f"Q{num(cx)},{num(cy + r * 0.45)} {num(cx - r * 0.2)},{num(cy + r * 0.3)} "
                      f"Q{num(cx - r * 0.4)},{num(cy + r * 0.65)} {num(cx - r * 0.55)},{num(cy + r * 0.28)} "
                      f"Q{num(cx - r * 0.75)},{num(cy + r * 0.35)} {num(cx - r * 0.9)},{num(cy + r * 0.15)} Z",
                      fill=f, stroke=True, sw=sw))
        o.append(gloss(cx - r * 0.4, cy - r * 0.4, r * 0.3, r * 0.13, -30, 0.8))
        cols = ["#F77FA0", "#6DB6EA", "#FFD23C", "#7DC46A"]
        for i in range(8):
            a = rnd.uniform(math.pi * 1.1, math.pi * 1.9)
            d = rnd.uniform(0.2, 0.6) * r
            x, y = cx + d * math.cos(a), cy + d * math.sin(a) * 0.8
            o.append(rect(x - 4 * u, y - 1.3 * u, 8 * u, 2.6 * u, 1.3 * u, fill=cols[i % 4],
                          transform=f"rotate({rnd.randint(0, 180)} {num(x)} {num(y)})"))
    elif k == 11:   # berry cream with strawberries and a blueberry
        o += _mound(s, cx, cy, r, "#FFD0DC", "#F492AE", sw, 20)
        for (x, y, rot) in ((-0.3, -0.1, -20), (0.3, 0.05, 25)):
            bx, by = cx + x * r, cy + y * r
            o.append(path(f"M{num(bx - 11 * u)},{num(by - 6 * u)} Q{num(bx)},{num(by - 13 * u)} {num(bx + 11 * u)},{num(by - 6 * u)} "
                          f"Q{num(bx + 8 * u)},{num(by + 12 * u)} {num(bx)},{num(by + 14 * u)} Q{num(bx - 8 * u)},{num(by + 12 * u)} "
                          f"{num(bx - 11 * u)},{num(by - 6 * u)} Z", fill="#E8334A", stroke="#7A1020", sw=sw * 0.45,
                          transform=f"rotate({rot} {num(bx)} {num(by)})"))
            for (sx, sy) in ((-4, -1), (3, -2), (0, 5), (-3, 6), (4, 4)):
                o.append(ellipse(bx + sx * u, by + sy * u, 1.1 * u, 1.6 * u, fill="#FFE27A",
                                 transform=f"rotate({rot} {num(bx)} {num(by)})"))
        o.append(circle(cx + 0.02 * r, cy + 0.42 * r, 7 * u, fill="#4B5FB8", stroke="#1E2A66", sw=sw * 0.45))
        o.append(circle(cx - 0.02 * r - 2 * u, cy + 0.42 * r - 2 * u, 2 * u, fill="#FFFFFF", opacity=0.6))
    return o


def gen_fillings():
    for k, (name, ko) in enumerate(FILLINGS):
        s = Svg(130, 130)
        s.add(filling(s, k, 65, 66, 54, style.OUTLINE))
        save(f"Burn/BurnMaterial/{name}.svg", s,
             f"Filling {k} {ko} as a dollop on open batter (matIconArr[{k}]); shown on the pastry until the pan "
             f"turns, and as the filling picture in the filling bag, stock boxes, purchase/upgrade lists.")

    for k, (name, ko) in enumerate(FILLINGS):
        s = Svg(88, 88)
        sw = style.OUTLINE_SMALL
        sc = 0.27
        # a tiny golden pastry lying on its side, with the filling badge on top of it
        tiny = fish(s, "#F6C366", "#D08838", 0.8, "", sw / sc, seed=k)
        s.add(g(tiny, transform=f"translate(3,70) rotate(-90) scale({sc})"))
        s.add(circle(63, 62, 22, fill=PAL["cream"], stroke=True, sw=sw))
        s.add(filling(s, k, 63, 63, 16, sw * 0.8))
        save(f"Burn/BurnSmallIcon/{name}.svg", s,
             f"Small icon of a {ko} pastry (burnMatIconArr[{k}]) for the guest's order in the speech bubble; "
             f"also the filling-row quick button icon.")


def gen():
    gen_stages()
    gen_fillings()
