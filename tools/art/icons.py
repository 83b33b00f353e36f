"""Currency and ticket icons, the twelve treasures, grade frames, skills and boxes."""
import math

import pastries
import style
from out import save
from style import GRADE, PAL
from svg import (Svg, circle, ellipse, g, gloss, ground_shadow, line, num, panel, path, poly, rect,
                 shadow_of, star_points)

INK = style.OUTLINE_COLOR


def sc(items, k, dx=0.0, dy=0.0):
    return g(items, transform=f"translate({num(float(dx))},{num(float(dy))}) scale({num(float(k))})")


# ------------------------------------------------------------------ currencies (drawn in a 100 x 100 box)

def coin(s, sw, face="#FFCB3D", rim="#E39B16", mark="won"):
    o = [shadow_of(circle, 50, 52, 42)]
    o.append(circle(50, 50, 42, fill=s.lin([(0, "#FFE58A"), (1, rim)], 0.2, 0, 0.8, 1), stroke=True, sw=sw))
    o.append(circle(50, 50, 31, fill=s.lin([(0, face), (1, rim)], 0.8, 1, 0.2, 0), stroke=rim, sw=sw * 0.8))
    if mark == "won":
        # a little 붕어 stamped in the middle
        o.append(path("M34,50 C38,38 56,36 64,46 L74,40 L72,52 L74,62 L64,56 C56,64 38,62 34,50 Z", fill=rim,
                      stroke="#B8760E", sw=sw * 0.5))
        o.append(circle(42, 48, 2.5, fill="#FFF3C0"))
    elif mark == "crown":
        o.append(poly([(30, 62), (30, 40), (40, 50), (50, 34), (60, 50), (70, 40), (70, 62)], fill="#FFF0A8",
                      stroke="#B8760E", sw=sw * 0.6))
    elif mark == "m":
        o.append(path("M34,64 L34,38 L50,54 L66,38 L66,64", stroke="#FFFFFF", sw=sw * 1.6))
    o.append(gloss(34, 30, 11, 5, -35, 0.7))
    return o


def gold_icon(s, sw):
    return coin(s, sw)


def royal_icon(s, sw):
    o = [shadow_of(circle, 50, 52, 42)]
    o.append(circle(50, 50, 42, fill=s.lin([(0, "#D9B8FF"), (1, "#6A40A8")], 0.2, 0, 0.8, 1), stroke=True, sw=sw))
    o.append(circle(50, 50, 31, fill=s.lin([(0, "#FFE58A"), (1, "#E39B16")], 0.2, 0, 0.8, 1), stroke="#B8760E", sw=sw * 0.8))
    o.append(poly([(32, 62), (32, 40), (41, 50), (50, 33), (59, 50), (68, 40), (68, 62)], fill="#FFF6D0",
                  stroke="#B8760E", sw=sw * 0.6))
    for x in (32, 50, 68):
        o.append(circle(x, 38 if x != 50 else 31, 3.5, fill="#E8574A"))
    o.append(gloss(34, 30, 11, 5, -35, 0.7))
    return o


def gem_icon(s, sw, c1="#9BE6FF", c2="#2A8CC8"):
    top = [(22, 36), (36, 18), (64, 18), (78, 36)]
    o = [g([poly(top + [(50, 90)], fill=style.SHADOW_COLOR)], transform="translate(4,5)", opacity=style.SHADOW_OPACITY)]
    o.append(poly(top + [(50, 90)], fill=s.lin([(0, c1), (1, c2)], 0.2, 0, 0.8, 1), stroke=True, sw=sw))
    o.append(poly([(22, 36), (78, 36)], stroke=INK, sw=sw * 0.6, closed=False))
    o.append(poly([(36, 18), (42, 36), (50, 90), (58, 36), (64, 18)], stroke="#FFFFFF", sw=sw * 0.5, closed=False, opacity=0.6))
    o.append(poly([(36, 18), (42, 36), (22, 36)], fill="#FFFFFF", opacity=0.55))
    o.append(poly([(42, 36), (50, 90), (30, 46)], fill="#FFFFFF", opacity=0.18))
    return o


def mileage_icon(s, sw):
    o = [shadow_of(circle, 50, 52, 42)]
    o.append(circle(50, 50, 42, fill=s.lin([(0, "#B8F0A0"), (1, "#3F9A45")], 0.2, 0, 0.8, 1), stroke=True, sw=sw))
    o.append(poly(star_points(50, 51, 27, 12, 5), fill="#FFF6C8", stroke="#2E7A34", sw=sw * 0.7))
    o.append(gloss(34, 30, 11, 5, -35, 0.6))
    return o


