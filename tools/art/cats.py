"""The twelve cat guests (plus the banker and the association cat).

Every cat is one parameter set fed to draw_cat(): coat colours and pattern, ear
shape, head and body proportions, eyes, tail and a signature accessory. The
expressions (idle, idle2 blink, happy, angry) are shared, so the whole cast
changes together when the drawing code does.
"""
import math

import style
from out import save
from style import PAL
from svg import (Svg, circle, ellipse, g, gloss, ground_shadow, line, num, path, poly, rect,
                 star_points)

W, H = 520, 560
INK = style.OUTLINE_COLOR
SW = style.OUTLINE


# ------------------------------------------------------------------ geometry

def mix(a, b, t):
    """Blend two #RRGGBB colours: the colour the fur gradient has a fraction t down."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))


def ept(cx, cy, rx, ry, a, f=1.0):
    t = math.radians(a)
    return (cx + rx * f * math.cos(t), cy + ry * f * math.sin(t))


def arc_to(rx, ry, p, large=0, sweep=1):
    return f" A{num(float(rx))},{num(float(ry))} 0 {large} {sweep} {num(p[0])},{num(p[1])}"


def edge_patch(E, a1, a2, inner):
    """A patch hugging the ellipse E=(cx,cy,rx,ry) from angle a1 to a2 (clockwise),
    closed by a smooth curve through the inner points: it never leaves the ellipse."""
    cx, cy, rx, ry = E
    p1, p2 = ept(cx, cy, rx, ry, a1), ept(cx, cy, rx, ry, a2)
    d = f"M{num(p1[0])},{num(p1[1])}" + arc_to(rx, ry, p2, 1 if (a2 - a1) % 360 > 180 else 0, 1)
    pts = [p2] + inner + [p1]
    for i in range(1, len(pts)):
        a, b = pts[i - 1], pts[i]
        m = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        d += f" Q{num(a[0])},{num(a[1])} {num(m[0])},{num(m[1])}" if i > 1 else f" L{num(m[0])},{num(m[1])}"
    d += f" L{num(p1[0])},{num(p1[1])} Z"
    return d


def wedge(E, a, half, depth, bend=0.0):
    """A tapering stripe entering the ellipse at angle a."""
    cx, cy, rx, ry = E
    p1, p2 = ept(cx, cy, rx, ry, a - half), ept(cx, cy, rx, ry, a + half)
    tip = ept(cx, cy, rx, ry, a + bend, 1 - depth)
    c = ept(cx, cy, rx, ry, a + bend * 0.5, 1 - depth * 0.5)
    return (f"M{num(p1[0])},{num(p1[1])}" + arc_to(rx, ry, p2) +
            f" Q{num(c[0] + 4)},{num(c[1])} {num(tip[0])},{num(tip[1])}"
            f" Q{num(c[0] - 4)},{num(c[1])} {num(p1[0])},{num(p1[1])} Z")


# ------------------------------------------------------------------ the cast

# Index order is the guest order of the game (folder names 00_cheese ... 11_traver).
CATS = [
    dict(key="00_cheese", ko="치즈", fur="#F7A648", dk="#E07F24", light="#FFF3DF", pattern=["tabby", "muzzle", "chest"],
         stripe="#D8701C", ears="pointy", eye="#6B3A16", eyes="round", acc=["bell"], tail="curl",
         head=(180, 150), body=(138, 110),
         what="cheese tabby (orange stripes, white muzzle), red collar with a bell; the tutorial's guest"),
    dict(key="01_samsaek", ko="삼색이", fur="#FFFDF6", dk="#E9DCCB", light="#FFFFFF", pattern=["calico"],
         ears="round", eye="#4E8A3A", eyes="round", acc=["ribbon"], tail="curl", head=(176, 148), body=(130, 108),
         what="calico (white with orange and black patches), pink ribbon; a sweet tooth"),
    dict(key="02_roki", ko="로키", fur="#3E3430", dk="#2A221F", light="#FFFFFF", pattern=["tuxedo"],
         ears="tall", eye="#B8D43A", eyes="sharp", acc=["hoodie", "fang"], tail="long", head=(170, 146), body=(128, 112),
         what="black tuxedo cat with lime eyes and a grey hoodie; a mischievous night owl"),
    dict(key="03_lazy", ko="레이지", fur="#CFC3B5", dk="#A89A8A", light="#F4EEE6", pattern=["muzzle", "faint"],
         stripe="#B3A593", ears="folded", eye="#D09A2A", eyes="droopy", acc=["labcoat"], tail="short",
         head=(196, 142), body=(150, 106),
         what="sleepy beige Scottish fold (folded ears, droopy eyes, wide loaf shape) in a lab coat"),
    dict(key="04_ryuhwa", ko="류화", fur="#F6E8D2", dk="#D9C2A0", light="#FFF8EC", pattern=["points"],
         point="#6B4630", ears="tall", eye="#5FA8E8", eyes="sharp", acc=["flower", "pearls"], tail="long",
         head=(160, 152), body=(118, 112),
         what="elegant Siamese (cream with dark points, blue eyes), slender, flower hairpin and pearls; a trend follower"),
    dict(key="05_genga", ko="젠가", fur="#A9794E", dk="#7E5532", light="#E9D2B4", pattern=["tabby", "muzzle", "chest"],
         stripe="#5E3C20", ears="notched", eye="#E0A020", eyes="brow", acc=["headband", "towel"], tail="thick",
         head=(192, 146), body=(168, 116),
         what="big brown mackerel tabby, broad and muscular, red sweatband and towel, notched ear; breaks pans when kept waiting"),
    dict(key="06_dite", ko="디테", fur="#FFF6EC", dk="#EAD8C4", light="#FFFFFF", pattern=["fluff", "cream_face"],
         ears="small", eye="#E07A2A", eyes="big", acc=["headset"], tail="plume", head=(186, 156), body=(140, 112),
         what="fluffy cream Persian (flat face, big copper eyes, ruff) with a streaming headset; changes her mind"),
    dict(key="07_oz", ko="오즈", fur="#D4854A", dk="#A85E2C", light="#F6D7B4", pattern=["ticked", "muzzle"],
         stripe="#8A4A22", ears="huge", eye="#4FB36A", eyes="round", acc=["uniform"], tail="long", head=(166, 152),
         body=(124, 112), tall=True,
         what="tall ticked Abyssinian with huge ears in a school blazer and red tie; takes whatever is most in stock"),
    dict(key="08_epone", ko="에폰", fur="#FFFFFF", dk="#E6E2EA", light="#FFFFFF", pattern=["eyepatch"],
         patch="#9C93A8", ears="pointy", eye="#5FA8E8", eye2="#F0C23A", eyes="round", acc=["star", "bowtie"],
         tail="plume", head=(176, 150), body=(128, 110),
         what="white Turkish Angora with odd eyes (blue and gold), lilac patch, star pin and bow tie; casts the mosaic illusion"),
    dict(key="09_mute", ko="뮤트", fur="#C9CED3", dk="#9AA2AA", light="#F2F4F6", pattern=["classic", "muzzle"],
         stripe="#4F565E", ears="tufted", eye="#D8B43A", eyes="calm", acc=["scarf"], tail="thick",
         head=(188, 150), body=(150, 114),
         what="quiet silver Maine Coon (black swirls, lynx tufts) with a scarf over the mouth; makes the next guest late"),
    dict(key="10_newtry", ko="뉴트리", fur="#4A3630", dk="#33241F", light="#FFE7C8", pattern=["tortie"],
         ears="round", eye="#E8A33A", eyes="round", acc=["glasses", "pencil"], tail="curl", head=(174, 150),
         body=(130, 110),
         what="tortoiseshell (black with orange mottling) with round glasses and a pencil; tries every filling in turn"),
    dict(key="11_traver", ko="트래버", fur="#8FA0B4", dk="#6C7E94", light="#DCE4EE", pattern=["muzzle", "sheen"],
         ears="pointy", eye="#66C05A", eyes="round", acc=["police"], tail="long", head=(176, 148), body=(136, 112),
         what="Russian-blue police officer with a cap and badge; speeds up the day when the stall is in trouble"),
]

BANKER = dict(key="banker", ko="은행원", fur="#E9E4DA", dk="#C8C0B2", light="#FFFFFF", pattern=["muzzle", "faint"],
              stripe="#B7AE9F", ears="round", eye="#7A5A2A", eyes="calm", acc=["monocle", "vest"], tail="short",
              head=(176, 146), body=(134, 110), what="the royal bank's old banker cat")
ASSO_CAT = dict(key="asso", ko="협회", fur="#F2C27A", dk="#D89C4A", light="#FFF4E2", pattern=["muzzle", "chest", "tabby"],
                stripe="#C7853A", ears="round", eye="#5A3414", eyes="round", acc=["armband", "cap_asso"], tail="curl",
                head=(176, 148), body=(132, 110), what="the 붕어빵 association's guide cat")


# ------------------------------------------------------------------ parts

def ears(s, c, Eh, expr):
    cx, cy, rx, ry = Eh
    kind = c["ears"]
    out, front = [], []
    inner = "#F7B3B8"
    tilt = {"angry": 14, "happy": -4}.get(expr, 0)
    for side in (-1, 1):
        if kind == "folded":
            bx, by = cx + side * rx * 0.52, cy - ry * 0.78
            d = (f"M{num(bx - side * 46)},{num(by + 6)} Q{num(bx - side * 10)},{num(by - 40)} {num(bx + side * 44)},{num(by - 16)} "
                 f"Q{num(bx + side * 50)},{num(by + 18)} {num(bx + side * 26)},{num(by + 30)} Q{num(bx)},{num(by + 18)} "
                 f"{num(bx - side * 46)},{num(by + 6)} Z")
            front.append(path(d, fill=s.lin([(0, c["fur"]), (1, c["dk"])]), stroke=True, sw=SW,
                              transform=f"rotate({side * tilt} {num(bx)} {num(by)})"))
            front.append(path(f"M{num(bx - side * 30)},{num(by + 4)} Q{num(bx)},{num(by - 18)} {num(bx + side * 30)},{num(by - 6)}",
                              stroke=INK, sw=SW * 0.5, opacity=0.5, transform=f"rotate({side * tilt} {num(bx)} {num(by)})"))
            continue
        a0 = 270 + side * {"pointy": 42, "tall": 40, "round": 44, "notched": 46, "small": 50, "huge": 40,
                           "tufted": 42}[kind]
        spread = {"pointy": 22, "tall": 20, "round": 26, "notched": 22, "small": 16, "huge": 28, "tufted": 22}[kind]
        height = {"pointy": 1.42, "tall": 1.55, "round": 1.34, "notched": 1.36, "small": 1.22, "huge": 1.75,
                  "tufted": 1.5}[kind]
        b1 = ept(cx, cy, rx, ry, a0 - spread, 0.92)
        b2 = ept(cx, cy, rx, ry, a0 + spread, 0.92)
        out_a = a0 + side * (6 + tilt)
        tip = ept(cx, cy, rx, ry, out_a, height)
        if kind in ("round", "small"):
            c1 = (tip[0] - side * 18, tip[1] - 6)
            c2 = (tip[0] + side * 14, tip[1] + 10)
            d = (f"M{num(b1[0])},{num(b1[1])} Q{num(c1[0] - side * 10)},{num(c1[1])} {num(tip[0])},{num(tip[1])} "
                 f"Q{num(c2[0] + side * 8)},{num(c2[1])} {num(b2[0])},{num(b2[1])} Z")
        else:
            d = (f"M{num(b1[0])},{num(b1[1])} L{num(tip[0] - 6)},{num(tip[1] + 4)} Q{num(tip[0])},{num(tip[1] - 4)} "
                 f"{num(tip[0] + 6)},{num(tip[1] + 4)} L{num(b2[0])},{num(b2[1])} Z")
        fill = c["fur"]
        if "points" in c["pattern"]:
            fill = c["point"]
        if "calico" in c["pattern"]:
            fill = "#F29A3A" if side < 0 else "#3E3430"
        if "eyepatch" in c["pattern"] and side < 0:
            fill = c["patch"]
        if "tortie" in c["pattern"] and side > 0:
            fill = "#D9782E"
        out.append(path(d, fill=fill, stroke=True, sw=SW))
        # inner ear
        m = ((b1[0] + b2[0]) / 2, (b1[1] + b2[1]) / 2)
        k = 0.58
        i1 = (m[0] + (b1[0] - m[0]) * k, m[1] + (b1[1] - m[1]) * k)
        i2 = (m[0] + (b2[0] - m[0]) * k, m[1] + (b2[1] - m[1]) * k)
        it = (m[0] + (tip[0] - m[0]) * 0.72, m[1] + (tip[1] - m[1]) * 0.72)
        out.append(path(f"M{num(i1[0])},{num(i1[1])} Q{num(it[0] - side * 4)},{num(it[1] - 6)} {num(it[0])},{num(it[1])} "
                        f"Q{num(it[0] + side * 6)},{num(it[1] + 6)} {num(i2[0])},{num(i2[1])} Z", fill=inner,
                        opacity=0.9))
        if kind == "tufted":
            out.append(path(f"M{num(tip[0])},{num(tip[1] + 2)} l{num(side * 6)},-26 M{num(tip[0])},{num(tip[1] + 2)} l{num(-side * 6)},-20",
                            stroke=INK, sw=SW * 0.9))
        if kind == "notched" and side > 0:
            nx, ny = (tip[0] + b2[0]) / 2, (tip[1] + b2[1]) / 2
            out.append(circle(nx + 4, ny, 9, fill=c.get("_bg", "#FFFFFF"), opacity=0))
            out.append(path(f"M{num(nx - 2)},{num(ny - 10)} l10,6 l-8,6", stroke=INK, sw=SW * 0.7))
    return out, front


def head_pattern(s, c, Eh):
    cx, cy, rx, ry = Eh
    o = []
    pat = c["pattern"]
    st = c.get("stripe")
    if "tabby" in pat:
        for a, half, depth, bend in ((270, 4, 0.32, 0), (258, 3.5, 0.25, -4), (282, 3.5, 0.25, 4)):
            o.append(path(wedge(Eh, a, half, depth, bend), fill=st))
        for a in (178, 190, 2, 350):
            o.append(path(wedge(Eh, a, 3.2, 0.2, 6 if a < 90 or a > 270 else -6), fill=st))
    if "faint" in pat and st:
        for a, half, depth in ((270, 3, 0.18), (259, 2.5, 0.14), (281, 2.5, 0.14)):
            o.append(path(wedge(Eh, a, half, depth), fill=st, opacity=0.7))
    if "ticked" in pat:
        o.append(path(wedge(Eh, 270, 3, 0.28), fill=st, opacity=0.8))
        for a in (252, 288):
            o.append(path(wedge(Eh, a, 2.5, 0.18), fill=st, opacity=0.6))
    if "classic" in pat:
        for a, half, depth, bend in ((270, 4, 0.34, 0), (256, 3.5, 0.28, -5), (284, 3.5, 0.28, 5), (180, 4, 0.24, -8),
                                     (0, 4, 0.24, 8), (193, 3, 0.18, -6), (347, 3, 0.18, 6)):
            o.append(path(wedge(Eh, a, half, depth, bend), fill=st))
    if "calico" in pat:
        o.append(path(edge_patch(Eh, 196, 262, [(cx - rx * 0.2, cy - ry * 0.5), (cx - rx * 0.45, cy - ry * 0.05),
                                                (cx - rx * 0.8, cy + ry * 0.1)]), fill="#F29A3A"))
        o.append(path(edge_patch(Eh, 282, 345, [(cx + rx * 0.9, cy - ry * 0.05), (cx + rx * 0.55, cy - ry * 0.2),
                                                (cx + rx * 0.28, cy - ry * 0.55)]), fill="#3E3430"))
    if "tuxedo" in pat:
        o.append(path(f"M{num(cx)},{num(cy - ry * 0.2)} Q{num(cx + 20)},{num(cy + ry * 0.05)} {num(cx + rx * 0.42)},{num(cy + ry * 0.42)} "
                      f"Q{num(cx + rx * 0.3)},{num(cy + ry * 0.88)} {num(cx)},{num(cy + ry * 0.9)} "
                      f"Q{num(cx - rx * 0.3)},{num(cy + ry * 0.88)} {num(cx - rx * 0.42)},{num(cy + ry * 0.42)} "
                      f"Q{num(cx - 20)},{num(cy + ry * 0.05)} {num(cx)},{num(cy - ry * 0.2)} Z", fill=c["light"]))
    if "points" in pat:
        o.append(ellipse(cx, cy + ry * 0.3, rx * 0.62, ry * 0.6, fill=s.rad([(0, c["point"]), (0.6, c["point"], 0.9),
                                                                           (1, c["point"], 0)])))
    if "eyepatch" in pat:
        o.append(path(edge_patch(Eh, 186, 258, [(cx - rx * 0.12, cy - ry * 0.45), (cx - rx * 0.15, cy + ry * 0.12),
                                                (cx - rx * 0.55, cy + ry * 0.3), (cx - rx * 0.9, cy + ry * 0.2)]),
                      fill=c["patch"]))
    if "tortie" in pat:
        o.append(path(edge_patch(Eh, 280, 330, [(cx + rx * 0.7, cy - ry * 0.1), (cx + rx * 0.45, cy - ry * 0.3),
                                                (cx + rx * 0.12, cy - ry * 0.72)]), fill="#D9782E"))
        o.append(path(edge_patch(Eh, 150, 196, [(cx - rx * 0.8, cy - ry * 0.1), (cx - rx * 0.6, cy + ry * 0.25),
                                                (cx - rx * 0.7, cy + ry * 0.55)]), fill="#E89A48"))
        o.append(ellipse(cx - rx * 0.25, cy - ry * 0.55, 22, 12, fill="#C96A2A", transform=f"rotate(-20 {num(cx - rx * 0.25)} {num(cy - ry * 0.55)})"))
        o.append(ellipse(cx + rx * 0.5, cy + ry * 0.35, 16, 10, fill="#E89A48"))
    if "cream_face" in pat:
        o.append(ellipse(cx, cy + ry * 0.34, rx * 0.34, ry * 0.3, fill="#F6E2C8", opacity=0.8))
    if "sheen" in pat:
        o.append(path(edge_patch(Eh, 200, 250, [(cx - rx * 0.4, cy - ry * 0.55), (cx - rx * 0.75, cy - ry * 0.2)]),
                      fill="#FFFFFF", opacity=0.18))
    if "muzzle" in pat or "tuxedo" in pat or "calico" in pat or "tortie" in pat:
        col = c["light"]
        my = cy + ry * 0.4
        o.append(ellipse(cx - rx * 0.14, my, rx * 0.2, ry * 0.2, fill=col))
        o.append(ellipse(cx + rx * 0.14, my, rx * 0.2, ry * 0.2, fill=col))
        if "tortie" in pat:
            o.append(path(f"M{num(cx)},{num(cy - ry * 0.75)} L{num(cx - 8)},{num(cy + ry * 0.2)} L{num(cx + 8)},{num(cy + ry * 0.2)} Z",
                          fill="#E89A48"))
    # soft top-left gloss and bottom-right shade
    o.append(path(edge_patch(Eh, 20, 150, [(cx - rx * 0.3, cy + ry * 0.85), (cx + rx * 0.5, cy + ry * 0.6)]),
                  fill=c["dk"], opacity=0.28))
    o.append(gloss(cx - rx * 0.55, cy - ry * 0.5, rx * 0.2, ry * 0.1, -35, 0.35))
    return o


def lid(x, y, rx, ry, yl, yr, fill):
    """The part of the eye ellipse above the line from (x-rx, yl) to (x+rx, yr): an eyelid."""
    pts = []
    for i in range(73):
        a = math.radians(180 + i * 2.5)
        px, py = x + rx * math.cos(a), y + ry * math.sin(a)
        ly = yl + (yr - yl) * (px - (x - rx)) / (2 * rx)
        pts.append((px, min(py, ly)))
    return poly(pts, fill=fill)


def eye(s, c, x, y, expr, side, colour):
    o = []
    st = c["eyes"]
    if expr == "blink":
        o.append(path(f"M{num(x - 24)},{num(y + 2)} Q{num(x)},{num(y + 18)} {num(x + 24)},{num(y + 2)}", stroke=c["_ink"], sw=SW * 1.1))
        return o
    if expr == "happy":
        o.append(path(f"M{num(x - 24)},{num(y + 8)} Q{num(x)},{num(y - 20)} {num(x + 24)},{num(y + 8)}", stroke=c["_ink"], sw=SW * 1.2))
        return o
    rx, ry = (24, 29)
    if st == "big":
        rx, ry = 28, 32
    if st in ("sharp",):
        rx, ry = 25, 25
    iris = s.lin([(0, colour), (1, INK)], 0, 0, 0, 1.4)
    if st == "sharp":
        sx = side
        d = (f"M{num(x - sx * rx)},{num(y + 2)} Q{num(x - sx * rx * 0.2)},{num(y - ry * 1.25)} {num(x + sx * rx)},{num(y - ry * 0.3)} "
             f"Q{num(x + sx * rx * 0.4)},{num(y + ry * 1.2)} {num(x - sx * rx)},{num(y + 2)} Z")
        o.append(path(d, fill=iris, stroke=True, sw=SW * 0.9))
        o.append(ellipse(x, y - 1, 6, ry * 0.7, fill=INK))
        o.append(circle(x - 8, y - 9, 6, fill="#FFFFFF"))
    else:
        o.append(ellipse(x, y, rx, ry, fill=iris, stroke=True, sw=SW * 0.9))
        o.append(ellipse(x, y + 3, rx * 0.55, ry * 0.6, fill=INK))
        o.append(circle(x - rx * 0.35, y - ry * 0.38, rx * 0.34, fill="#FFFFFF"))
        o.append(circle(x + rx * 0.36, y + ry * 0.36, rx * 0.15, fill="#FFFFFF", opacity=0.9))
    lrx, lry = rx + 3, ry + 3
    if st in ("droopy", "calm"):
        cover = 0.55 if st == "droopy" else 0.32
        ly = y - ry + 2 * ry * cover
        o.append(lid(x, y, lrx, lry, ly, ly, c["_lid"]))
        w = rx * math.sqrt(max(0.0, 1 - ((ly - y) / ry) ** 2))
        o.append(path(f"M{num(x - w - 4)},{num(ly)} Q{num(x)},{num(ly + 5)} {num(x + w + 4)},{num(ly)}", stroke=INK, sw=SW))
    if expr == "angry":
        # a slanted lid cuts the top of the eye into a glare
        inner_y, outer_y = y - ry * 0.05, y - ry * 0.8
        y1, y2 = (outer_y, inner_y) if side < 0 else (inner_y, outer_y)
        o.append(lid(x, y, lrx, lry, y1, y2, c["_lid"]))
        o.append(line(x - rx - 6, y1 - (y2 - y1) * 6 / (2 * rx), x + rx + 6, y2 + (y2 - y1) * 6 / (2 * rx), stroke=c["_ink"], sw=SW * 1.2))
    elif st == "brow":
        o.append(path(f"M{num(x - 26)},{num(y - 40)} Q{num(x)},{num(y - 50)} {num(x + 26)},{num(y - 42)}", stroke=INK, sw=SW * 1.6))
    return o


def face(s, c, Eh, expr):
    cx, cy, rx, ry = Eh
    o = []
    ex, ey = rx * 0.42, cy + ry * 0.08
    flat = c["key"] == "06_dite"
    if flat:
        ey = cy + ry * 0.12
    e = "blink" if expr == "idle2" else expr
    o += eye(s, c, cx - ex, ey, e, -1, c["eye"])
    o += eye(s, c, cx + ex, ey, e, 1, c.get("eye2", c["eye"]))
    # blush
    bo = 0.65 if expr == "happy" else 0.4
    o.append(ellipse(cx - rx * 0.62, cy + ry * 0.38, 24, 13, fill=PAL["blush"], opacity=bo))
    o.append(ellipse(cx + rx * 0.62, cy + ry * 0.38, 24, 13, fill=PAL["blush"], opacity=bo))
    ny = cy + ry * (0.3 if flat else 0.33)
    scarf = "scarf" in c["acc"]
    if not scarf:
        nose = "#F28A98" if c["fur"] not in ("#3E3430", "#4A3630") else "#B86A72"
        o.append(path(f"M{num(cx - 11)},{num(ny - 4)} Q{num(cx)},{num(ny - 9)} {num(cx + 11)},{num(ny - 4)} Q{num(cx + 3)},{num(ny + 7)} "
                      f"{num(cx)},{num(ny + 7)} Q{num(cx - 3)},{num(ny + 7)} {num(cx - 11)},{num(ny - 4)} Z", fill=nose,
                      stroke=True, sw=SW * 0.6))
        my = ny + 8
        if expr == "happy":
            o.append(path(f"M{num(cx - 22)},{num(my + 2)} Q{num(cx)},{num(my + 4)} {num(cx + 22)},{num(my + 2)} "
                          f"Q{num(cx + 18)},{num(my + 30)} {num(cx)},{num(my + 30)} Q{num(cx - 18)},{num(my + 30)} {num(cx - 22)},{num(my + 2)} Z",
                          fill="#B8424A", stroke=True, sw=SW * 0.8))
            o.append(ellipse(cx, my + 22, 10, 6, fill="#F58A96"))
        elif expr == "angry":
            o.append(path(f"M{num(cx - 20)},{num(my + 18)} Q{num(cx)},{num(my + 2)} {num(cx + 20)},{num(my + 18)}", stroke=INK, sw=SW * 0.9))
            o.append(poly([(cx + 8, my + 10), (cx + 15, my + 13), (cx + 11, my + 22)], fill="#FFFFFF", stroke=True, sw=SW * 0.4))
        else:
            o.append(path(f"M{num(cx - 20)},{num(my + 4)} Q{num(cx - 10)},{num(my + 14)} {num(cx)},{num(my + 2)} "
                          f"Q{num(cx + 10)},{num(my + 14)} {num(cx + 20)},{num(my + 4)}", stroke=INK, sw=SW * 0.8))
            if "fang" in c["acc"]:
                o.append(poly([(cx + 6, my + 6), (cx + 14, my + 8), (cx + 10, my + 17)], fill="#FFFFFF", stroke=True, sw=SW * 0.4))
        # whiskers
        for side in (-1, 1):
            for k, dy in enumerate((-6, 6, 18)):
                x0 = cx + side * rx * 0.52
                o.append(path(f"M{num(x0)},{num(ny + dy)} Q{num(x0 + side * 40)},{num(ny + dy - 4 + k * 3)} "
                              f"{num(x0 + side * 84)},{num(ny + dy - 8 + k * 8)}", stroke=INK, sw=SW * 0.45, opacity=0.75))
    return o


def body_parts(s, c, Eb, expr):
    cx, cy, rx, ry = Eb
    o = []
    pat = c["pattern"]
    if "tabby" in pat:
        for a in (200, 215, 325, 340):
            o.append(path(wedge(Eb, a, 4, 0.3, 8 if a > 270 else -8), fill=c["stripe"]))
    if "classic" in pat:
        for a in (195, 212, 328, 345):
            o.append(path(wedge(Eb, a, 5, 0.34, 10 if a > 270 else -10), fill=c["stripe"]))
    if "calico" in pat:
        o.append(path(edge_patch(Eb, 300, 355, [(cx + rx * 0.75, cy + ry * 0.1), (cx + rx * 0.4, cy - ry * 0.2)]), fill="#F29A3A"))
        o.append(path(edge_patch(Eb, 175, 215, [(cx - rx * 0.55, cy - ry * 0.2), (cx - rx * 0.6, cy + ry * 0.25)]), fill="#3E3430"))
    if "tortie" in pat:
        o.append(path(edge_patch(Eb, 190, 240, [(cx - rx * 0.3, cy - ry * 0.6), (cx - rx * 0.55, cy)]), fill="#D9782E"))
        o.append(ellipse(cx + rx * 0.45, cy + ry * 0.1, 26, 18, fill="#E89A48"))
    if "points" in pat:
        pass
    if "ticked" in pat:
        for a in (205, 335):
            o.append(path(wedge(Eb, a, 3, 0.2), fill=c["stripe"], opacity=0.6))
    if "chest" in pat or "tuxedo" in pat or "calico" in pat or "eyepatch" in pat or "fluff" in pat:
        o.append(ellipse(cx, cy + ry * 0.1, rx * 0.5, ry * 0.72, fill=c["light"]))
    if "fluff" in pat:
        for k in range(5):
            x = cx - rx * 0.4 + k * rx * 0.2
            o.append(path(f"M{num(x - 10)},{num(cy - ry * 0.2)} q10,14 20,0", stroke=c["dk"], sw=SW * 0.6))
    o.append(path(edge_patch(Eb, 300, 60, [(cx + rx * 0.3, cy + ry * 0.6), (cx + rx * 0.55, cy - ry * 0.2)]),
                  fill=c["dk"], opacity=0.3))
    return o


def clothes(s, c, Eb):
    cx, cy, rx, ry = Eb
    o = []
    acc = c["acc"]
    if "labcoat" in acc:
        o.append(path(edge_patch(Eb, 100, 260, [(cx - 20, cy - ry * 0.9), (cx - 30, cy + ry * 0.3), (cx - 8, cy + ry * 0.98)]), fill="#FFFFFF"))
        o.append(path(edge_patch(Eb, 280, 80, [(cx + 8, cy + ry * 0.98), (cx + 30, cy + ry * 0.3), (cx + 20, cy - ry * 0.9)]), fill="#FFFFFF"))
        o.append(path(f"M{num(cx - 22)},{num(cy - ry * 0.88)} L{num(cx - 34)},{num(cy + ry * 0.2)} M{num(cx + 22)},{num(cy - ry * 0.88)} L{num(cx + 34)},{num(cy + ry * 0.2)}",
                      stroke="#B8C4CE", sw=SW * 0.8))
        o.append(rect(cx + rx * 0.42, cy + ry * 0.05, 44, 36, 6, fill="#EEF2F6", stroke="#8E9CA8", sw=3))
        o.append(rect(cx + rx * 0.42 + 8, cy + ry * 0.05 - 16, 6, 24, 3, fill="#3F86C4"))
        o.append(rect(cx + rx * 0.42 + 20, cy + ry * 0.05 - 12, 6, 20, 3, fill="#E8574A"))
    if "hoodie" in acc:
        o.append(path(edge_patch(Eb, 120, 420, [(cx + rx * 0.5, cy - ry * 0.2), (cx, cy - ry * 0.3), (cx - rx * 0.5, cy - ry * 0.2)]),
                      fill="#8C96A8"))
        o.append(path(edge_patch(Eb, 60, 120, [(cx - rx * 0.3, cy + ry * 0.5), (cx + rx * 0.3, cy + ry * 0.5)]), fill="#6E788A"))
        o.append(line(cx - 24, cy - ry * 0.3, cx - 28, cy + ry * 0.25, stroke="#FFFFFF", sw=5))
        o.append(line(cx + 24, cy - ry * 0.3, cx + 28, cy + ry * 0.25, stroke="#FFFFFF", sw=5))
        o.append(circle(cx - 28, cy + ry * 0.28, 6, fill="#FFFFFF", stroke=True, sw=2.5))
        o.append(circle(cx + 28, cy + ry * 0.28, 6, fill="#FFFFFF", stroke=True, sw=2.5))
    if "uniform" in acc:
        o.append(path(edge_patch(Eb, 100, 440, [(cx + 40, cy - ry * 0.85), (cx, cy + ry * 0.2), (cx - 40, cy - ry * 0.85)]),
                      fill="#2E3F6E"))
        o.append(poly([(cx - 38, cy - ry * 0.86), (cx, cy + ry * 0.18), (cx + 38, cy - ry * 0.86)], fill="#FFFFFF"))
        o.append(poly([(cx - 11, cy - ry * 0.62), (cx + 11, cy - ry * 0.62), (cx + 15, cy + ry * 0.05), (cx, cy + ry * 0.2),
                       (cx - 15, cy + ry * 0.05)], fill="#D8403A", stroke=True, sw=3))
        o.append(rect(cx + rx * 0.45, cy - ry * 0.1, 30, 8, 3, fill="#F3C64A"))
    if "police" in acc:
        o.append(path(edge_patch(Eb, 100, 440, [(cx + 30, cy - ry * 0.9), (cx, cy - ry * 0.55), (cx - 30, cy - ry * 0.9)]),
                      fill="#2D3A66"))
        o.append(poly([(cx - 28, cy - ry * 0.9), (cx, cy - ry * 0.55), (cx + 28, cy - ry * 0.9)], fill="#BFD3EA"))
        for k in range(3):
            o.append(circle(cx, cy - ry * 0.3 + k * 30, 5, fill="#F3C64A", stroke=True, sw=2))
        o.append(poly(star_points(cx - rx * 0.45, cy - ry * 0.2, 18, 9, 5), fill="#F3C64A", stroke=True, sw=3))
    if "vest" in acc:
        o.append(path(edge_patch(Eb, 110, 430, [(cx + 30, cy - ry * 0.9), (cx, cy + ry * 0.25), (cx - 30, cy - ry * 0.9)]),
                      fill="#6A3D7A"))
        o.append(poly([(cx - 28, cy - ry * 0.9), (cx, cy + ry * 0.2), (cx + 28, cy - ry * 0.9)], fill="#FFFFFF"))
        o.append(path(f"M{num(cx - 22)},{num(cy - ry * 0.6)} L{num(cx + 22)},{num(cy - ry * 0.45)} L{num(cx + 22)},{num(cy - ry * 0.7)} L{num(cx - 22)},{num(cy - ry * 0.55)} Z",
                      fill="#D8403A", stroke=True, sw=3))
        for k in range(2):
            o.append(circle(cx, cy + ry * (0.35 + k * 0.25), 6, fill="#F3C64A", stroke=True, sw=2))
        o.append(path(f"M{num(cx + rx * 0.35)},{num(cy)} q20,18 0,36", stroke="#F3C64A", sw=4))
    if "armband" in acc:
        o.append(path(edge_patch(Eb, 120, 420, [(cx + 34, cy - ry * 0.85), (cx, cy + ry * 0.1), (cx - 34, cy - ry * 0.85)]),
                      fill="#E07A2A"))
        o.append(poly([(cx - 32, cy - ry * 0.86), (cx, cy + ry * 0.08), (cx + 32, cy - ry * 0.86)], fill=c["light"]))
        o.append(circle(cx + rx * 0.45, cy - ry * 0.05, 20, fill="#FFE27A", stroke=True, sw=3))
        o.append(path(f"M{num(cx + rx * 0.45 - 10)},{num(cy - ry * 0.05)} q10,-10 20,0 q-10,10 -20,0", fill="#E8A33A"))
    return o


def neck_acc(s, c, Eh, Eb):
    cx, cy, rx, ry = Eh
    o = []
    acc = c["acc"]
    ny = cy + ry * 0.93
    if "bell" in acc:
        o.append(path(f"M{num(cx - 90)},{num(ny - 6)} Q{num(cx)},{num(ny + 22)} {num(cx + 90)},{num(ny - 6)}", stroke=INK, sw=SW * 3.2))
        o.append(path(f"M{num(cx - 90)},{num(ny - 6)} Q{num(cx)},{num(ny + 22)} {num(cx + 90)},{num(ny - 6)}", stroke="#E8574A", sw=SW * 2))
        o.append(circle(cx, ny + 24, 19, fill=s.lin([(0, "#FFE58A"), (1, "#E39B16")], 0, 0, 1, 1), stroke=True, sw=SW * 0.8))
        o.append(line(cx - 12, ny + 24, cx + 12, ny + 24, sw=SW * 0.5))
        o.append(circle(cx, ny + 32, 3.5, fill=INK))
    if "pearls" in acc:
        for k in range(-5, 6):
            x = cx + k * 16
            y = ny + 4 + (25 - k * k) * 0.55
            o.append(circle(x, y, 7, fill="#FFF8F4", stroke=True, sw=2.5))
    if "towel" in acc:
        o.append(path(f"M{num(cx - 120)},{num(ny - 20)} Q{num(cx)},{num(ny + 40)} {num(cx + 120)},{num(ny - 20)} "
                      f"L{num(cx + 110)},{num(ny + 70)} Q{num(cx + 96)},{num(ny + 76)} {num(cx + 84)},{num(ny + 62)} "
                      f"L{num(cx + 70)},{num(ny + 14)} Q{num(cx)},{num(ny + 44)} {num(cx - 70)},{num(ny + 14)} "
                      f"L{num(cx - 84)},{num(ny + 62)} Q{num(cx - 96)},{num(ny + 76)} {num(cx - 110)},{num(ny + 70)} Z",
                      fill="#FFFFFF", stroke=True, sw=SW))
        o.append(path(f"M{num(cx - 100)},{num(ny + 50)} l22,-4 M{num(cx + 78)},{num(ny + 46)} l22,4", stroke="#6DB6EA", sw=5))
    if "scarf" in acc:
        # wraps neck and covers the mouth: this cat never talks much
        sy = cy + ry * 0.42
        o.append(path(f"M{num(cx - rx * 0.78)},{num(sy - 10)} Q{num(cx)},{num(sy - 40)} {num(cx + rx * 0.78)},{num(sy - 10)} "
                      f"L{num(cx + rx * 0.72)},{num(sy + 60)} Q{num(cx)},{num(sy + 92)} {num(cx - rx * 0.72)},{num(sy + 60)} Z",
                      fill=s.lin([(0, "#6FA7D8"), (1, "#3F6FA8")]), stroke=True, sw=SW))
        for k in range(4):
            x = cx - rx * 0.5 + k * rx * 0.33
            o.append(line(x, sy - 14 + abs(k - 1.5) * 4, x + 6, sy + 62 - abs(k - 1.5) * 6, stroke="#FFFFFF", sw=6, opacity=0.55))
        o.append(path(f"M{num(cx + rx * 0.4)},{num(sy + 60)} L{num(cx + rx * 0.55)},{num(sy + 150)} L{num(cx + rx * 0.2)},{num(sy + 150)} "
                      f"L{num(cx + rx * 0.15)},{num(sy + 70)} Z", fill="#4F84BE", stroke=True, sw=SW))
    if "bowtie" in acc:
        bx, by = cx, ny + 10
        o.append(path(f"M{num(bx)},{num(by)} L{num(bx - 38)},{num(by - 22)} Q{num(bx - 46)},{num(by)} {num(bx - 38)},{num(by + 22)} Z "
                      f"M{num(bx)},{num(by)} L{num(bx + 38)},{num(by - 22)} Q{num(bx + 46)},{num(by)} {num(bx + 38)},{num(by + 22)} Z",
                      fill="#9A6BD1", stroke=True, sw=SW * 0.8))
        o.append(circle(bx, by, 10, fill="#C7A2F0", stroke=True, sw=SW * 0.7))
    return o


def head_acc(s, c, Eh, expr):
    cx, cy, rx, ry = Eh
    o = []
    acc = c["acc"]
    if "ribbon" in acc:
        bx, by = cx - rx * 0.62, cy - ry * 0.82
        o.append(path(f"M{num(bx)},{num(by)} L{num(bx - 44)},{num(by - 30)} Q{num(bx - 56)},{num(by + 2)} {num(bx - 40)},{num(by + 30)} Z "
                      f"M{num(bx)},{num(by)} L{num(bx + 44)},{num(by - 30)} Q{num(bx + 56)},{num(by + 2)} {num(bx + 40)},{num(by + 30)} Z",
                      fill="#FF8FB1", stroke=True, sw=SW * 0.9, transform=f"rotate(-18 {num(bx)} {num(by)})"))
        o.append(circle(bx, by, 12, fill="#FFB8CE", stroke=True, sw=SW * 0.8))
    if "flower" in acc:
        fx, fy = cx + rx * 0.6, cy - ry * 0.72
        for k in range(5):
            a = math.radians(k * 72 - 90)
            o.append(ellipse(fx + 18 * math.cos(a), fy + 18 * math.sin(a), 15, 15, fill="#FF9FB8", stroke=True, sw=SW * 0.6))
        o.append(circle(fx, fy, 11, fill="#FFD23C", stroke=True, sw=SW * 0.6))
        o.append(ellipse(fx - 36, fy + 18, 16, 8, fill="#7DC46A", stroke=True, sw=SW * 0.5, transform=f"rotate(30 {num(fx - 36)} {num(fy + 18)})"))
    if "headband" in acc:
        y = cy - ry * 0.62
        Eh2 = Eh
        o.append(path(edge_patch(Eh2, 205, 335, [(cx + rx * 0.8, y + 16), (cx, y + 30), (cx - rx * 0.8, y + 16)]), fill="#E8403A"))
        o.append(path(f"M{num(cx - rx * 0.86)},{num(y - 10)} Q{num(cx)},{num(y - 30)} {num(cx + rx * 0.86)},{num(y - 10)}", stroke="#FFFFFF", sw=6, opacity=0.7))
        o.append(path(f"M{num(cx + rx * 0.86)},{num(y + 4)} q34,-6 50,24 M{num(cx + rx * 0.86)},{num(y + 10)} q26,10 30,40",
                      stroke="#E8403A", sw=14))
    if "headset" in acc:
        o.append(path(f"M{num(cx - rx * 0.95)},{num(cy + 10)} Q{num(cx - rx * 0.95)},{num(cy - ry * 1.25)} {num(cx)},{num(cy - ry * 1.12)} "
                      f"Q{num(cx + rx * 0.95)},{num(cy - ry * 1.25)} {num(cx + rx * 0.95)},{num(cy + 10)}", stroke=INK, sw=SW * 3.4))
        o.append(path(f"M{num(cx - rx * 0.95)},{num(cy + 10)} Q{num(cx - rx * 0.95)},{num(cy - ry * 1.25)} {num(cx)},{num(cy - ry * 1.12)} "
                      f"Q{num(cx + rx * 0.95)},{num(cy - ry * 1.25)} {num(cx + rx * 0.95)},{num(cy + 10)}", stroke="#F77FA0", sw=SW * 2))
        for side in (-1, 1):
            o.append(rect(cx + side * rx * 0.98 - 24, cy - 24, 48, 66, 20, fill="#F77FA0", stroke=True, sw=SW))
        o.append(path(f"M{num(cx + rx * 0.98)},{num(cy + 36)} Q{num(cx + rx * 0.7)},{num(cy + ry * 0.75)} {num(cx + rx * 0.38)},{num(cy + ry * 0.62)}",
                      stroke=INK, sw=SW * 1.3))
        o.append(circle(cx + rx * 0.36, cy + ry * 0.62, 11, fill="#3A2A22", stroke=True, sw=3))
    if "star" in acc:
        sx, sy = cx + rx * 0.55, cy - ry * 0.74
        o.append(poly(star_points(sx, sy, 30, 13, 5, -80), fill="#FFD23C", stroke=True, sw=SW * 0.8))
        o.append(circle(sx - 6, sy - 6, 4, fill="#FFFFFF", opacity=0.8))
    if "glasses" in acc:
        ey = cy + ry * 0.08
        for side in (-1, 1):
            o.append(circle(cx + side * rx * 0.42, ey, 40, fill="#FFFFFF", opacity=0.12))
            o.append(circle(cx + side * rx * 0.42, ey, 40, stroke="#3A2A22", sw=SW * 1.1))
        o.append(path(f"M{num(cx - rx * 0.42 + 40)},{num(ey - 4)} Q{num(cx)},{num(ey - 18)} {num(cx + rx * 0.42 - 40)},{num(ey - 4)}",
                      stroke="#3A2A22", sw=SW))
        o.append(line(cx - rx * 0.42 - 30, ey - 22, cx - rx * 0.42 - 14, ey - 30, stroke="#FFFFFF", sw=5, opacity=0.8))
    if "pencil" in acc:
        px, py = cx + rx * 0.78, cy - ry * 0.55
        o.append(g([rect(-8, -50, 16, 90, 4, fill="#FFD23C", stroke=True, sw=4), poly([(-8, 40), (8, 40), (0, 58)], fill="#F3D29A", stroke=True, sw=4),
                    rect(-8, -58, 16, 14, 4, fill="#F7A1A8", stroke=True, sw=4)], transform=f"translate({num(px)},{num(py)}) rotate(35)"))
    if "police" in acc:
        top = cy - ry * 0.98
        o.append(path(f"M{num(cx - rx * 0.72)},{num(top + 34)} Q{num(cx - rx * 0.8)},{num(top - 40)} {num(cx)},{num(top - 58)} "
                      f"Q{num(cx + rx * 0.8)},{num(top - 40)} {num(cx + rx * 0.72)},{num(top + 34)} Z", fill="#2D3A66", stroke=True, sw=SW))
        o.append(path(f"M{num(cx - rx * 0.78)},{num(top + 30)} Q{num(cx)},{num(top + 62)} {num(cx + rx * 0.78)},{num(top + 30)} "
                      f"L{num(cx + rx * 0.7)},{num(top + 44)} Q{num(cx)},{num(top + 80)} {num(cx - rx * 0.7)},{num(top + 44)} Z",
                      fill="#1E2848", stroke=True, sw=SW))
        o.append(rect(cx - rx * 0.7, top + 8, rx * 1.4, 18, 6, fill="#F3C64A", opacity=0.9))
        o.append(poly(star_points(cx, top - 16, 22, 10, 5), fill="#F3C64A", stroke=True, sw=4))
    if "monocle" in acc:
        ex, ey = cx + rx * 0.42, cy + ry * 0.08
        o.append(circle(ex, ey, 38, fill="#FFFFFF", opacity=0.15))
        o.append(circle(ex, ey, 38, stroke="#E39B16", sw=SW * 1.2))
        o.append(path(f"M{num(ex + 30)},{num(ey + 24)} Q{num(ex + 60)},{num(ey + 90)} {num(ex + 20)},{num(ey + 150)}", stroke="#E39B16", sw=3))
        o.append(path(f"M{num(cx - rx * 0.6)},{num(cy + ry * 0.55)} Q{num(cx - 30)},{num(cy + ry * 0.48)} {num(cx - 12)},{num(cy + ry * 0.5)} "
                      f"M{num(cx + 12)},{num(cy + ry * 0.5)} Q{num(cx + 30)},{num(cy + ry * 0.48)} {num(cx + rx * 0.6)},{num(cy + ry * 0.55)}",
                      stroke="#FFFFFF", sw=12))
    if "cap_asso" in acc:
        top = cy - ry * 0.95
        o.append(path(f"M{num(cx - rx * 0.62)},{num(top + 30)} Q{num(cx - rx * 0.6)},{num(top - 44)} {num(cx)},{num(top - 48)} "
                      f"Q{num(cx + rx * 0.6)},{num(top - 44)} {num(cx + rx * 0.62)},{num(top + 30)} Z", fill="#E07A2A", stroke=True, sw=SW))
        o.append(path(f"M{num(cx - rx * 0.66)},{num(top + 28)} Q{num(cx - rx * 0.1)},{num(top + 40)} {num(cx - rx * 0.95)},{num(top + 52)} "
                      f"Q{num(cx - rx * 0.8)},{num(top + 30)} {num(cx - rx * 0.66)},{num(top + 28)} Z", fill="#B85A18", stroke=True, sw=SW))
        o.append(circle(cx, top - 6, 20, fill="#FFE27A", stroke=True, sw=4))
    return o


def tail(s, c, Eb, pose):
    cx, cy, rx, ry = Eb
    kind = c["tail"]
    width = {"curl": 34, "long": 30, "short": 40, "thick": 50, "plume": 56}[kind]
    bx, by = cx + rx * 0.78, cy + ry * 0.5
    if kind == "short":
        d = f"M{num(bx - 10)},{num(by)} Q{num(bx + 40)},{num(by - 8)} {num(bx + 52)},{num(by - 40)}"
        if pose:
            d = f"M{num(bx - 10)},{num(by)} Q{num(bx + 46)},{num(by + 4)} {num(bx + 60)},{num(by - 22)}"
    else:
        reach = {"curl": 1.0, "long": 1.12, "thick": 0.95, "plume": 1.0}[kind]
        if not pose:
            d = (f"M{num(bx - 20)},{num(by + 10)} C{num(bx + 90 * reach)},{num(by + 10)} {num(bx + 110 * reach)},{num(by - 120 * reach)} "
                 f"{num(bx + 60 * reach)},{num(by - 190 * reach)}")
            if kind == "curl":
                d += f" Q{num(bx + 30)},{num(by - 226)} {num(bx + 10)},{num(by - 196)}"
        else:
            # the swung tail must stay inside the 520 px frame
            d = (f"M{num(bx - 20)},{num(by + 10)} C{num(bx + 70 * reach)},{num(by + 20)} {num(bx + 112 * reach)},{num(by - 60 * reach)} "
                 f"{num(bx + 96 * reach)},{num(by - 160 * reach)}")
            if kind == "curl":
                d += f" Q{num(bx + 90)},{num(by - 210)} {num(bx + 62)},{num(by - 198)}"
    col = c["fur"]
    if "points" in c["pattern"]:
        col = c["point"]
    if "tuxedo" in c["pattern"] or "tortie" in c["pattern"]:
        col = c["fur"]
    o = [path(d, stroke=INK, sw=width + SW * 2), path(d, stroke=col, sw=width)]
    if c.get("stripe") and kind != "short" and ("tabby" in c["pattern"] or "classic" in c["pattern"]):
        o.append(path(d, stroke=c["stripe"], sw=width, stroke_dasharray="16 26", opacity=0.9))
    if "calico" in c["pattern"]:
        o.append(path(d, stroke="#3E3430", sw=width, stroke_dasharray="0 120 60 400"))
    if kind == "plume":
        o.append(path(d, stroke="#FFFFFF", sw=width * 0.35, opacity=0.35, transform="translate(-6,-4)"))
    return o


def draw_cat(s, c, expr="idle", scale=1.0, dx=0.0, dy=0.0, shadow=True):
    """Returns the elements of cat c with expression idle / idle2 / happy / angry."""
    c = dict(c)
    hrx, hry = c["head"]
    brx, bry = c["body"]
    tall = c.get("tall", False)
    hcy = 232 if not tall else 246
    Eh = (260.0, float(hcy), float(hrx), float(hry))
    Eb = (260.0, float(H - 12 - bry), float(brx), float(bry))
    c["_lid"] = mix(c["fur"], c["dk"], 0.42) if "points" not in c["pattern"] else "#A88466"
    lum = sum(int(c["fur"][i:i + 2], 16) for i in (1, 3, 5)) / (3 * 255)
    c["_ink"] = "#F3E2CF" if lum < 0.35 else INK   # closed-eye lines must show on dark coats
    pose = expr == "idle2"
    o = []
    if shadow:
        o.append(ground_shadow(260, H - 14, brx * 1.25, 16))
    o += tail(s, c, Eb, pose)
    fur = s.lin([(0, c["fur"]), (1, c["dk"])], 0.2, 0, 0.8, 1)
    # body
    o.append(ellipse(*Eb, fill=fur))
    o += body_parts(s, c, Eb, expr)
    o += clothes(s, c, Eb)
    o.append(ellipse(*Eb, stroke=True, sw=SW))
    # front paws
    pc = c["light"] if ("chest" in c["pattern"] or "tuxedo" in c["pattern"] or "muzzle" in c["pattern"]) else c["fur"]
    if "points" in c["pattern"]:
        pc = c["point"]
    pw = 44 if c["key"] != "05_genga" else 58
    for side in (-1, 1):
        px = 260 + side * brx * 0.42
        o.append(ellipse(px, H - 30, pw, 26, fill=pc, stroke=True, sw=SW))
        o.append(path(f"M{num(px - 12)},{num(H - 38)} l0,14 M{num(px + 12)},{num(H - 38)} l0,14", stroke=INK, sw=SW * 0.6))
    # head group (tilts for the second idle frame)
    hg = []
    e_back, e_front = ears(s, c, Eh, expr)
    if "fluff" in c["pattern"] or c["key"] in ("09_mute", "05_genga"):
        # cheek ruff behind the head
        cx, cy, rx, ry = Eh
        pts = []
        n = 16
        for i in range(n):
            a = math.radians(10 + i * (160 / (n - 1)))
            r = 1.0 if i % 2 == 0 else 1.1
            pts.append((cx + rx * 1.06 * r * math.cos(a), cy + ry * 0.9 * r * math.sin(a) + 10))
        d = f"M{num(cx + rx)},{num(cy)} " + " ".join(f"L{num(x)},{num(y)}" for x, y in pts) + f" L{num(cx - rx)},{num(cy)} Z"
        hg.append(path(d, fill=c["fur"] if c["key"] != "09_mute" else c["light"], stroke=True, sw=SW))
    hg += e_back
    hg.append(ellipse(*Eh, fill=fur))
    hg += head_pattern(s, c, Eh)
    hg.append(ellipse(*Eh, stroke=True, sw=SW))
    hg += e_front
    hg += face(s, c, Eh, expr)
    hg += head_acc(s, c, Eh, expr)
    neck = neck_acc(s, c, Eh, Eb)
    o += neck if "scarf" not in c["acc"] else []
    tilt = -3 if pose else (3 if expr == "happy" else 0)
    o.append(g(hg, transform=f"rotate({tilt} 260 {int(Eb[1])})" if tilt else None))
    if "scarf" in c["acc"]:
        o.append(g(neck, transform=f"rotate({tilt} 260 {int(Eb[1])})" if tilt else None))
    cx, cy, rx, ry = Eh
    if expr == "happy":
        for (x, y, r) in ((cx - rx - 10, cy - ry * 0.5, 20), (cx + rx + 14, cy - ry * 0.2, 16), (cx + rx - 6, cy - ry - 20, 12)):
            o.append(poly(star_points(x, y, r, r * 0.4, 4), fill="#FFE27A", stroke=True, sw=3))
        hx, hy = cx - rx * 0.85, cy - ry * 1.05
        o.append(path(f"M{num(hx)},{num(hy + 12)} C{num(hx - 30)},{num(hy - 10)} {num(hx - 10)},{num(hy - 34)} {num(hx)},{num(hy - 14)} "
                      f"C{num(hx + 10)},{num(hy - 34)} {num(hx + 30)},{num(hy - 10)} {num(hx)},{num(hy + 12)} Z", fill="#FF6F86", stroke=True, sw=3.5))
    if expr == "angry":
        ax, ay = cx + rx * 0.78, cy - ry * 0.78
        for k in range(4):
            o.append(g([path("M6,-22 Q8,-8 22,-6", stroke="#E8403A", sw=9)],
                       transform=f"translate({num(ax)},{num(ay)}) rotate({k * 90})"))
        # puff lines at the cheeks
        for side in (-1, 1):
            x = cx + side * (rx + 14)
            o.append(path(f"M{num(x)},{num(cy + 10)} l{num(side * 16)},-6 M{num(x)},{num(cy + 34)} l{num(side * 18)},4",
                          stroke=INK, sw=SW * 0.7))
    if scale != 1.0 or dx or dy:
        return [g(o, transform=f"translate({num(dx)},{num(dy)}) scale({num(scale)})")]
    return o


# ------------------------------------------------------------------ memento cards

def card_scene(s, c, idx, w, h):
    """A small dated scene for the memento card: what this cat does on its diary day."""
    o = []
    key = c["key"]
    sky = {
        0: ("#FFF1D6", "#F6D7A6"), 1: ("#FFE3EC", "#F8C2D4"), 2: ("#2E3A66", "#4C4A7E"), 3: ("#E4F1F4", "#BFD9DF"),
        4: ("#FBE6F0", "#E8C3D8"), 5: ("#FFE8D0", "#F5C49A"), 6: ("#FFF0C8", "#F8D27A"), 7: ("#2D3A66", "#5A4A7E"),
        8: ("#2A2440", "#4A3C6E"), 9: ("#EEE6F6", "#D3C6E6"), 10: ("#EAF6E0", "#C8E4B0"), 11: ("#33406E", "#6A5A8A"),
    }[idx]
    o.append(rect(0, 0, w, h, style.RADIUS_SMALL, fill=s.lin([(0, sky[0]), (1, sky[1])])))
    floor = h * 0.72
    o.append(rect(0, floor, w, h - floor, 0, fill="#000000", opacity=0.08))
    if idx in (2, 7, 8, 11):
        o.append(circle(w * 0.8, h * 0.14, 26, fill="#FFF2B0"))
        o.append(circle(w * 0.8 + 10, h * 0.14 - 6, 22, fill=sky[0]))
        for (x, y) in ((0.15, 0.1), (0.4, 0.2), (0.6, 0.08), (0.3, 0.32)):
            o.append(poly(star_points(w * x, h * y, 7, 3, 4), fill="#FFF2B0"))
    props = []
    if idx == 0:   # study desk, books, lamp
        props += [rect(20, floor - 10, w - 40, 20, 6, fill="#B27A45", stroke=True, sw=4),
                  rect(34, floor - 60, 60, 18, 4, fill="#6DB6EA", stroke=True, sw=3), rect(40, floor - 80, 54, 18, 4, fill="#E8574A", stroke=True, sw=3),
                  rect(30, floor - 42, 70, 32, 4, fill="#FFFAEE", stroke=True, sw=3)]
    elif idx == 1:  # sweets
        for k, col in enumerate(("#F77FA0", "#FFD23C", "#8EE0C8")):
            x = 40 + k * 44
            props += [circle(x, floor - 16, 18, fill=col, stroke=True, sw=3), rect(x - 3, floor - 4, 6, 30, 3, fill="#FFFFFF", stroke=True, sw=2)]
    elif idx == 2:  # chestnuts at night
        for k in range(3):
            x = 40 + k * 40
            props.append(path(f"M{x - 16},{floor} Q{x - 18},{floor - 26} {x},{floor - 34} Q{x + 18},{floor - 26} {x + 16},{floor} Z",
                              fill="#8B5A2B", stroke=True, sw=3))
    elif idx == 3:  # lab flasks
        for k, col in enumerate(("#8EE0C8", "#F77FA0", "#FFD23C")):
            x = 40 + k * 48
            props.append(path(f"M{x - 8},{floor - 60} L{x - 8},{floor - 36} L{x - 22},{floor} L{x + 22},{floor} L{x + 8},{floor - 36} L{x + 8},{floor - 60} Z",
                              fill=col, stroke=True, sw=3))
    elif idx == 4:  # dressing-room mirror with bulbs
        props.append(rect(w * 0.08, h * 0.08, w * 0.84, h * 0.5, 12, fill="#DDEBF4", stroke=True, sw=4))
        for k in range(6):
            props.append(circle(w * 0.12 + k * w * 0.152, h * 0.08, 8, fill="#FFE27A", stroke=True, sw=2))
    elif idx == 5:  # dumbbell
        props += [rect(30, floor - 20, 110, 14, 7, fill="#7C716A", stroke=True, sw=3), rect(24, floor - 40, 22, 54, 6, fill="#3A2A22"),
                  rect(124, floor - 40, 22, 54, 6, fill="#3A2A22")]
    elif idx == 6:  # a pile of pastries and a camera
        for k in range(4):
            props.append(ellipse(50 + k * 30, floor - 10 - (k % 2) * 14, 22, 14, fill="#F0B45A", stroke=True, sw=3))
        props += [rect(w - 90, h * 0.16, 60, 40, 8, fill="#3A2A22"), circle(w - 60, h * 0.16 + 20, 12, fill="#6DB6EA", stroke="#FFFFFF", sw=3),
                  circle(w - 40, h * 0.16 + 8, 5, fill="#E8403A")]
    elif idx == 7:  # school bag and street lamp
        props += [rect(w - 56, h * 0.1, 10, floor - h * 0.1, 4, fill="#5A4A7E"), circle(w - 51, h * 0.1, 18, fill="#FFE27A", opacity=0.9),
                  rect(30, floor - 50, 70, 56, 12, fill="#2E3F6E", stroke=True, sw=3)]
    elif idx == 8:  # TV spotlight and camera
        props += [path(f"M{w * 0.5},0 L{w * 0.15},{floor} L{w * 0.85},{floor} Z", fill="#FFF6C8", opacity=0.25),
                  rect(20, h * 0.2, 70, 48, 10, fill="#3A2A22"), circle(55, h * 0.2 + 24, 14, fill="#9A6BD1", stroke="#FFFFFF", sw=3)]
    elif idx == 9:  # wig stand and comb
        props += [ellipse(w - 70, floor - 70, 34, 40, fill="#F6E2C8", stroke=True, sw=3),
                  path(f"M{w - 106},{floor - 70} Q{w - 70},{floor - 150} {w - 34},{floor - 70} Q{w - 20},{floor - 30} {w - 40},{floor - 20} "
                       f"Q{w - 70},{floor - 90} {w - 100},{floor - 20} Q{w - 120},{floor - 30} {w - 106},{floor - 70} Z", fill="#B27A45", stroke=True, sw=3),
                  rect(w - 76, floor - 30, 12, 30, 4, fill="#7C716A")]
    elif idx == 10:  # magnifier and notes
        props += [rect(24, floor - 40, 70, 50, 6, fill="#FFFAEE", stroke=True, sw=3), line(34, floor - 26, 84, floor - 26, stroke="#B9AFA6", sw=3),
                  line(34, floor - 12, 74, floor - 12, stroke="#B9AFA6", sw=3),
                  circle(w - 60, floor - 40, 24, fill="#DDEBF4", stroke=True, sw=5), line(w - 44, floor - 22, w - 24, floor, sw=8)]
    elif idx == 11:  # patrol lamp and a paper bag of pastries
        props += [rect(30, floor - 60, 60, 66, 8, fill="#E8C58E", stroke=True, sw=3),
                  ellipse(60, floor - 66, 22, 12, fill="#F0B45A", stroke=True, sw=3),
                  rect(w - 60, h * 0.12, 10, floor - h * 0.12, 4, fill="#3A3A5A"), circle(w - 55, h * 0.12, 16, fill="#6DB6EA", opacity=0.9)]
    o += props
    o += draw_cat(s, c, "happy", scale=0.52, dx=w / 2 - 260 * 0.52, dy=h - 560 * 0.52 - 8, shadow=True)
    o.append(rect(0, 0, w, h, style.RADIUS_SMALL, stroke=True, sw=style.OUTLINE))
    return o


def gen():
    for idx, c in enumerate(CATS):
        base = f"Guest/{c['key']}"
        for expr, desc in (("idle", "idle pose (guestIdle_spriteArr); also dresses the box-opening show's guest"),
                           ("idle2", "second idle frame: blink, head tilt, tail swing (idle animation)"),
                           ("happy", "happy, served in time (guestHappy sprite)"),
                           ("angry", "angry, served late or gave up (guestAngry sprite)")):
            s = Svg(W, H)
            s.add(draw_cat(s, c, expr))
            save(f"{base}/{expr}.svg", s, f"{c['ko']} ({c['key'][3:]}) {desc}. {c['what']}.")
        s = Svg(260, 280)
        s.add(draw_cat(s, c, "idle", scale=0.5))
        save(f"{base}/dic.svg", s, f"{c['ko']} encyclopedia picture (entry 'GuestSprite'; tinted black while unknown; "
                                   f"the profile shows it at 1.2x).")
        s = Svg(300, 400)
        s.add(card_scene(s, c, idx, 300, 400))
        save(f"{base}/card.svg", s, f"{c['ko']} memento card picture ('Pic'): the scene of its diary line.")
    for c, rel, what in ((BANKER, "Bank/banker.svg", "the banker cat behind the counter (marLeeObj)"),
                         (ASSO_CAT, "Asso/Cat.svg", "the association's guide cat on page 2 (child 'Cat'); also the tutorial guide")):
        s = Svg(W, H)
        s.add(draw_cat(s, c, "idle"))
        save(rel, s, what[0].upper() + what[1:] + ".")
