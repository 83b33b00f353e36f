"""The scratch lottery's extra pieces: the badge of a card waiting to be scratched,
the coin beside the card's hint, and the row plate of the odds pop-up.

The card, its cover, the first-rank glow and the lottery buttons live with the
scenery family (scenery.py, gen_lotto).
"""
import style
from out import save
from svg import Svg, circle, gloss, line, panel, path, rect, shadow_of

INK = style.OUTLINE_COLOR


def gen_badge():
    # A red dot with an exclamation mark, at the lottery button's top-right corner.
    s = Svg(48, 48)
    s.add(shadow_of(circle, 24, 24, 20))
    s.add(circle(24, 24, 20, fill=s.lin([(0, "#FF7A6A"), (1, "#D8392F")]), stroke=True, sw=style.OUTLINE_SMALL))
    s.add(rect(20.5, 11, 7, 17, 3.5, fill="#FFFFFF"))
    s.add(circle(24, 34, 4, fill="#FFFFFF"))
    s.add(gloss(16, 15, 5, 2.5, -35, 0.45))
    save("Lotto/badge.svg", s, "Badge on the main screen's lottery button while a bought card waits to be scratched.")


def gen_coin():
    # A gold coin held at a slant, three scratch strokes behind it: how to play.
    s = Svg(96, 96)
    for k in range(3):
        y = 30 + k * 16
        s.add(line(8, y + 10, 44, y - 6, stroke="#B9BCC8", sw=6, stroke_linecap="round"))
    s.add(shadow_of(circle, 60, 54, 28))
    s.add(circle(60, 54, 28, fill=s.lin([(0, "#FFE27A"), (1, "#E8A42C")]), stroke=True, sw=style.OUTLINE_SMALL))
    s.add(circle(60, 54, 19, fill="none", stroke="#C9861E", sw=3))
    s.add(path("M54,44 L60,40 L60,68 M53,68 L67,68", stroke="#C9861E", sw=4, stroke_linecap="round",
               stroke_linejoin="round"))
    s.add(gloss(50, 40, 8, 4, -35, 0.6))
    save("Lotto/coin.svg", s, "Coin beside the scratch card's hint (rub the silver to scratch it).")


def gen_row():
    # One rank's line in the odds pop-up: the rank's medal well at the left.
    w, h = 700, 96
    s = Svg(w, h)
    s.add(panel(s, 4, 4, w - 12, h - 14, "#FFFAEE", "#FBE6BC", r=style.RADIUS_SMALL, sw=style.OUTLINE_SMALL))
    s.add(circle(54, 43, 30, fill="#F8A7B8", opacity=0.55))
    save("Lotto/odds_row.svg", s, "A rank's line in the lottery odds pop-up: rank in the well at the left, chance and prize.")


def gen():
    gen_badge()
    gen_coin()
    gen_row()