def ticket(s, sw, body1, body2, emblem):
    """A ticket 120 x 80 with notched sides and an emblem."""
    d = ("M14,10 L106,10 Q110,10 110,14 L110,30 A10,10 0 0 0 110,50 L110,66 Q110,70 106,70 L14,70 "
         "Q10,70 10,66 L10,50 A10,10 0 0 0 10,30 L10,14 Q10,10 14,10 Z")
    o = [g([path(d, fill=style.SHADOW_COLOR)], transform="translate(4,5)", opacity=style.SHADOW_OPACITY)]
    o.append(path(d, fill=s.lin([(0, body1), (1, body2)], 0.2, 0, 0.8, 1), stroke=True, sw=sw))
    o.append(line(80, 16, 80, 64, stroke="#FFFFFF", sw=sw * 0.6, stroke_dasharray="5 5", opacity=0.8))
    o.append(rect(16, 15, 58, 10, 5, fill="#FFFFFF", opacity=0.35))
    o.append(sc(emblem, 0.42, 24, 19))
    o.append(circle(95, 40, 8, fill="#FFFFFF", opacity=0.7, stroke=True, sw=sw * 0.5))
    return o


def lottery_emblem(s, sw):
    o = [circle(50, 50, 40, fill="#FFFFFF", stroke=True, sw=sw * 2)]
    o.append(poly(star_points(50, 52, 30, 14, 5), fill="#E8574A", stroke=True, sw=sw * 1.6))
    return o


def gen_currency():
    sw = style.OUTLINE_SMALL
    kinds = [
        ("gold", gold_icon, "Gold (금화) icon: top-bar counter, prices, reward pop-up (iconArr[0])"),
        ("royal", royal_icon, "Royal gold (로열 골드) icon: top-bar counter, royal shop, bank exchange"),
        ("mileage", mileage_icon, "Mileage icon: draw screen mileage labels, SP trade box"),
    ]
    for name, fn, what in kinds:
        for size, suf, note in ((72, "", "top bar and lists"), (160, "_big", "reward pop-ups and confirm areas")):
            s = Svg(size, size)
            k = size / 100
            s.add(sc(fn(s, sw / k), k))
            save(f"Icon/{name}{suf}.svg", s, f"{what}; {note}.")
    for size, suf, note in (((64, 80), "", "top bar and lists (drawn 56 x 82 in the draw confirm)"),
                            ((128, 160), "_big", "reward pop-ups")):
        s = Svg(*size)
        k = size[0] / 80
        s.add(sc(gem_icon(s, style.OUTLINE_SMALL / k), k, -10 * k, -8 * k + (size[1] - 90 * k) / 2))
        save(f"Icon/gem{suf}.svg", s, f"Gem (보석) icon (iconArr[1]): {note}.")
    tickets = [
        ("ticket_gold", "#FFE58A", "#E39B16", gold_icon, "Gold-draw ticket (iconArr[4], ticketSpriteArr[1])"),
        ("ticket_gem", "#A8ECFF", "#2A8CC8", lambda s, w: gem_icon(s, w), "Gem-draw ticket (iconArr[5], ticketSpriteArr[2])"),
        ("ticket_lottery", "#FFB0B8", "#D84A5A", lottery_emblem, "Lottery ticket (ticketSpriteArr[0]; lottery price icon)"),
    ]
    for name, c1, c2, emb, what in tickets:
        for (w, h), suf, note in (((96, 64), "", "top bar and prices"), ((180, 120), "_big", "royal shop and pop-ups")):
            s = Svg(w, h)
            k = w / 120
            s.add(sc(ticket(s, style.OUTLINE_SMALL / k, c1, c2, emb(s, style.OUTLINE_SMALL / k)), k, 0, (h - 80 * k) / 2))
            save(f"Icon/{name}{suf}.svg", s, f"{what}: {note}.")
    s = Svg(72, 72)
    s.add(sc([shadow_of(circle, 50, 52, 40), circle(50, 50, 40, fill=s.lin([(0, "#FFD0A0"), (1, "#E07A2A")]), stroke=True, sw=4 / 0.72),
              path("M38,64 L38,36 L54,36 Q66,36 66,46 Q66,56 54,56 L38,56", stroke="#FFFFFF", sw=9),
              gloss(34, 30, 11, 5, -35, 0.6)], 0.72))
    save("Icon/sp.svg", s, "Skill point (SP) icon: SP pop-up pool label and trade boxes.")
    s = Svg(72, 72)
    s.add(sc([shadow_of(circle, 50, 52, 40), circle(50, 50, 40, fill="#FFFAEE", stroke=True, sw=4 / 0.72),
              path("M50,50 L50,26 M50,50 L66,58", stroke=INK, sw=7), circle(50, 50, 5, fill=INK)], 0.72))
    save("Icon/clock.svg", s, "Clock icon beside the business-day time label in the top bar.")
    s = Svg(72, 72)
    s.add(sc([shadow_of(rect, 14, 22, 72, 62, 10), rect(14, 22, 72, 62, 10, fill="#FFFAEE", stroke=True, sw=4 / 0.72),
              rect(14, 22, 72, 18, 8, fill="#E8574A", stroke=True, sw=4 / 0.72), line(34, 14, 34, 30, sw=7), line(66, 14, 66, 30, sw=7),
              circle(36, 56, 5, fill="#F59A3C"), circle(52, 56, 5, fill="#F59A3C"), circle(68, 56, 5, fill="#F59A3C"),
              circle(36, 72, 5, fill="#F59A3C")], 0.72))
    save("Icon/day.svg", s, "Calendar icon beside the day number (N 일) in the top bar.")


