"""The treasure screens' own pieces: the draw screen's three cards, the upgrade list's
box, its selection outline and bobbing arrow, and the currency choice plates of the
upgrade pop-up. (The treasures, grade frames, tile and boxes are in icons.py.)
"""
import style
from out import save
from style import PAL
from svg import Svg, circle, g, num, panel, path, poly, rect, shadow_of, star_points

INK = style.OUTLINE_COLOR
SW = style.OUTLINE


def draw_card(s, w, h, top, bot, band):
    """A draw card: a cream card with a coloured band along its left edge."""
    out = panel(s, 6, 6, w - 18, h - 20, "#FFFAEE", "#F6E4C2", r=style.RADIUS)
    out.append(rect(18, 18, 250, h - 44, style.RADIUS - 12, fill=s.lin([(0, top), (1, bot)]), stroke=True, sw=SW * 0.6))
    out.append(rect(30, 28, 226, (h - 44) * 0.22, 16, fill="#FFFFFF", opacity=0.28))
    # sparkles over the band, where the box picture sits
    for (x, y, r) in ((48, h - 48, 12), (236, 52, 10), (240, h - 70, 7)):
        out.append(poly(star_points(x, y, r, r * 0.42, 4), fill=band, stroke=True, sw=2))
    return out


def gen_draw_cards():
    w, h = 860, 290
    for kind, top, bot, band, what in (
            ("gold", "#FFE27A", "#F5A623", "#FFF6C8", "gold draw (GoldBtn row): box picture on the amber band, "
                                                     "title, count selector and price button on the cream part"),
            ("gem", "#9BE6FF", "#3F86C4", "#E6FAFF", "gem draw (GemBtn row), laid out as the gold card"),
            ("ad", "#B8EE8E", "#4F9A45", "#F0FFE0", "free ad draw (ADBtn row), once a day")):
        s = Svg(w, h if kind != "ad" else 240)
        s.add(draw_card(s, w, s.h, top, bot, band))
        save(f"Treasure/Draw/card_{kind}.svg", s, f"Draw screen card, {what}.")


def gen_upgrade_pieces():
    s = Svg(220, 180)
    s.add(panel(s, 6, 6, 204, 164, "#FFFFFF", "#F4EBDD", r=style.RADIUS_SMALL, sw=style.OUTLINE_SMALL))
    s.add(rect(18, 112, 180, 52, 14, fill="#000000", opacity=0.05))
    save("Treasure/up_box.svg", s, "Treasure upgrade list box ('Back', the touch area): picture in the upper part, "
                                   "name, level bar and level text in the lower band.")
    s = Svg(220, 180)
    s.add(rect(5, 5, 210, 170, style.RADIUS_SMALL + 4, stroke="#7DC46A", sw=10))
    s.add(rect(5, 5, 210, 170, style.RADIUS_SMALL + 4, stroke="#FFFFFF", sw=3, opacity=0.8))
    save("Treasure/up_select.svg", s, "Selection outline of an upgrade list box ('Back/Line'), shown on the chosen treasure.")
    s = Svg(48, 56)
    d = "M24,4 L44,28 L32,28 L32,52 L16,52 L16,28 L4,28 Z"
    s.add(g([path(d, fill=style.SHADOW_COLOR)], transform="translate(2,3)", opacity=style.SHADOW_OPACITY))
    s.add(path(d, fill=s.lin([(0, "#A8E07A"), (1, "#4F9A45")]), stroke=True, sw=style.OUTLINE_SMALL))
    s.add(path("M24,12 L34,24", stroke="#FFFFFF", sw=3, opacity=0.6))
    save("Treasure/up_arrow.svg", s, "Bobbing arrow ('upIcon') on an upgrade list box whose next level the player can pay for.")
    for state, border, fill_top, fill_bot, what in (
            ("off", "#D9B98A", "#FFFAEE", "#F6E8CC", "not chosen (toggle background)"),
            ("on", "#F59A3C", "#FFF1C2", "#FFD98A", "chosen (toggle checkmark, laid over the plate)")):
        s = Svg(260, 90)
        s.add(rect(4, 6, 250, 76, 30, fill=s.lin([(0, fill_top), (1, fill_bot)]), stroke=border, sw=6))
        if state == "on":
            s.add(circle(40, 44, 18, fill="#7DC46A", stroke=True, sw=3))
            s.add(path("M31,44 L38,51 L50,37", stroke="#FFFFFF", sw=5))
        else:
            s.add(circle(40, 44, 18, fill="#FFFFFF", stroke="#D9B98A", sw=3))
        save(f"Treasure/currency_{state}.svg", s, f"Upgrade pop-up currency choice plate, {what}; icon and name drawn on top.")


def gen():
    gen_draw_cards()
    gen_upgrade_pieces()
