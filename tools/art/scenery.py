"""Backdrops and big set pieces: sky, street and stall, pans and grill, title,
association book, bank, shop, lottery, tutorial overlays and the gold graph."""
import math
import random

import cats
import icons
import pastries
import style
from out import save
from style import PAL
from svg import (Svg, blob, circle, ellipse, g, gloss, ground_shadow, line, num, panel, path, poly,
                 rect, shadow_of, star_points)

INK = style.OUTLINE_COLOR
SW = style.OUTLINE


# ------------------------------------------------------------------ sky (SkyObjArr)

def cloud(x, y, k, fill, stroke=True):
    parts = [(0, 0, 60), (55, -20, 70), (120, 0, 55), (60, 20, 60)]
    o = [g([circle(x + dx * k, y + dy * k, r * k, fill=style.SHADOW_COLOR) for dx, dy, r in parts],
           transform="translate(5,8)", opacity=0.12)]
    o += [circle(x + dx * k, y + dy * k, r * k, fill=fill, stroke=True if stroke else None, sw=SW) for dx, dy, r in parts]
    o += [circle(x + dx * k, y + dy * k, r * k - 2, fill=fill) for dx, dy, r in parts]
    o.append(ellipse(x + 40 * k, y - 30 * k, 30 * k, 12 * k, fill="#FFFFFF", opacity=0.5))
    return o