# ------------------------------------------------------------------ treasures (200 x 200)

TREASURES = [
    ("00_luckypouch", "lucky money pouch (복주머니): every order pays extra gold"),
    ("01_megaphone", "golden megaphone: guests speak (type) faster"),
    ("02_sealstamp", "association seal stamp: lower association fee"),
    ("03_touterflag", "touting flag (호객의 깃발): guests arrive sooner"),
    ("04_stampcard", "loyalty stamp card: higher chance of an extra order"),
    ("05_hourglass", "hourglass: the business day lasts longer"),
    ("06_minipan", "mini 붕어빵 pan: a pastry may count twice in stock"),
    ("07_protein", "super protein shaker: a turn may finish the pastry at once"),
    ("08_catbell", "cat's bell (고양이의 방울): more affinity from leaving guests"),
    ("09_cushion", "cushion of patience (인내의 방석): guests wait longer and calmer"),
    ("10_goldspatula", "golden spatula: more perfect pastries, less loss on bad ones"),
    ("11_goldenpan", "golden 붕어빵 pan: higher prices, cheaper gold draws, golden pans"),
]


def treasure(s, k, sw):
    o = [ground_shadow(100, 178, 66, 10)]
    gold = s.lin([(0, "#FFE58A"), (1, "#E39B16")], 0.2, 0, 0.8, 1)
    if k == 0:
        o.append(path("M56,92 C30,120 36,172 100,172 C164,172 170,120 144,92 Z", fill=s.lin([(0, "#FF7A7A"), (1, "#C0303A")], 0.2, 0, 0.8, 1), stroke=True, sw=sw))
        o.append(path("M70,92 C60,70 78,54 86,70 C90,56 110,56 114,70 C122,54 140,70 130,92 Z", fill="#E8574A", stroke=True, sw=sw))
        o.append(rect(64, 84, 72, 16, 8, fill="#FFCB3D", stroke=True, sw=sw))
        o.append(circle(100, 132, 22, fill=gold, stroke=True, sw=sw * 0.8))
        o.append(path("M90,126 l10,14 l10,-14", stroke="#B8760E", sw=sw * 0.8))
        o.append(gloss(70, 120, 8, 18, 20))
    elif k == 1:
        o.append(path("M40,84 L120,52 L120,148 L40,116 Z", fill=gold, stroke=True, sw=sw))
        o.append(ellipse(120, 100, 22, 50, fill=s.lin([(0, "#FFF3C0"), (1, "#E39B16")]), stroke=True, sw=sw))
        o.append(rect(22, 82, 24, 36, 8, fill="#E8574A", stroke=True, sw=sw))
        o.append(rect(54, 112, 18, 40, 8, fill="#8B5A2B", stroke=True, sw=sw))
        for r in (24, 40):
            o.append(path(f"M{150 + r * 0.3},{100 - r} Q{158 + r},{100} {150 + r * 0.3},{100 + r}", stroke="#F59A3C", sw=sw))
    elif k == 2:
        o.append(rect(60, 40, 80, 64, 26, fill=s.lin([(0, "#C98A58"), (1, "#7A4A22")], 0.2, 0, 0.8, 1), stroke=True, sw=sw))
        o.append(rect(82, 96, 36, 36, 6, fill="#A8703E", stroke=True, sw=sw))
        o.append(rect(46, 128, 108, 36, 10, fill="#E8574A", stroke=True, sw=sw))
        o.append(path("M70,146 L130,146 M100,134 L100,158", stroke="#FFE0D8", sw=sw * 0.9))
        o.append(gloss(76, 56, 10, 6, -30))
    elif k == 3:  # a shop flag on a pole, waving guests in
        o.append(rect(46, 24, 12, 154, 6, fill="#8B5A2B", stroke=True, sw=sw))
        o.append(circle(52, 22, 10, fill="#FFCB3D", stroke=True, sw=sw * 0.8))
        o.append(path("M58,36 C90,26 120,50 160,38 L160,118 C120,130 90,106 58,116 Z",
                      fill=s.lin([(0, "#FF8A6A"), (1, "#D8402E")], 0, 0, 1, 1), stroke=True, sw=sw))
        tiny = pastries.fish(s, "#FFF4DC", "#F3D29A", 0.6, "", sw / 0.26, seed=6)
        o.append(g(tiny, transform="translate(74,100) rotate(-90) scale(0.26)"))
        o.append(path("M60,44 C90,36 120,58 156,46", stroke="#FFFFFF", sw=sw * 0.7, opacity=0.5))
    elif k == 4:
        o.append(rect(30, 52, 140, 100, 14, fill=s.lin([(0, "#FFFAEE"), (1, "#F3D29A")]), stroke=True, sw=sw))
        o.append(rect(30, 52, 140, 26, 12, fill="#F59A3C", stroke=True, sw=sw))
        for i in range(5):
            for j in range(2):
                x, y = 50 + i * 25, 98 + j * 32
                if i + j * 5 < 8:
                    o.append(circle(x, y, 10, fill="#E8574A", opacity=0.9))
                    o.append(path(f"M{x - 5},{y} l3,4 l7,-8", stroke="#FFFFFF", sw=3))
                else:
                    o.append(circle(x, y, 10, stroke="#C9A46A", sw=3, stroke_dasharray="4 3"))
        o.append(poly(star_points(150, 150, 24, 11, 5), fill="#FFCB3D", stroke=True, sw=sw * 0.8))
    elif k == 5:
        o.append(rect(50, 26, 100, 18, 8, fill="#8B5A2B", stroke=True, sw=sw))
        o.append(rect(50, 156, 100, 18, 8, fill="#8B5A2B", stroke=True, sw=sw))
        o.append(path("M62,44 L138,44 C138,80 108,92 108,100 C108,108 138,120 138,156 L62,156 C62,120 92,108 92,100 C92,92 62,80 62,44 Z",
                      fill="#DDF1FA", opacity=0.9, stroke=True, sw=sw))
        o.append(path("M72,60 L128,60 C124,78 104,88 100,96 C96,88 76,78 72,60 Z", fill="#FFCB3D"))
        o.append(path("M70,150 Q100,120 130,150 Z", fill="#FFCB3D"))
        o.append(line(100, 100, 100, 138, stroke="#FFCB3D", sw=4))
        o.append(gloss(80, 120, 5, 14, 10))
    elif k == 6:
        o.append(rect(40, 72, 120, 90, 18, fill=s.lin([(0, "#6E6660"), (1, "#3A3430")]), stroke=True, sw=sw))
        o.append(rect(150, 104, 40, 18, 8, fill="#8B5A2B", stroke=True, sw=sw))
        tiny = pastries.fish(s, "#F6C366", "#D08838", 0.8, "", sw / 0.3, seed=9)
        o.append(g(tiny, transform="translate(68,164) rotate(-90) scale(0.3)"))
        o.append(poly(star_points(48, 58, 16, 6, 4), fill="#FFE27A", stroke=True, sw=3))
    elif k == 7:
        o.append(rect(66, 40, 68, 24, 8, fill="#3F86C4", stroke=True, sw=sw))
        o.append(path("M62,64 L138,64 L146,160 Q146,172 134,172 L66,172 Q54,172 54,160 Z", fill=s.lin([(0, "#FFFFFF"), (1, "#CFE3F2")]), stroke=True, sw=sw))
        o.append(rect(60, 98, 80, 40, 6, fill="#E8574A", stroke=True, sw=sw * 0.8))
        o.append(path("M88,104 L82,122 L96,118 L90,134 L112,112 L98,114 L104,104 Z", fill="#FFE27A", stroke=True, sw=2.5))
        o.append(gloss(68, 84, 5, 14, 5))
    elif k == 8:  # a cat's collar bell on a ribbon
        o.append(path("M30,60 Q100,100 170,60", stroke=INK, sw=sw * 4.2))
        o.append(path("M30,60 Q100,100 170,60", stroke="#E8607E", sw=sw * 2.6))
        o.append(circle(100, 124, 50, fill=gold, stroke=True, sw=sw))
        o.append(path("M52,116 Q100,134 148,116", stroke="#B8760E", sw=sw * 0.8))
        o.append(circle(100, 146, 10, fill=INK))
        o.append(rect(96, 146, 8, 22, 4, fill=INK))
        o.append(gloss(80, 102, 14, 7, -35, 0.7))
        o.append(path("M150,34 C140,24 146,14 154,20 L156,22 L158,20 C166,14 172,24 162,34 L156,40 Z", fill="#FF6F86", stroke=True, sw=3))
    elif k == 9:  # a plump floor cushion with tassels
        o.append(path("M30,110 C24,70 60,58 100,62 C140,58 176,70 170,110 C176,150 140,162 100,158 C60,162 24,150 30,110 Z",
                      fill=s.lin([(0, "#A8D8F5"), (1, "#3F86C4")], 0.2, 0, 0.8, 1), stroke=True, sw=sw))
        o.append(path("M52,110 C50,86 74,80 100,82 C126,80 150,86 148,110 C150,134 126,140 100,138 C74,140 50,134 52,110 Z",
                      stroke="#FFFFFF", sw=sw * 0.6, stroke_dasharray="8 7", opacity=0.8))
        o.append(circle(100, 110, 9, fill="#FFCB3D", stroke=True, sw=sw * 0.6))
        for (x, y) in ((30, 70), (170, 70), (30, 150), (170, 150)):
            o.append(circle(x, y, 9, fill="#FFCB3D", stroke=True, sw=sw * 0.6))
        o.append(gloss(64, 80, 18, 7, -20, 0.5))
    elif k == 10:
        o.append(rect(92, 96, 18, 80, 8, fill="#8B5A2B", stroke=True, sw=sw, transform="rotate(-25 100 130)"))
        o.append(path("M56,30 L128,30 Q140,30 140,42 L140,92 Q140,104 128,104 L56,104 Q44,104 44,92 L44,42 Q44,30 56,30 Z",
                      fill=gold, stroke=True, sw=sw, transform="rotate(-25 92 68)"))
        for k2 in range(3):
            o.append(rect(62 + k2 * 20, 48, 10, 38, 5, fill="#B8760E", opacity=0.6, transform="rotate(-25 92 68)"))
        o.append(poly(star_points(150, 54, 18, 7, 4), fill="#FFFFFF", stroke="#FFB020", sw=3))
        o.append(poly(star_points(44, 128, 12, 5, 4), fill="#FFFFFF", stroke="#FFB020", sw=3))
    elif k == 11:
        glow = s.rad([(0, "#FFF6B0", 0.9), (1, "#FFD24A", 0)])
        o.append(circle(100, 100, 96, fill=glow))
        o.append(rect(28, 56, 144, 110, 20, fill=gold, stroke=True, sw=sw))
        o.append(rect(160, 96, 34, 20, 8, fill="#8B5A2B", stroke=True, sw=sw))
        tiny = pastries.fish(s, "#FFE27A", "#E39B16", 0.8, "gold", sw / 0.32, seed=4)
        o.append(g(tiny, transform="translate(55,148) rotate(-90) scale(0.32)"))
        o.append(gloss(52, 74, 12, 5, -20))
    return o


