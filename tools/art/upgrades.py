"""The filling list and the filling upgrade: the shop's filling tab icon, the list's
cards and their MAX plate, the currency switches and the payment slider's handle,
and the upgrade's success and failure pictures.

The card is drawn light (cream on white) because the game tints it dark for a
filling that cannot be bought yet.
"""
import math

import style
from out import save
from pastries import filling, fish
from style import PAL
from svg import Svg, circle, ellipse, g, gloss, panel, path, poly, rect, shadow_of, star_points

INK = style.OUTLINE_COLOR
SW = style.OUTLINE
SWS = style.OUTLINE_SMALL


def up_arrow(cx, top, w, h, fill, sw):
    """A fat arrow pointing up: head on top, `w` wide, `h` tall."""
    hw, sh = w / 2, w * 0.22
    pts = [(cx, top), (cx + hw, top + h * 0.48), (cx + sh, top + h * 0.48), (cx + sh, top + h),
           (cx - sh, top + h), (cx - sh, top + h * 0.48), (cx - hw, top + h * 0.48)]
    return [poly(pts, fill=fill, stroke=True, sw=sw)]


def bar_pair(name, w, top, h, colours, across, what_bg, what_fill):
    """A rounded bar's dark track (`name`_bg) and its glossy fill (`name`_fill), 40 px high;
    the fill's gradient runs along the bar when `across`, else from top to bottom."""
    s = Svg(w, 40)
    s.add(rect(3, top, w - 6, h, h / 2, fill="#5A3414", opacity=0.3))
    s.add(rect(3, top, w - 6, h, h / 2, stroke=True, sw=SWS))
    save(f"Upgrade/{name}_bg.svg", s, what_bg)
    s = Svg(w, 40)
    grad = s.lin([(0, colours[0]), (1, colours[1])], 0, 0, 1, 0) if across else s.lin([(0, colours[0]), (1, colours[1])])
    s.add(rect(3, top, w - 6, h, h / 2, fill=grad))
    s.add(rect(12, top + 4, w - 24, h * 0.27, 4, fill="#FFFFFF", opacity=0.45))
    save(f"Upgrade/{name}_fill.svg", s, what_fill)


def gen_tab_icon():
    s = Svg(120, 120)
    # a red-bean dollop in a cream bowl, with a green level-up arrow
    s.add(shadow_of(ellipse, 56, 90, 44, 16))
    s.add(path("M12,62 L100,62 C98,92 80,106 56,106 C32,106 14,92 12,62 Z",
               fill=s.lin([(0, PAL["cream"]), (1, PAL["cream3"])]), stroke=True, sw=SWS))
    s.add(filling(s, 0, 56, 54, 30, SWS * 0.9))
    s.add(path("M12,62 L100,62", stroke=INK, sw=SWS))
    s.add(up_arrow(96, 10, 36, 48, s.lin([(0, "#9EE08A"), (1, PAL["green_dk"])]), SWS * 0.9))
    save("Shop/tabicon_filling.svg", s, "Icon of the shop's filling tab (TabBtn0): a filling in a bowl with a level-up arrow.")


def gen_cards():
    s = Svg(860, 210)
    s.add(panel(s, 6, 6, 842, 190, "#FFFFFF", "#FFF3DE", r=style.RADIUS_SMALL + 8))
    # the picture's round seat at the left and a soft band under the price plate
    s.add(circle(106, 104, 78, fill="#FBE6BC", opacity=0.75))
    s.add(rect(600, 40, 236, 128, 24, fill=PAL["cream3"], opacity=0.25))
    save("Upgrade/mat_card.svg", s, "Filling list card (BuyMatBtn image): picture seat at the left, name, level bar "
         "or free-filling days in the middle, price plate at the right; drawn light so the 2A2A2A lock tint reads.")

    s = Svg(130, 36)
    s.add(ellipse(65, 18, 60, 14, fill=INK, opacity=0.22))
    save("Upgrade/mat_shadow.svg", s, "Soft shadow under a list card's filling picture ('Shadow').")

    s = Svg(220, 96)
    s.add(panel(s, 4, 4, 206, 82, "#C9B8A6", "#8F7A66", r=style.RADIUS_SMALL + 8, sw=SWS))
    for i, x in enumerate((30, 190)):
        s.add(poly(star_points(x, 44, 14, 6), fill=PAL["gold"], stroke=True, sw=SWS * 0.7))
    save("Upgrade/price_max.svg", s, "Price plate of a filling at the highest level (soldOutSprite); 'MAX' is a label on it.")

    bar_pair("level_bar", 400, 3, 34, ("#FFD36A", "#F08A24"), False,
             "Level bar track of a list card ('LvBar'); the fill is level_bar_fill.",
             "Level bar fill ('LvBar/Fill', filled horizontally to level / 120).")