def skyline(s, night, h, seed, near):
    rnd = random.Random(seed)
    o = []
    x = -20
    cols_day = ["#F6C999", "#EFB38A", "#F3D7B0", "#E8A97E"] if near else ["#C9D8E8", "#B8CCE0", "#D6E2EE"]
    cols_night = ["#4A3C6E", "#3E3460", "#55477A"] if near else ["#2C3358", "#333B66", "#283050"]
    while x < 1100:
        w = rnd.randint(120, 200) if near else rnd.randint(80, 150)
        bh = rnd.randint(int(h * 0.45), int(h * 0.9)) if near else rnd.randint(int(h * 0.35), int(h * 0.95))
        col = rnd.choice(cols_night if night else cols_day)
        y = h - bh
        o.append(rect(x, y, w, bh + 20, 10, fill=col, stroke=True, sw=SW))
        if near:
            # shop awning and a door on the near buildings
            aw = rnd.choice(["#E8574A", "#6DB6EA", "#7DC46A", "#F59A3C"])
            for i in range(int(w // 30)):
                o.append(path(f"M{x + i * 30},{y + 40} l30,0 l0,22 q-15,14 -30,0 Z", fill=aw if i % 2 == 0 else "#FFFFFF", stroke=True, sw=3))
            o.append(rect(x + w / 2 - 22, h - 70, 44, 70, 6, fill="#8B5A2B" if not night else "#3A2A22", stroke=True, sw=3))
        for wy in range(int(y + (90 if near else 24)), h - (80 if near else 20), 46):
            for wx in range(int(x + 18), int(x + w - 30), 38):
                lit = night and rnd.random() < 0.65
                o.append(rect(wx, wy, 22, 26, 4, fill="#FFE27A" if lit else ("#FFFFFF" if not night else "#1E2440"),
                              opacity=0.9 if lit or not night else 0.7))
        x += w - 6
    return o


def gen_sky():
    for night in (False, True):
        s = Svg(1080, 700)
        if night:
            s.add(rect(0, 0, 1080, 700, 0, fill=s.lin([(0, "#1E2450"), (0.6, "#3E3A78"), (1, "#7A5A9A")])))
            rnd = random.Random(5)
            for _ in range(40):
                x, y = rnd.uniform(0, 1080), rnd.uniform(0, 420)
                s.add(poly(star_points(x, y, rnd.uniform(4, 9), 2, 4), fill="#FFF6C8", opacity=rnd.uniform(0.5, 1)))
            s.add(circle(820, 150, 74, fill=s.rad([(0, "#FFFBE0"), (1, "#FFE9A0")]), stroke=True, sw=SW))
            s.add(circle(790, 130, 14, fill="#F3D98A", opacity=0.7), circle(850, 180, 10, fill="#F3D98A", opacity=0.7))
            s.add(circle(820, 150, 150, fill=s.rad([(0, "#FFF6C8", 0.35), (1, "#FFF6C8", 0)])))
        else:
            s.add(rect(0, 0, 1080, 700, 0, fill=s.lin([(0, "#7CC6F2"), (0.7, "#BFE6FA"), (1, "#FFF1D6")])))
        save(f"Sky/sky_{'night' if night else 'day'}.svg", s,
             f"Sky backdrop, {'night (moon and stars; crossfaded in at half time)' if night else 'day'}: "
             f"SkyObjArr[0], {'nightSpriteArr[0]' if night else 'noonSpriteArr[0]'}.")
    s = Svg(260, 260)
    s.add(circle(130, 130, 128, fill=s.rad([(0, "#FFF6B0", 0.8), (1, "#FFE27A", 0)])))
    for i in range(12):
        a = math.radians(i * 30)
        s.add(line(130 + 76 * math.cos(a), 130 + 76 * math.sin(a), 130 + 100 * math.cos(a), 130 + 100 * math.sin(a), stroke="#FFB020", sw=10))
    s.add(circle(130, 130, 62, fill=s.lin([(0, "#FFE58A"), (1, "#F5A623")]), stroke=True, sw=SW))
    s.add(path("M104,138 q10,10 20,0 M136,138 q10,10 20,0", stroke=INK, sw=5), ellipse(100, 152, 10, 6, fill=PAL["blush"], opacity=0.6),
          ellipse(160, 152, 10, 6, fill=PAL["blush"], opacity=0.6), gloss(106, 104, 16, 8, -35, 0.6))
    save("Sky/sun_day.svg", s, "Smiling sun, day only (SkyObjArr[1], noonSpriteArr[1]); hidden at half time.")
    for night in (False, True):
        s = Svg(1080, 300)
        fill = "#FFFFFF" if not night else "#5C5890"
        for (x, y, k) in ((60, 110, 0.9), (430, 70, 0.7), (760, 140, 1.0)):
            s.add(cloud(x, y, k, fill))
        save(f"Sky/clouds_{'night' if night else 'day'}.svg", s,
             f"Drifting clouds, {'night' if night else 'day'}: SkyObjArr[2] ({'nightSpriteArr[1]' if night else 'noonSpriteArr[2]'}).")
        s = Svg(1080, 380)
        s.add(skyline(s, night, 380, 11, False))
        save(f"Sky/city_{'night' if night else 'day'}.svg", s,
             f"Far city skyline, {'night with lit windows' if night else 'day'}: SkyObjArr[3] ({'nightSpriteArr[2]' if night else 'noonSpriteArr[3]'}).")
        s = Svg(1080, 440)
        s.add(skyline(s, night, 440, 23, True))
        if night:
            for x in (140, 540, 940):
                s.add(circle(x, 300, 60, fill=s.rad([(0, "#FFE27A", 0.6), (1, "#FFE27A", 0)])))
        save(f"Sky/shops_{'night' if night else 'day'}.svg", s,
             f"Near shop row across the street, {'night with glowing lamps' if night else 'day'}: SkyObjArr[4] "
             f"({'nightSpriteArr[3]' if night else 'noonSpriteArr[4]'}).")


# ------------------------------------------------------------------ main screen set

def gen_main():
    s = Svg(1080, 340)
    s.add(rect(0, 0, 1080, 340, 0, fill=s.lin([(0, "#D9C2A0"), (1, "#B89A74")])))
    for y, h in ((0, 40), (40, 10)):
        s.add(rect(0, y, 1080, h, 0, fill="#C7AE8A" if y == 0 else "#8E765A"))
    for i in range(9):
        s.add(rect(i * 130 - 20, 70 + (i % 2) * 8, 110, 60, 8, fill="#FFFFFF", opacity=0.12))
        s.add(rect(i * 130 + 40, 170 + (i % 2) * 10, 110, 60, 8, fill="#FFFFFF", opacity=0.1))
    s.add(rect(0, 0, 1080, 340, 0, fill="#000000", opacity=0.0))
    save("Main/street.svg", s, "Street pavement in front of the stall (under the guest; below the shop row).")
    s = Svg(1080, 260)
    stripes = []
    for i in range(12):
        x = i * 90
        stripes.append(path(f"M{x},0 L{x + 90},0 L{x + 90},170 Q{x + 45},220 {x},170 Z", fill="#E8574A" if i % 2 == 0 else "#FFF4DC",
                            stroke=True, sw=SW))
    s.add(g(stripes))
    s.add(rect(0, 0, 1080, 40, 0, fill="#B8392F", stroke=True, sw=SW))
    s.add(rect(0, 44, 1080, 12, 0, fill="#FFFFFF", opacity=0.25))
    for x in (180, 540, 900):
        s.add(line(x, 170, x, 214, stroke=INK, sw=4), circle(x, 228, 22, fill=s.rad([(0, "#FFF6B0"), (1, "#FFB020")]), stroke=True, sw=4))
    save("Main/stall_roof.svg", s, "The stall's striped awning with hanging lamps, across the top of the street view.")
    s = Svg(1080, 220)
    s.add(rect(0, 24, 1080, 196, 0, fill=s.lin([(0, "#C98A58"), (1, "#8B5A2B")]), stroke=True, sw=SW))
    s.add(rect(0, 0, 1080, 40, 12, fill=s.lin([(0, "#E8B47A"), (1, "#B27A45")]), stroke=True, sw=SW))
    for x in range(40, 1080, 120):
        s.add(line(x, 60, x, 220, stroke="#7A4A22", sw=4, opacity=0.5))
    s.add(rect(330, 70, 420, 110, 24, fill="#FFF4DC", stroke=True, sw=SW))
    tiny = pastries.fish(s, "#F6C366", "#D08838", 0.85, "", SW / 0.32, seed=2)
    s.add(g(tiny, transform="translate(360,158) rotate(-90) scale(0.32)"))
    s.add(g(tiny, transform="translate(720,158) scale(-1,1) rotate(-90) scale(0.32)"))
    save("Main/counter.svg", s, "Wooden counter of the stall (stock-bag and filling-bag buttons and the buff panel sit on it); "
                                "the plate in the middle can hold the stall name label.")
    for gold in (False, True):
        s = Svg(1060, 940)
        rim = s.lin([(0, "#FFE58A"), (1, "#C8860E")]) if gold else s.lin([(0, "#7C716A"), (1, "#3A3430")])
        s.add(shadow_of(rect, 6, 6, 1040, 920, style.RADIUS))
        s.add(rect(6, 6, 1040, 920, style.RADIUS, fill=rim, stroke=True, sw=SW))
        s.add(rect(34, 34, 984, 864, style.RADIUS_SMALL, fill="#2E2824", stroke=True, sw=SW * 0.7))
        s.add(rect(34, 34, 984, 864, style.RADIUS_SMALL, fill=s.rad([(0, "#E8574A", 0.25), (1, "#E8574A", 0)])))
        for (x, y) in ((22, 22), (1030, 22), (22, 910), (1030, 910), (526, 22), (526, 910)):
            s.add(circle(x, y, 9, fill="#FFF1A8" if gold else "#B9AFA6", stroke=True, sw=3))
        s.add(rect(20, 14, 1010, 10, 5, fill="#FFFFFF", opacity=0.3))
        save(f"Main/grill_border{'_gold' if gold else ''}.svg", s,
             f"Grill border around the twelve pans (3 rows of 4){', gold version when treasure 11 is owned (goldBorderSprite)' if gold else ' (penBorder)'}.")
    s = Svg(1080, 1920)
    s.add(rect(0, 0, 1080, 1920, 0, fill=s.rad([(0, "#E8403A", 0), (0.72, "#E8403A", 0), (1, "#E8403A", 0.55)], r=0.62)))
    save("Main/warning.svg", s, "Closing-time warning (warningObj): red vignette over the screen, blinked in the last 30 s.")
    s = Svg(180, 180)
    s.add(shadow_of(circle, 90, 96, 64), circle(90, 96, 64, fill=s.lin([(0, "#FF8A7A"), (1, "#C8402E")]), stroke=True, sw=SW),
          circle(90, 96, 48, fill="#FFFAEE", stroke=True, sw=4), path("M90,96 L90,64 M90,96 L112,108", stroke=INK, sw=7),
          circle(44, 44, 20, fill="#FFCB3D", stroke=True, sw=SW), circle(136, 44, 20, fill="#FFCB3D", stroke=True, sw=SW),
          path("M60,160 l-12,14 M120,160 l12,14", stroke=INK, sw=8))
    save("Main/warning_clock.svg", s, "Alarm clock that can shake beside the time label during the closing warning.")
    s = Svg(280, 280)
    rnd = random.Random(3)
    s.add(poly(star_points(140, 140, 130, 60, 10, -80), fill="#FFE27A", stroke=True, sw=SW))
    s.add(poly(star_points(140, 140, 84, 40, 10, -62), fill="#FFFFFF"))
    for i in range(7):
        a = rnd.uniform(0, 2 * math.pi)
        x, y = 140 + 110 * math.cos(a), 140 + 110 * math.sin(a)
        s.add(poly([(x, y), (x + 16, y + 6), (x + 6, y + 20)], fill="#5E5650", stroke=True, sw=3))
    s.add(path("M100,100 L130,140 L116,160 L150,196 M130,140 L170,120", stroke=INK, sw=8))
    save("Main/pan_break.svg", s, "Pan-break burst (GuestUIManager.BrokenEffect), shown 0.5 s over a pan that breaks.")
    s = Svg(240, 290)
    rnd = random.Random(8)
    for i in range(9):
        for j in range(11):
            col = rnd.choice(["#F6C366", "#D08838", "#FFE27A", "#8B5A2B", "#F3D29A"])
            s.add(rect(10 + i * 24, 10 + j * 25, 24, 25, 0, fill=col, opacity=0.9))
    s.add(rect(8, 8, 224, 274, 26, stroke=True, sw=SW))
    save("Main/illusion.svg", s, "Mosaic overlay for a pan (child 'Illusion'); the engine's _Tiling parameter re-tiles it while shown.")


def pan(s, kind, gold):
    o = [shadow_of(rect, 8, 8, 224, 274, 34)]
    rim = s.lin([(0, "#FFE58A"), (1, "#C8860E")]) if gold else s.lin([(0, "#8A807A"), (1, "#4A423E")])
    o.append(rect(8, 8, 224, 274, 34, fill=rim, stroke=True, sw=SW))
    o.append(rect(20, 20, 200, 250, 26, fill=s.lin([(0, "#7A716B"), (1, "#4A423E")]), stroke=True, sw=SW * 0.6))
    hole = s.lin([(0, "#241E1B"), (1, "#3E3632")], 0.2, 0, 0.8, 1)
    cav = g([path(pastries.DORSAL, fill=hole, stroke="#A0968E", sw=6), path(pastries.PELVIC, fill=hole, stroke="#A0968E", sw=6),
             path(pastries.BODY, fill=hole, stroke="#A0968E", sw=6),
             path("M46,104 Q102,140 158,104", stroke="#5E5650", sw=5), circle(74, 70, 13, stroke="#5E5650", sw=5),
             path("M60,160 Q102,180 144,160 M70,196 Q102,212 134,196", stroke="#5E5650", sw=5)],
            transform="translate(120,146) scale(0.92) translate(-102,-148)")
    o.append(cav)
    if kind == "turned":
        o.append(rect(20, 20, 200, 250, 26, fill=s.rad([(0, "#FF7A3A", 0.35), (1, "#FF7A3A", 0)])))
        for x in (70, 120, 170):
            o.append(path(f"M{x},40 q-10,-12 0,-24", stroke="#FFFFFF", sw=4, opacity=0.5))
    if kind == "broken":
        o.append(path("M60,30 L100,110 L80,150 L130,220 L120,268", stroke="#F3E2CF", sw=8))
        o.append(path("M60,30 L100,110 L80,150 L130,220 L120,268", stroke=INK, sw=4))
        o.append(path("M100,110 L160,96 M80,150 L40,176", stroke=INK, sw=4))
        o.append(g([rect(-60, -16, 120, 32, 10, fill="#F7D9B0", stroke=True, sw=4), circle(-30, 0, 3, fill="#C9A46A"),
                    circle(30, 0, 3, fill="#C9A46A"), circle(0, -6, 3, fill="#C9A46A"), circle(0, 6, 3, fill="#C9A46A")],
                   transform="translate(150,70) rotate(-30)"))
    o.append(rect(18, 14, 200, 10, 5, fill="#FFFFFF", opacity=0.3))
    if gold:
        for (x, y) in ((22, 22), (218, 22), (22, 268), (218, 268)):
            o.append(poly(star_points(x, y, 10, 4, 4), fill="#FFFFFF", stroke="#C8860E", sw=2))
    return o


def gen_pens():
    order = [("turned", 0), ("empty", 1), ("broken", 2)]
    for gold in (False, True):
        for kind, idx in order:
            s = Svg(240, 290)
            s.add(pan(s, kind, gold))
            i = idx + (3 if gold else 0)
            what = {"turned": "turned over and cooking (hot glow, steam)", "empty": "empty mould, ready for batter",
                    "broken": "broken (cracked, taped) for 20 s"}[kind]
            save(f"Pen/{i}_{kind}{'_gold' if gold else ''}.svg", s,
                 f"Pan picture {i} (penSpriteArr[{i}]): {what}{'; gold-bordered set used while treasure 11 is owned' if gold else ''}. "
                 f"The pastry (204 x 284) sits centred on it.")


# ------------------------------------------------------------------ title

def hangul_logo(s):
    """'붕어빵' built from rounded strokes (cream letters with a thick brown outline)."""
    strokes = [
        # 붕: ㅂ, ㅜ, ㅇ
        "M40,40 L40,130 L130,130 L130,40 M40,85 L130,85",
        "M20,182 L150,182 M85,182 L85,214",
        "M85,262 m-50,0 a50,30 0 1,0 100,0 a50,30 0 1,0 -100,0",
        # 어: ㅇ, ㅓ
        "M245,130 m-52,0 a52,62 0 1,0 104,0 a52,62 0 1,0 -104,0",
        "M330,120 L370,120 M370,30 L370,280",
        # 빵: ㅃ, ㅏ, ㅇ
        "M430,40 L430,150 L490,150 L490,40 M430,95 L490,95 M515,40 L515,150 L575,150 L575,40 M515,95 L575,95",
        "M610,30 L610,190 M610,110 L650,110",
        "M540,252 m-62,0 a62,34 0 1,0 124,0 a62,34 0 1,0 -124,0",
    ]
    o = []
    for d in strokes:
        o.append(path(d, stroke=INK, sw=46, transform="translate(6,8)", opacity=0.25))
    for d in strokes:
        o.append(path(d, stroke=INK, sw=44))
    for d in strokes:
        o.append(path(d, stroke="#FFF4DC", sw=28))
    for d in strokes:
        o.append(path(d, stroke="#FFFFFF", sw=8, transform="translate(-5,-5)", opacity=0.6))
    return o


def gen_title():
    s = Svg(1080, 2880)
    s.add(rect(0, 0, 1080, 2880, 0, fill=s.lin([(0, "#1E2450"), (0.45, "#5A4A8E"), (0.7, "#F59A7A"), (1, "#FFD8A0")])))
    rnd = random.Random(12)
    for _ in range(70):
        x, y = rnd.uniform(0, 1080), rnd.uniform(0, 1300)
        s.add(poly(star_points(x, y, rnd.uniform(4, 10), 2, 4), fill="#FFF6C8", opacity=rnd.uniform(0.4, 1)))
    s.add(circle(820, 420, 90, fill="#FFFBE0", stroke=True, sw=SW), circle(820, 420, 200, fill=s.rad([(0, "#FFF6C8", 0.3), (1, "#FFF6C8", 0)])))
    s.add(cloud(80, 1500, 1.1, "#F8C8C0"), cloud(640, 1700, 0.9, "#FBD6C8"))
    s.add(g(skyline(s, True, 700, 31, False), transform="translate(0,1700)"))
    s.add(g(skyline(s, True, 600, 41, True), transform="translate(0,2000)"))
    s.add(rect(0, 2560, 1080, 320, 0, fill=s.lin([(0, "#8E765A"), (1, "#6A563E")])))
    # the stall with its striped roof and a steaming pile of pastries
    for i in range(8):
        x = 200 + i * 85
        s.add(path(f"M{x},2180 L{x + 85},2180 L{x + 85},2290 Q{x + 42},2330 {x},2290 Z", fill="#E8574A" if i % 2 == 0 else "#FFF4DC", stroke=True, sw=SW))
    s.add(rect(200, 2160, 680, 30, 8, fill="#B8392F", stroke=True, sw=SW))
    s.add(rect(230, 2290, 20, 300, 4, fill="#8B5A2B", stroke=True, sw=4), rect(830, 2290, 20, 300, 4, fill="#8B5A2B", stroke=True, sw=4))
    s.add(rect(180, 2500, 720, 180, 20, fill=s.lin([(0, "#C98A58"), (1, "#8B5A2B")]), stroke=True, sw=SW))
    s.add(cats.draw_cat(s, cats.CATS[0], "happy", scale=0.62, dx=540 - 260 * 0.62, dy=2500 - 560 * 0.62 + 40, shadow=False))
    tiny = pastries.fish(s, "#F6C366", "#D08838", 0.85, "", SW / 0.4, seed=3)
    for k, (x, y) in enumerate(((300, 2560), (380, 2540), (700, 2540), (780, 2560))):
        s.add(g(tiny, transform=f"translate({x},{y}) rotate(-90) scale(0.4)"))
    save("Title/backdrop.svg", s, "Title intro backdrop (titleBackGround), 1080 x 2880: starry sky down to the stall at dusk; "
                                  "it slides from its start position to the opposite one.")
    s = Svg(900, 480)
    s.add(ellipse(450, 250, 440, 220, fill=s.rad([(0, "#FFE27A", 0.55), (1, "#FFE27A", 0)])))
    s.add(g(hangul_logo(s), transform="translate(60,60) scale(0.95)"))
    # a golden pastry with cat ears leaning on the word
    tiny = pastries.fish(s, "#FFDC6E", "#EE9E26", 0.9, "gold", SW / 0.6, seed=1)
    s.add(g([poly([(48, 50), (70, 6), (92, 46)], fill="#F59A3C", stroke=True, sw=SW / 0.6),
             poly([(112, 46), (134, 6), (156, 50)], fill="#F59A3C", stroke=True, sw=SW / 0.6)] + tiny,
            transform="translate(790,250) rotate(16) scale(0.62) translate(-102,-150)"))
    s.add(poly(star_points(830, 80, 30, 12, 4), fill="#FFFFFF", stroke="#FFB020", sw=4),
          poly(star_points(860, 380, 20, 8, 4), fill="#FFFFFF", stroke="#FFB020", sw=4))
    save("Title/logo.svg", s, "Title logo (titleNameImg): the word 붕어빵 drawn as rounded strokes with a golden cat-eared pastry; faded in.")
    s = Svg(820, 64)
    s.add(rect(4, 6, 812, 52, 26, fill="#3A2012", opacity=0.6), rect(4, 6, 812, 52, 26, stroke=True, sw=SW))
    save("Title/loading_bg.svg", s, "Loading bar track under the title (loadingBar background).")
    s = Svg(820, 64)
    s.add(rect(12, 14, 796, 36, 18, fill=s.lin([(0, "#FFE27A"), (1, "#F59A3C")])), rect(24, 18, 772, 10, 5, fill="#FFFFFF", opacity=0.5))
    save("Title/loading_fill.svg", s, "Loading bar fill (filled mode, left to right).")


# ------------------------------------------------------------------ association

def facility(s, k):
    o = [ground_shadow(150, 282, 120, 12)]
    if k == 0:    # draw machine (gacha)
        o += [rect(70, 150, 160, 130, 16, fill="#E8574A", stroke=True, sw=SW), circle(150, 110, 86, fill="#DDF1FA", opacity=0.9, stroke=True, sw=SW)]
        for (x, y, c) in ((112, 120, "#FFCB3D"), (150, 90, "#6DB6EA"), (186, 126, "#7DC46A"), (140, 140, "#F77FA0"), (170, 70, "#9A6BD1")):
            o.append(circle(x, y, 20, fill=c, stroke=True, sw=4))
        o += [circle(150, 206, 24, fill="#FFCB3D", stroke=True, sw=SW), rect(120, 244, 60, 20, 6, fill="#3A2A22"), gloss(110, 60, 20, 8, -35)]
    elif k == 1:  # shop stall
        o += [rect(50, 130, 200, 150, 10, fill="#FFF4DC", stroke=True, sw=SW)]
        for i in range(5):
            x = 40 + i * 44
            o.append(path(f"M{x},80 L{x + 44},80 L{x + 44},130 Q{x + 22},154 {x},130 Z", fill="#6DB6EA" if i % 2 == 0 else "#FFFFFF", stroke=True, sw=4))
        o += [rect(40, 64, 220, 22, 8, fill="#3F86C4", stroke=True, sw=SW), rect(78, 170, 60, 70, 6, fill="#DDF1FA", stroke=True, sw=4),
              rect(160, 170, 70, 110, 6, fill="#8B5A2B", stroke=True, sw=4)]
    elif k == 2:  # information booth
        o += [rect(70, 100, 160, 180, 14, fill="#7DC46A", stroke=True, sw=SW), rect(90, 130, 120, 80, 10, fill="#FFFAEE", stroke=True, sw=4),
              circle(150, 60, 40, fill="#FFFFFF", stroke=True, sw=SW), circle(150, 44, 7, fill=INK), rect(144, 56, 12, 28, 5, fill=INK),
              rect(60, 250, 180, 30, 8, fill="#4F9A45", stroke=True, sw=SW)]
    elif k == 3:  # lottery booth
        o += [rect(60, 120, 180, 160, 14, fill="#F77FA0", stroke=True, sw=SW), rect(80, 150, 140, 70, 10, fill="#FFFAEE", stroke=True, sw=4),
              poly(star_points(150, 70, 56, 24, 5), fill="#FFCB3D", stroke=True, sw=SW)]
        for i in range(3):
            o.append(rect(92 + i * 42, 162, 32, 44, 6, fill=["#E8574A", "#6DB6EA", "#7DC46A"][i], stroke=True, sw=3))
    elif k == 4:  # bank building
        o += [poly([(40, 110), (150, 40), (260, 110)], fill="#E9E4DA", stroke=True, sw=SW), rect(50, 110, 200, 20, 4, fill="#D6CEC0", stroke=True, sw=4),
              rect(50, 250, 200, 30, 4, fill="#D6CEC0", stroke=True, sw=4)]
        for x in (72, 124, 176, 228):
            o.append(rect(x - 12, 130, 24, 120, 4, fill="#FFFFFF", stroke=True, sw=4))
        o.append(circle(150, 84, 18, fill="#FFCB3D", stroke=True, sw=4))
    return o


def gen_asso():
    s = Svg(1000, 1420)
    s.add(shadow_of(rect, 10, 10, 970, 1390, 40))
    s.add(rect(10, 10, 970, 1390, 40, fill=s.lin([(0, "#B8763A"), (1, "#7A4A22")]), stroke=True, sw=SW))
    s.add(rect(40, 40, 910, 1330, 26, fill=s.lin([(0, "#FFFAEE"), (1, "#F6E6C8")]), stroke=True, sw=SW * 0.7))
    s.add(rect(486, 40, 18, 1330, 0, fill="#000000", opacity=0.06))
    for (x, y) in ((40, 40), (950, 40), (40, 1370), (950, 1370)):
        s.add(circle(x, y, 16, fill="#FFCB3D", stroke=True, sw=4))
    save("Asso/book.svg", s, "Association book (AssoPopUp backdrop): leather cover with cream paper; pages and tabs go on it.")
    s = Svg(900, 1300)
    s.add(rect(6, 6, 888, 1288, 24, fill=s.lin([(0, "#FFFDF6"), (1, "#F8EBD2")]), stroke="#D9B98A", sw=4))
    for y in range(160, 1260, 70):
        s.add(line(60, y, 840, y, stroke="#E6D2AE", sw=2))
    s.add(rect(6, 6, 30, 1288, 12, fill="#000000", opacity=0.05))
    save("Asso/page.svg", s, "One page of the association book (AssoPage); turns about its left edge.")
    for on, (w, h) in ((True, (156, 153)), (False, (137, 153))):
        s = Svg(w, h)
        col = ("#FFB865", "#E07A22") if on else ("#E8D3B4", "#C9A97E")
        s.add(path(f"M8,8 L{w - 8},8 L{w - 8},{h - 20} L{w / 2},{h - 46} L8,{h - 20} Z", fill=s.lin([(0, col[0]), (1, col[1])]), stroke=True, sw=SW))
        s.add(rect(18, 16, w - 36, 12, 6, fill="#FFFFFF", opacity=0.35))
        save(f"Asso/tab_{'on' if on else 'off'}.svg", s, f"Association bookmark tab, {'active (156 x 153)' if on else 'inactive (137 x 153)'}.")
    names = ["draw machine (뽑기)", "shop stall (상점)", "information booth (정보)", "lottery booth (복권)", "royal bank (은행)"]
    for k in range(5):
        s = Svg(300, 300)
        s.add(facility(s, k))
        save(f"Asso/facility{k}.svg", s, f"Carousel facility {k}: {names[k]} (page 2 carousel, touch area {k}).")
    s = Svg(1000, 440)
    s.add(rect(6, 6, 988, 428, style.RADIUS, fill=s.lin([(0, "#BFE6FA"), (0.7, "#E4F4FB"), (1, "#D9C2A0")]), stroke=True, sw=SW))
    s.add(rect(6, 330, 988, 104, 0, fill="#C7AE8A", opacity=0.8))
    save("Asso/carousel_bg.svg", s, "Backdrop of the facility carousel (BtnImage; whitened while dragging).")


# ------------------------------------------------------------------ bank, shop, lottery

def gen_bank():
    s = Svg(1080, 1920)
    s.add(rect(0, 0, 1080, 1920, 0, fill=s.lin([(0, "#F3ECE0"), (1, "#D8CCB8")])))
    for x in (80, 380, 700, 1000):
        s.add(rect(x - 40, 120, 80, 1000, 10, fill=s.lin([(0, "#FFFFFF"), (1, "#E2D8C8")], 0, 0, 1, 0), stroke=True, sw=SW))
        s.add(rect(x - 56, 100, 112, 40, 8, fill="#E9E4DA", stroke=True, sw=SW), rect(x - 56, 1100, 112, 40, 8, fill="#E9E4DA", stroke=True, sw=SW))
    s.add(rect(0, 60, 1080, 60, 0, fill="#6A3D7A", stroke=True, sw=SW))
    s.add(circle(540, 90, 40, fill="#FFCB3D", stroke=True, sw=SW), poly([(520, 104), (520, 80), (530, 90), (540, 74), (550, 90), (560, 80), (560, 104)], fill="#FFF6D0", stroke=True, sw=3))
    s.add(rect(0, 1140, 1080, 780, 0, fill=s.lin([(0, "#B8A88E"), (1, "#8E7E66")])))
    for i in range(6):
        for j in range(4):
            s.add(rect(i * 190 - 40 + (j % 2) * 95, 1160 + j * 190, 180, 180, 6, fill="#FFFFFF", opacity=0.08))
    save("Bank/background.svg", s, "Royal bank hall backdrop (bankPopUp), full screen.")
    s = Svg(1080, 520)
    s.add(rect(0, 30, 1080, 490, 0, fill=s.lin([(0, "#8E5AA0"), (1, "#5A2E6A")]), stroke=True, sw=SW))
    s.add(rect(0, 0, 1080, 50, 14, fill=s.lin([(0, "#FFE58A"), (1, "#E39B16")]), stroke=True, sw=SW))
    for x in range(60, 1080, 240):
        s.add(rect(x, 110, 180, 330, 18, fill="#FFFFFF", opacity=0.1, stroke="#FFCB3D", sw=4))
    save("Bank/counter.svg", s, "Bank counter desk in front of the banker (marLeeObj stands behind it).")
    s = Svg(320, 120)
    s.add(panel(s, 4, 4, 306, 104, "#FFE58A", "#E39B16", r=style.RADIUS_SMALL + 10))
    save("Bank/service_btn.svg", s, "Service button of the banker's bubble (deposit, loan, exchange): image + 'Text' child; faded in one by one.")
    s = Svg(940, 1160)
    o = []
    o.append(shadow_of(rect, 6, 6, 920, 1140, style.RADIUS))
    o.append(rect(6, 6, 920, 1140, style.RADIUS, fill=s.lin([(0, "#8E5AA0"), (1, "#5A2E6A")]), stroke=True, sw=SW))
    o.append(rect(30, 30, 872, 1092, style.RADIUS - 12, fill=s.lin([(0, "#FFFAEE"), (1, "#F3EAD8")]), stroke=True, sw=SW * 0.6))
    o.append(rect(30, 30, 872, 130, style.RADIUS - 12, fill="#FFCB3D", opacity=0.5))
    s.add(o)
    save("Bank/window.svg", s, "Bank window frame (InOutPopUp, loan and exchange windows): header band for the title.")
    s = Svg(760, 520)
    s.add(shadow_of(rect, 6, 6, 740, 500, 24))
    s.add(rect(6, 6, 740, 500, 24, fill=s.lin([(0, "#6DB6EA"), (1, "#3F86C4")]), stroke=True, sw=SW))
    s.add(rect(40, 40, 672, 432, 16, fill="#FFFFFF", stroke=True, sw=4))
    for y in range(120, 460, 56):
        s.add(line(60, y, 692, y, stroke="#BFD3EA", sw=3))
    s.add(rect(40, 40, 672, 60, 16, fill="#DDEBF4"))
    s.add(circle(660, 70, 22, fill="#FFCB3D", stroke=True, sw=4))
    save("Bank/bankbook.svg", s, "Bank book page (deposit and loan books, BankPaper lines drawn on the ruled lines).")
    for name, what in (("gold_box", "balance box ('Bank/BankBox'), amount label inside"), ("rate_box", "rate box ('RateGroup/RateBox')")):
        s = Svg(420 if name == "gold_box" else 300, 100)
        s.add(rect(4, 6, s.w - 10, 86, 22, fill="#FFFAEE", stroke=True, sw=style.OUTLINE_SMALL), rect(14, 12, s.w - 30, 10, 5, fill="#FFCB3D", opacity=0.5))
        save(f"Bank/{name}.svg", s, f"Bank {what}.")


def gen_shop():
    for on, (w, h) in ((True, (219, 221)), (False, (183, 185))):
        s = Svg(w, h)
        col = ("#FFB865", "#E07A22") if on else ("#E8D3B4", "#C9A97E")
        s.add(shadow_of(rect, 6, 6, w - 16, h - 16, style.RADIUS))
        s.add(rect(6, 6, w - 16, h - 16, style.RADIUS, fill=s.lin([(0, col[0]), (1, col[1])]), stroke=True, sw=SW))
        s.add(rect(18, 16, w - 40, (h - 16) * 0.25, 14, fill="#FFFFFF", opacity=0.35))
        save(f"Shop/tab_{'on' if on else 'off'}.svg", s, f"Shop tab button, {'selected (tapSprite[1], 219 x 221)' if on else 'not selected (tapSprite[0], 183 x 185)'}.")
    sw = style.OUTLINE_SMALL
    tab_icons = [("gold", lambda s: icons.gold_icon(s, sw / 1.2), "gems-for-gold exchange"),
                 ("gift", lambda s: gift(s), "daily bonus"), ("ad", lambda s: tv(s), "rewarded ad"),
                 ("royal", lambda s: icons.royal_icon(s, sw / 1.2), "royal-coin shop")]
    for k, (name, fn, what) in zip((0, 1, 2, 4), tab_icons):
        s = Svg(120, 120)
        s.add(icons.sc(fn(s), 1.2))
        save(f"Shop/tabicon{k}_{name}.svg", s, f"Icon of the shop's {what} tab; the tab's 'icon' child.")
    s = Svg(220, 200)
    s.add(icons.sc(gift(s), 2.0, 10, 0))
    save("Shop/daily_gift.svg", s, "Daily bonus button picture (gift box).")
    s = Svg(220, 200)
    s.add(icons.sc(tv(s), 2.0, 10, 0))
    save("Shop/ad_tv.svg", s, "Rewarded-ad button picture (TV with a play mark).")
    s = Svg(960, 1100)
    s.add(rect(6, 6, 948, 1088, style.RADIUS, fill=s.lin([(0, "#F3E6FF"), (1, "#D8C2F0")]), stroke=True, sw=SW))
    s.add(rect(6, 6, 948, 120, style.RADIUS, fill="#9A6BD1", stroke=True, sw=SW))
    s.add(icons.sc(icons.royal_icon(s, sw), 1.0, 430, 16))
    save("Shop/loyal_box.svg", s, "Royal-coin shop panel (loyalBox), shown with tab 5.")
    s = Svg(960, 1100)
    s.add(rect(6, 6, 948, 1088, style.RADIUS, fill=s.lin([(0, "#FFFAEE"), (1, "#FBE6BC")]), stroke=True, sw=SW))
    save("Shop/box_layer.svg", s, "Shop content panel (boxLayer), shown with tabs 1 to 4.")


def gift(s):
    return [shadow_of(rect, 16, 44, 68, 48, 8), rect(16, 44, 68, 48, 8, fill="#E8574A", stroke=True, sw=4),
            rect(10, 30, 80, 20, 6, fill="#FF7A6A", stroke=True, sw=4), rect(44, 30, 12, 62, 2, fill="#FFCB3D", stroke=True, sw=3),
            path("M50,30 C34,6 20,22 36,30 Z M50,30 C66,6 80,22 64,30 Z", fill="#FFCB3D", stroke=True, sw=3)]


def tv(s):
    return [shadow_of(rect, 12, 26, 76, 58, 12), rect(12, 26, 76, 58, 12, fill="#6DB6EA", stroke=True, sw=4),
            rect(20, 34, 60, 42, 8, fill="#DDF1FA"), poly([(42, 44), (42, 66), (62, 55)], fill="#E8574A"),
            path("M36,12 L50,26 L64,12", stroke=INK, sw=4), rect(30, 84, 40, 8, 3, fill="#3F86C4", stroke=True, sw=3)]


def gen_lotto():
    s = Svg(760, 480)
    s.add(shadow_of(rect, 6, 6, 740, 460, 28))
    s.add(rect(6, 6, 740, 460, 28, fill=s.lin([(0, "#FFE3EC"), (1, "#F8A7B8")]), stroke=True, sw=SW))
    s.add(rect(36, 36, 680, 400, 18, fill="#FFFFFF", stroke="#E8607E", sw=4, stroke_dasharray="14 10"))
    s.add(rect(60, 110, 640, 300, 16, fill="#FFF6E8", stroke=True, sw=4))
    for (x, y) in ((70, 70), (690, 70)):
        s.add(poly(star_points(x, y, 22, 9, 5), fill="#FFCB3D", stroke=True, sw=3))
    save("Lotto/card.svg", s, "Scratch card (lottoTicket); the rank label (N등) sits in the lower window, under the cover.")
    s = Svg(640, 300)
    s.add(rect(0, 0, 640, 300, 16, fill=s.lin([(0, "#E6E6EE"), (0.5, "#B9BCC8"), (1, "#D8D8E2")], 0, 0, 1, 1)))
    rnd = random.Random(4)
    for _ in range(30):
        x, y = rnd.uniform(20, 620), rnd.uniform(20, 280)
        s.add(poly(star_points(x, y, rnd.uniform(6, 14), 3, 4), fill="#FFFFFF", opacity=0.6))
    for i in range(6):
        s.add(icons.sc(icons.lottery_emblem(s, 4), 0.6, 40 + i * 100, 120 + (i % 2) * 30))
    save("Lotto/cover.svg", s, "Scratch cover (textureObj), opaque silver: drawn only where the scratch mask is still opaque; "
                               "same size as the card's lower window.")
    s = Svg(360, 360)
    s.add(circle(180, 180, 178, fill=s.rad([(0, "#FFFFFF", 0.9), (0.5, "#FFE27A", 0.6), (1, "#FFCB3D", 0)])))
    for i in range(10):
        a = math.radians(i * 36)
        s.add(poly(star_points(180 + 130 * math.cos(a), 180 + 130 * math.sin(a), 14, 5, 4), fill="#FFFFFF"))
    save("Lotto/shiny.svg", s, "First-rank glow (shinyObj) behind the rank text.")
    for avail in (True, False):
        for name, size, idx in (("btn", 160, 0 if avail else 1), ("asso_btn", 300, 2 if avail else 3)):
            s = Svg(size, size)
            k = size / 160
            body = [shadow_of(rect, 10, 10, 140, 140, 34), rect(10, 10, 140, 140, 34, fill=s.lin([(0, "#FFB0C0"), (1, "#E8607E")]) if avail else s.lin([(0, "#CFC8C0"), (1, "#8E8680")]), stroke=True, sw=SW / k),
                    icons.sc(icons.ticket(s, 4 / k, "#FFE3EC" if avail else "#E6E0DA", "#F8A7B8" if avail else "#B9AFA6", icons.lottery_emblem(s, 4 / k)), 1.0, 20, 40)]
            s.add(icons.sc(body, k))
            save(f"Lotto/{name}_{'on' if avail else 'soldout'}.svg", s,
                 f"Lottery button, {'available' if avail else 'sold out for today'} (lotIconSpriteArr[{idx}]; "
                 f"{'main screen lottery button' if name == 'btn' else 'association page LottoBtn'}).")


# ------------------------------------------------------------------ tutorial and graph

def gen_tutorial():
    # The highlights are a dimmer piece with a clear hole, drawn over the target; the
    # rest of the screen is dimmed by plain rectangles around the piece. Touches pass
    # through the hole (the game hit-tests the picture's opacity).
    for name, (W, H), (hw, hh, r), what in (
            ("hole_circle", (400, 400), (360, 360, 180), "round hole (a bag button, the guest); the hole is 90 % of the side"),
            ("hole_rect", (1000, 900), (960, 860, 44), "rounded-rectangle hole the shape of the grill (the pans)")):
        s = Svg(W, H)
        x, y = (W - hw) / 2, (H - hh) / 2
        hole = (f"M{x + r},{y} L{x + hw - r},{y} A{r},{r} 0 0 1 {x + hw},{y + r} L{x + hw},{y + hh - r} "
                f"A{r},{r} 0 0 1 {x + hw - r},{y + hh} L{x + r},{y + hh} A{r},{r} 0 0 1 {x},{y + hh - r} "
                f"L{x},{y + r} A{r},{r} 0 0 1 {x + r},{y} Z")
        s.add(path(f"M0,0 L{W},0 L{W},{H} L0,{H} Z " + hole, fill="#1A0E06", fill_rule="evenodd", opacity=0.62))
        s.add(path(hole, stroke="#FFE27A", sw=10))
        save(f"Tutorial/{name}.svg", s, f"Tutorial highlight piece (Back1-Back4): the dimmer's colour with a clear {what}, "
                                        f"yellow rim; plain rectangles of the dimmer's colour fill the screen around it.")
    s = Svg(160, 200)
    d = ("M60,190 L60,120 L40,100 Q30,88 42,80 Q52,74 62,86 L62,30 Q62,16 74,16 Q86,16 86,30 L86,84 L90,70 Q96,62 106,66 "
         "Q114,70 112,82 L116,78 Q124,72 132,78 Q138,84 136,96 L136,130 Q136,160 120,190 Z")
    s.add(g([path(d, fill=style.SHADOW_COLOR)], transform="translate(5,6)", opacity=style.SHADOW_OPACITY))
    s.add(path(d, fill=s.lin([(0, "#FFFFFF"), (1, "#FBE6BC")]), stroke=True, sw=SW))
    s.add(path("M86,84 L86,100 M112,82 L112,100", stroke=INK, sw=3, opacity=0.6))
    s.add(path("M74,4 l0,-10 M52,12 l-8,-8 M96,12 l8,-8", stroke="#FFE27A", sw=5, transform="translate(0,6)"))
    save("Tutorial/finger.svg", s, "Pointing finger (touchEffectArr 'Touch'); fingertip at the top; the engine rotates it (75 degrees for the bag).")
    s = Svg(320, 320)
    s.add(circle(160, 160, 140, stroke="#FFE27A", sw=14), circle(160, 160, 156, stroke="#FFFFFF", sw=4, opacity=0.6))
    save("Tutorial/ring.svg", s, "Pulsing touch ring drawn under the finger.")
    s = Svg(1000, 360)
    s.add(panel(s, 6, 6, 980, 340, "#FFFAEE", "#FBE6BC", r=style.RADIUS))
    s.add(rect(24, 24, 944, 304, style.RADIUS - 14, stroke="#E3C79A", sw=4, stroke_dasharray="16 10"))
    save("Tutorial/text_box.svg", s, "Tutorial text box (textBox) for the guide's lines; the check mark sits at its lower right.")


def gen_graph():
    s = Svg(940, 660)
    s.add(rect(6, 6, 928, 648, style.RADIUS_SMALL + 8, fill=s.lin([(0, "#FFFFFF"), (1, "#FFF4DC")]), stroke=True, sw=SW))
    for j in range(8):
        y = 560 - j * 70
        s.add(line(150, y, 900, y, stroke="#EAD8B8", sw=3))
    # The y axis stands 150 in: room at its left for the amounts at a readable size.
    s.add(line(150, 60, 150, 570, sw=SW), line(140, 560, 910, 560, sw=SW))
    save("Graph/background.svg", s, "Daily gold graph panel (GraphContainer sits inside its axes).")
    s = Svg(56, 400)
    s.add(rect(4, 4, 48, 392, 12, fill=s.lin([(0, "#FFCB3D"), (1, "#F59A3C")]), stroke=True, sw=style.OUTLINE_SMALL))
    s.add(rect(12, 10, 10, 376, 5, fill="#FFFFFF", opacity=0.5))
    save("Graph/bar.svg", s, "Graph bar (box), anchored at its bottom and scaled vertically to the day's value.")
    s = Svg(8, 24)
    s.add(rect(1, 1, 6, 22, 3, fill=INK))
    save("Graph/tick.svg", s, "Axis tick mark (dashTemplateX / dashTemplateY).")
    s = Svg(100, 8)
    s.add(rect(0, 0, 100, 8, 4, fill="#E8574A"))
    save("Graph/line.svg", s, "Line piece between bar tops (dotConnection): stretched to length, thickness 8, rotated.")
    s = Svg(28, 28)
    s.add(circle(14, 14, 11, fill="#FFFFFF", stroke="#E8574A", sw=5))
    save("Graph/dot.svg", s, "Dot on a bar top.")


def gen():
    gen_sky()
    gen_main()
    gen_pens()
    gen_title()
    gen_asso()
    gen_bank()
    gen_shop()
    gen_lotto()
    gen_tutorial()
    gen_graph()