def gen_treasures():
    for k, (name, what) in enumerate(TREASURES):
        s = Svg(200, 200)
        s.add(treasure(s, k, style.OUTLINE))
        save(f"Treasure/Treasure/{name}.svg", s, f"Treasure {k}: {what}. treasureSpriteArr[{k}] (folder in name "
                                                 f"order); encyclopedia tile 'TreasureImg' (pop-up shows it at 1.3x).")
    names = {1: "운명", 2: "인연", 3: "선택", 4: "시작"}
    for gr in (1, 2, 3, 4):
        s = Svg(220, 220)
        col = GRADE[gr]
        s.add(rect(8, 8, 204, 204, style.RADIUS_SMALL + 6, fill=s.lin([(0, "#FFFFFF"), (1, "#FFF1D8")]), stroke=col, sw=12))
        s.add(rect(8, 8, 204, 204, style.RADIUS_SMALL + 6, stroke=True, sw=3))
        s.add(rect(20, 20, 180, 180, style.RADIUS_SMALL, stroke=col, sw=3, opacity=0.5))
        for (x, y) in ((22, 22), (198, 22), (22, 198), (198, 198)):
            s.add(poly(star_points(x, y, 14, 6, 4), fill=col, stroke=True, sw=2.5))
        save(f"Treasure/Grade/grade{gr}.svg", s, f"Grade {gr} ({names[gr]}) frame in its colour {col}: behind a treasure "
                                                 f"picture in the draw show, upgrade and encyclopedia pop-ups.")
    s = Svg(220, 250)
    s.add(panel(s, 6, 6, 204, 234, "#FFFFFF", "#F6EEE2", r=style.RADIUS_SMALL))
    s.add(rect(20, 190, 176, 40, 14, fill="#000000", opacity=0.06))
    save("Treasure/tile.svg", s, "Treasure tile background ('image', white; the engine tints it 2A2A2A while unowned); "
                                 "name label sits in the lower band.")


