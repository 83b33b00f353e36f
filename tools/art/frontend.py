"""The title's button icons and new-version badge, and the options tabs' icons.

Icons are drawn in a 100 x 100 box and scaled to the size they are shown at
(64 px on the title buttons, 48 px on the tabs), white glyphs with the brown
outline so they read on the coloured buttons and on the cream tabs alike.
"""
import math

import style
from out import save
from svg import Svg, circle, ellipse, g, gloss, line, num, path, poly, rect, shadow_of, star_points

INK = style.OUTLINE_COLOR


def sc(items, k):
    return g(items, transform=f"scale({num(float(k))})")


def two_tone(d, w):
    """A stroked glyph: a thick brown line under a white one."""
    return [path(d, stroke=INK, sw=w + 8), path(d, stroke="#FFFFFF", sw=w)]


def cloud_shape():
    return ("M24,70 C10,70 8,50 22,46 C20,30 40,24 48,34 C54,20 78,22 78,42 "
            "C92,42 94,70 78,70 Z")


def icon_cloud():
    o = [g([path(cloud_shape(), fill=INK)], transform="translate(3,4)", opacity=0.2)]
    o.append(path(cloud_shape(), fill="#FFFFFF", stroke=True, sw=5))
    # up and down: the two ways a backup goes
    o.append(path("M40,62 L40,44 M33,51 L40,44 L47,51", stroke="#3F86C4", sw=6))
    o.append(path("M60,44 L60,62 M53,55 L60,62 L67,55", stroke="#E07A22", sw=6))
    return o


def icon_credit():
    o = [g([poly(star_points(50, 52, 42, 18, 5), fill=INK)], transform="translate(3,4)", opacity=0.2)]
    o.append(poly(star_points(50, 50, 42, 18, 5), fill="#FFE27A", stroke=True, sw=5))
    o.append(circle(50, 52, 9, fill="#FF8A8A", stroke=True, sw=3))
    o.append(gloss(38, 34, 7, 3, -35, 0.7))
    return o


def icon_notes():
    o = [shadow_of(rect, 20, 12, 60, 78, 8)]
    o.append(rect(20, 12, 60, 78, 8, fill="#FFFAEE", stroke=True, sw=5))
    for y in (32, 46, 60):
        o.append(line(30, y, 70, y, stroke="#B27A45", sw=5))
    o.append(rect(38, 6, 24, 14, 5, fill="#E8574A", stroke=True, sw=4))
    o.append(poly(star_points(72, 76, 16, 7, 5), fill="#FFE27A", stroke=True, sw=3.5))
    return o


def badge_new(s):
    pts = []
    for i in range(24):
        r = 56 if i % 2 == 0 else 46
        a = math.radians(i * 15 - 90)
        pts.append((60 + r * math.cos(a), 60 + r * math.sin(a)))
    o = [g([poly(pts, fill=INK)], transform="translate(4,6)", opacity=0.2)]
    o.append(poly(pts, fill=s.lin([(0, "#FF8A7A"), (1, "#C8402E")]), stroke=True, sw=5))
    o.append(circle(60, 60, 34, fill="#FFE27A", stroke=True, sw=4))
    # an arrow up: a newer version
    o.append(path("M60,80 L60,42 M46,56 L60,42 L74,56", stroke=INK, sw=14))
    o.append(path("M60,80 L60,42 M46,56 L60,42 L74,56", stroke="#FFFFFF", sw=7))
    o.append(gloss(44, 34, 10, 4, -35, 0.6))
    return o


def tab_sound():
    o = two_tone("M36,72 L36,26 L74,18 L74,62", 8)
    o.append(ellipse(28, 72, 12, 9, fill="#FFFFFF", stroke=True, sw=5))
    o.append(ellipse(66, 64, 12, 9, fill="#FFFFFF", stroke=True, sw=5))
    return o


def tab_account():
    o = [circle(50, 34, 17, fill="#FFFFFF", stroke=True, sw=5)]
    o.append(path("M20,86 C20,60 80,60 80,86 Z", fill="#FFFFFF", stroke=True, sw=5))
    # two cat ears on the head
    o.append(poly([(36, 24), (38, 10), (47, 19)], fill="#FFFFFF", stroke=True, sw=4))
    o.append(poly([(64, 24), (62, 10), (53, 19)], fill="#FFFFFF", stroke=True, sw=4))
    return o


def tab_cs():
    o = [path("M22,56 C22,26 78,26 78,56", stroke=INK, sw=14), path("M22,56 C22,26 78,26 78,56", stroke="#FFFFFF", sw=7)]
    o.append(rect(14, 50, 18, 28, 7, fill="#FFFFFF", stroke=True, sw=5))
    o.append(rect(68, 50, 18, 28, 7, fill="#FFFFFF", stroke=True, sw=5))
    o.append(path("M77,78 C77,88 64,90 56,90", stroke=INK, sw=5))
    o.append(circle(54, 90, 5, fill="#FFFFFF", stroke=True, sw=3))
    return o


def tab_coupon():
    d = "M12,30 L88,30 L88,44 C80,44 80,56 88,56 L88,70 L12,70 L12,56 C20,56 20,44 12,44 Z"
    o = [path(d, fill="#FFE27A", stroke=True, sw=5)]
    o.append(line(36, 34, 36, 66, stroke=INK, sw=3, stroke_dasharray="5,5"))
    o.append(poly(star_points(62, 50, 12, 5, 5), fill="#FFFFFF", stroke=True, sw=3))
    return o


def tab_comfort():
    # a keyboard: keyboard play, the pause on leaving, the larger text
    o = [rect(10, 28, 80, 48, 9, fill="#FFFFFF", stroke=True, sw=5)]
    for row, y in enumerate((38, 51)):
        for k in range(5):
            o.append(rect(18 + k * 13 + (row * 4), y, 9, 8, 2, fill=INK))
    o.append(rect(30, 63, 40, 7, 3, fill=INK))
    return o


def gen():
    for name, fn, what in (
            ("icon_credit", icon_credit, "Credit button icon (creditBtn): a star with a heart."),
            ("icon_cloud", icon_cloud, "Save backup button icon (cloudBtn): a cloud with an up and a down arrow."),
            ("icon_notes", icon_notes, "Update list button icon: a note pad with a star.")):
        s = Svg(64, 64)
        s.add(sc(fn(), 0.64))
        save(f"Title/{name}.svg", s, what + " Drawn at 64 x 64 on the title's blue buttons.")
    s = Svg(120, 120)
    s.add(badge_new(s))
    save("Title/badge_new.svg", s, "New-version pop-up badge: a red rosette with an arrow up.")
    for name, fn, what in (
            ("sound", tab_sound, "music note"), ("account", tab_account, "a cat-eared person"),
            ("cs", tab_cs, "a headset"), ("coupon", tab_coupon, "a coupon ticket"),
            ("comfort", tab_comfort, "a keyboard")):
        s = Svg(48, 48)
        s.add(sc(fn(), 0.48))
        save(f"UI/tab_icon_{name}.svg", s, f"Options tab icon ({name}Tap): {what}, beside the tab's label.")