def gen_controls():
    s = Svg(270, 84)
    s.add(panel(s, 4, 4, 256, 72, "#FFFAEE", "#F3E0BE", r=style.RADIUS_SMALL + 10, sw=SWS))
    s.add(rect(18, 14, 52, 52, 12, fill="#FFFFFF", stroke=True, sw=SWS))
    save("Upgrade/toggle_plate.svg", s, "Currency switch of the upgrade pop-up (gold, royal gold, gems): the empty box at "
         "the left takes UI/toggle_on's tick, the currency's icon and name are drawn beside it.")

    s = Svg(72, 72)
    s.add(shadow_of(circle, 34, 34, 28))
    s.add(circle(34, 34, 28, fill=s.rad([(0, "#FFFFFF"), (1, PAL["gold"])], 0.4, 0.35, 0.7), stroke=True, sw=SWS))
    s.add(circle(34, 34, 10, fill=PAL["orange"], stroke=True, sw=SWS * 0.7))
    save("Upgrade/slider_handle.svg", s, "Handle of the upgrade pop-up's payment slider (matPersentExpBar).")

    bar_pair("slider", 600, 5, 30, ("#9EE08A", PAL["green_dk"]), True,
             "Track of the upgrade pop-up's payment slider.",
             "Fill of the payment slider: the share of the price paid (filled horizontally).")

    s = Svg(250, 80)
    s.add(rect(4, 6, 240, 66, 33, fill="#FFFAEE", stroke=True, sw=SWS))
    s.add(rect(16, 12, 216, 12, 6, fill="#FFCB3D", opacity=0.4))
    save("Upgrade/price_box.svg", s, "Price box of the upgrade pop-up (goldBox, loyalBox, gemBox): icon at the left, amount label.")


def gen_results():
    # success: a golden pastry rising on a star burst
    s = Svg(420, 360)
    rays = []
    for i in range(12):
        a = math.radians(i * 30)
        a2 = math.radians(i * 30 + 12)
        rays.append(poly([(210, 180), (210 + 200 * math.cos(a), 180 + 200 * math.sin(a)),
                          (210 + 200 * math.cos(a2), 180 + 200 * math.sin(a2))], fill=PAL["gold_lt"], opacity=0.55))
    s.add(g(rays))
    s.add(poly(star_points(210, 180, 150, 96, n=12), fill=s.rad([(0, "#FFF6C8"), (1, PAL["gold"])]),
               stroke=True, sw=SW))
    body = fish(s, "#FFD36A", "#E39B16", 0.9, "", SW / 0.62, seed=3)
    s.add(g(body, transform="translate(148,86) scale(0.62)"))
    s.add(up_arrow(340, 40, 70, 100, s.lin([(0, "#9EE08A"), (1, PAL["green_dk"])]), SW))
    save("Upgrade/result_success.svg", s, "Upgrade result, success (result_sucGroup): a golden pastry on a star burst "
         "with a level-up arrow; the group grows in from the middle.")

    s = Svg(700, 560)
    sparks = []
    for i in range(14):
        a = math.radians(i * (360 / 14) + 8)
        r = 250 + (i % 3) * 18
        cx, cy = 350 + r * math.cos(a), 280 + r * 0.78 * math.sin(a)
        k = 18 if i % 2 == 0 else 11
        sparks.append(poly(star_points(cx, cy, k, k * 0.42, n=4, rot=0), fill="#FFFFFF" if i % 3 else PAL["gold_lt"],
                           stroke=PAL["gold_dk"], sw=2.5))
    s.add(g(sparks))
    save("Upgrade/result_effect.svg", s, "Sparkles around the success picture (result_sucEffect), shown 0.2 s after it.")

    # failure: a pale, burnt little pastry under a rain cloud
    s = Svg(420, 360)
    s.add(ellipse(210, 318, 130, 20, fill=INK, opacity=0.15))
    body = fish(s, "#B7A48C", "#7A634C", 0.9, "", SW / 0.55, seed=5)
    s.add(g(body, transform="translate(262,160) rotate(90) scale(0.55)"))
    s.add(path("M108,120 C100,80 140,58 162,70 C170,30 240,20 258,62 C292,52 320,86 306,120 C318,144 292,150 280,142 "
               "L132,142 C112,146 96,134 108,120 Z", fill=s.lin([(0, "#C4CED8"), (1, "#8996A4")]), stroke=True, sw=SW))
    for x in (150, 200, 250, 290):
        s.add(path(f"M{x},160 C{x - 10},176 {x - 8},188 {x},188 C{x + 8},188 {x + 10},176 {x},160 Z",
                   fill="#6DB6EA", stroke=True, sw=SWS))
    s.add(gloss(180, 84, 24, 10, rot=-10, op=0.5))
    save("Upgrade/result_fail.svg", s, "Upgrade result, failure (result_failGroup): a pale pastry under a rain cloud.")


def gen():
    gen_tab_icon()
    gen_cards()
    gen_controls()
    gen_results()