# ------------------------------------------------------------------ boxes of the opening show

def box_parts(s, w, grade, sw):
    col = GRADE[grade]
    dark = {1: "#B86A0A", 2: "#43177F", 3: "#2A4CB8", 4: "#174E2E"}[grade]
    lid_h, base_h = w * 0.36, w * 0.5
    lid = [shadow_of(rect, 4, 6, w - 8, lid_h - 10, 16),
           rect(4, 6, w - 8, lid_h - 10, 16, fill=s.lin([(0, col), (1, dark)]), stroke=True, sw=sw),
           rect(w / 2 - w * 0.09, 6, w * 0.18, lid_h - 10, 4, fill="#FFCB3D", stroke=True, sw=sw),
           rect(14, 12, w - 28, (lid_h - 10) * 0.25, 8, fill="#FFFFFF", opacity=0.3)]
    base = [shadow_of(rect, 14, 0, w - 28, base_h - 8, 14),
            rect(14, 0, w - 28, base_h - 8, 14, fill=s.lin([(0, col), (1, dark)]), stroke=True, sw=sw),
            rect(w / 2 - w * 0.09, 0, w * 0.18, base_h - 8, 4, fill="#FFCB3D", stroke=True, sw=sw),
            rect(14, 0, w - 28, 16, 6, fill="#000000", opacity=0.18)]
    ls = min(36.0, (lid_h - 10) * 0.7)
    ly = 6 + (lid_h - 10 - ls) / 2
    lock = [rect(w / 2 - ls / 2, ly, ls, ls, ls * 0.22, fill="#FFE58A", stroke=True, sw=sw * 0.8),
            circle(w / 2, ly + ls / 2, ls * 0.14, fill=INK)]
    return lid, base, lock, lid_h, base_h


def gen_boxes():
    names = {1: "운명", 2: "인연", 3: "선택", 4: "시작"}
    for size, w in (("big", 360), ("small", 150)):
        sw = style.OUTLINE if w >= 200 else style.OUTLINE_SMALL
        for gr in (1, 2, 3, 4):
            lid, base, lock, lh, bh = box_parts(Svg(1, 1), w, gr, sw)
            s = Svg(w, int(lh))
            lid, base, lock, lh, bh = box_parts(s, w, gr, sw)
            s.add(lid)
            save(f"Treasure/Box/{size}_lid_g{gr}.svg", s, f"{size.capitalize()} treasure box lid, grade {gr} ({names[gr]}) "
                                                         f"colour: upBoxSpriteArr[{4 - gr}]{' for the big box' if size == 'big' else ' for the small boxes'}.")
            s = Svg(w, int(bh))
            lid, base, lock, lh, bh = box_parts(s, w, gr, sw)
            s.add(base)
            save(f"Treasure/Box/{size}_base_g{gr}.svg", s, f"{size.capitalize()} treasure box base, grade {gr}: "
                                                          f"downBoxSpriteArr[{4 - gr}] (also box_underObj after opening).")
            s = Svg(w, int(lh + bh - 6))
            lid, base, lock, lh, bh = box_parts(s, w, gr, sw)
            s.add(g(base, transform=f"translate(0,{num(lh - 6)})"), lid, lock)
            save(f"Treasure/Box/{size}_closed_g{gr}.svg", s, f"{size.capitalize()} box, closed, grade {gr}: whole picture "
                                                            f"for places that show one closed box (draw screen buttons, shop).")
            s = Svg(w, int(lh * 1.7 + bh))
            lid, base, lock, lh, bh = box_parts(s, w, gr, sw)
            s.add(g(lid, transform=f"translate({num(w * 0.5)},{num(lh * 0.75)}) rotate(-14) scale(0.92) "
                                   f"translate({num(-w / 2)},{num(-lh / 2)})"))
            s.add(ellipse(w / 2, lh * 1.7 + 8, w * 0.36, w * 0.05, fill="#FFF6B0", opacity=0.9))
            s.add(g(base, transform=f"translate(0,{num(lh * 1.7)})"))
            save(f"Treasure/Box/{size}_open_g{gr}.svg", s, f"{size.capitalize()} box, open with the lid tipped back, grade {gr}.")
        s = Svg(w, int(w * 0.36))
        lid, base, lock, lh, bh = box_parts(s, w, 4, sw)
        s.add(rect(4, 6, w - 8, lh - 10, 16, fill=s.lin([(0, "#C98A58"), (1, "#7A4A22")]), stroke=True, sw=sw),
              rect(w / 2 - w * 0.09, 6, w * 0.18, lh - 10, 4, fill="#FFCB3D", stroke=True, sw=sw), lock)
        save(f"Treasure/Box/{size}_upper.svg", s, f"{size.capitalize()} box's closed cover 'Upper' (wooden, grade-neutral) "
                                                 f"hidden when the box opens.")
    s = Svg(640, 640)
    rays = []
    for i in range(16):
        a = math.radians(i * 22.5)
        a2 = math.radians(i * 22.5 + 8)
        rays.append(poly([(320, 320), (320 + 320 * math.cos(a), 320 + 320 * math.sin(a)),
                          (320 + 320 * math.cos(a2), 320 + 320 * math.sin(a2))], fill="#FFF6C8", opacity=0.55))
    s.add(circle(320, 320, 320, fill=s.rad([(0, "#FFFFFF", 1), (0.35, "#FFE27A", 0.8), (1, "#FFCB3D", 0)])))
    s.add(rays)
    save("Treasure/Box/light.svg", s, "Light flash of the box opening (boxLightObj); the engine spins/scales it.")
    s = Svg(420, 420)
    s.add(circle(210, 210, 210, fill=s.rad([(0, "#FFFFFF", 0.95), (0.5, "#FFF1A8", 0.6), (1, "#FFCB3D", 0)])))
    for i in range(8):
        a = i * 45
        s.add(poly(star_points(210 + 160 * math.cos(math.radians(a)), 210 + 160 * math.sin(math.radians(a)), 14, 5, 4),
                   fill="#FFFFFF", opacity=0.9))
    save("Treasure/Box/treasure_light.svg", s, "Glow behind a revealed treasure ('TreasureLight' / treasureLightObj).")
    s = Svg(200, 200)
    s.add(poly(star_points(100, 100, 96, 70, 14, -90), fill="#E8574A", stroke=True, sw=style.OUTLINE))
    s.add(poly(star_points(100, 100, 74, 56, 14, -90), fill="#FF8A6A"))
    s.add(poly(star_points(100, 100, 40, 17, 5), fill="#FFF6C8", stroke=True, sw=style.OUTLINE * 0.8))
    save("Treasure/Box/new_badge.svg", s, "'New' burst badge (newLightObj) shown with a first-time treasure; the label is text.")


# ------------------------------------------------------------------ skills (120 x 120)

def skill_glyph(s, k, lit):
    o = []
    if k == 0:   # profit bonus: bag of gold with an up arrow
        o += [path("M30,58 C22,80 30,98 50,98 C70,98 78,80 70,58 Z", fill="#C98A58", stroke=True, sw=5),
              path("M38,58 L34,46 L66,46 L62,58 Z", fill="#A8703E", stroke=True, sw=5),
              circle(50, 76, 12, fill="#FFCB3D", stroke=True, sw=4),
              poly([(70, 42), (84, 24), (98, 42), (90, 42), (90, 58), (78, 58), (78, 42)], fill="#7DC46A", stroke=True, sw=4)]
    elif k == 1:  # quicker guests: a door bell
        o += [path("M50,20 C30,22 28,44 28,60 L22,74 L78,74 L72,60 C72,44 70,22 50,20 Z", fill="#FFCB3D", stroke=True, sw=5),
              circle(50, 82, 9, fill="#E39B16", stroke=True, sw=4),
              path("M84,36 q10,14 0,28 M92,28 q16,22 0,44", stroke="#F59A3C", sw=5),
              path("M16,36 q-10,14 0,28", stroke="#F59A3C", sw=5)]
    elif k == 2:  # leftovers pay: take-out box with a pastry and a coin
        o += [path("M20,50 L80,50 L74,92 L26,92 Z", fill="#F3D29A", stroke=True, sw=5),
              path("M20,50 L32,34 L68,34 L80,50 Z", fill="#FBE6BC", stroke=True, sw=5),
              ellipse(50, 44, 18, 9, fill="#F0B45A", stroke=True, sw=3),
              circle(76, 76, 14, fill="#FFCB3D", stroke=True, sw=4)]
    elif k == 3:  # faster baking: flame
        o += [path("M50,14 C62,34 80,44 78,66 C76,86 62,94 50,94 C36,94 22,84 22,66 C22,50 34,42 36,28 C44,40 44,48 50,54 C54,40 50,28 50,14 Z",
                   fill=s.lin([(0, "#FFD23C"), (1, "#E8403A")]), stroke=True, sw=5),
              path("M50,58 C58,66 64,72 62,80 C60,88 54,90 50,90 C44,90 38,86 38,78 C38,70 46,66 50,58 Z", fill="#FFF3A8")]
    elif k == 4:  # hard mode: a horned angry fireball
        o += [circle(50, 58, 32, fill=s.lin([(0, "#FF7A5A"), (1, "#B8261A")]), stroke=True, sw=5),
              path("M28,36 L20,14 L40,30 Z M72,36 L80,14 L60,30 Z", fill="#5A3414", stroke=True, sw=4),
              path("M34,50 l12,6 M66,50 l-12,6", stroke=INK, sw=5), circle(40, 60, 4, fill=INK), circle(60, 60, 4, fill=INK),
              path("M38,76 q12,-8 24,0", stroke=INK, sw=5)]
    return o


def gen_skills():
    names = ["profit bonus (settlement % of net gold)", "quicker guests (shorter wait between visits)",
             "leftover pastries pay gold at settlement", "faster baking on every pan", "hard-core mode"]
    for k in range(5):
        for lit in (True, False):
            s = Svg(120, 120)
            bg = s.lin([(0, "#FFE3B0"), (1, "#F59A3C")]) if lit else s.lin([(0, "#8C8480"), (1, "#5C5450")])
            s.add(shadow_of(circle, 60, 60, 54), circle(60, 60, 54, fill=bg, stroke=True, sw=style.OUTLINE))
            s.add(circle(60, 60, 44, fill="#FFFFFF", opacity=0.35 if lit else 0.12))
            gl = g(skill_glyph(s, k, lit), transform="translate(10,10)", opacity=None if lit else 0.45)
            s.add(gl)
            if lit:
                s.add(gloss(36, 30, 14, 6, -35, 0.6))
            save(f"Skill/skill{k}_{'on' if lit else 'off'}.svg", s,
                 f"Skill {k} icon, {names[k]}, {'lit (skill has points; buff panel slid in)' if lit else 'dim (no points / panel out)'}; "
                 f"skill rows and the buff panel's 'BuffLayer'.")
    for lit in (True, False):
        s = Svg(44, 44)
        s.add(circle(22, 22, 17, fill="#FFFAEE" if not lit else "#F59A3C", stroke=True, sw=style.OUTLINE_SMALL))
        if lit:
            s.add(poly(star_points(22, 23, 11, 5, 5), fill="#FFF6C8"))
        save(f"Skill/point_{'on' if lit else 'off'}.svg", s,
             f"Skill point mark, {'lit (first child of a PointGroup mark)' if lit else 'empty'}; ten per skill row.")
    for name, fn, what in (("mile", mileage_icon, "mileage"), ("gold", gold_icon, "gold"), ("gem", None, "gem")):
        s = Svg(260, 240)
        s.add(ground_shadow(130, 222, 100, 12))
        body = s.lin([(0, "#C98A58"), (1, "#7A4A22")])
        s.add(path("M30,100 L230,100 L220,214 Q218,222 210,222 L50,222 Q42,222 40,214 Z", fill=body, stroke=True, sw=style.OUTLINE))
        s.add(path("M24,100 C24,44 236,44 236,100 Z", fill=s.lin([(0, "#DBA06A"), (1, "#8B5A2B")]), stroke=True, sw=style.OUTLINE))
        s.add(rect(110, 84, 40, 44, 8, fill="#FFCB3D", stroke=True, sw=style.OUTLINE))
        for x in (60, 200):
            s.add(rect(x - 8, 60, 16, 160, 4, fill="#FFCB3D", opacity=0.85))
        emb = gem_icon(s, 5) if fn is None else fn(s, 5)
        s.add(sc(emb, 0.7, 95, 134))
        save(f"Skill/tradebox_{name}.svg", s, f"SP trade box paid with {what} (TradeBoxController, type {name.upper()}).")


def gen():
    gen_currency()
    gen_treasures()
    gen_boxes()
    gen_skills()
