"""The royal bank's counter pieces: the banker's big speech bubble, the tall service
windows, the two bank books with their five ruled rows, the tip plate and the
exchange arrow. The hall, the counter desk, the banker and the small boxes are in
scenery.py and cats.py."""
import style
from out import save
from svg import Svg, g, line, path, poly, rect, shadow_of

INK = style.OUTLINE_COLOR
SW = style.OUTLINE

# The bank's royal purple, as the hall and the counter desk.
ROYAL = ("#8E5AA0", "#5A2E6A")
# Book covers: deposits blue, loans a brick red.
BOOKS = {
    "inout": (("#6DB6EA", "#3F86C4"), "#DDEBF4", "#BFD3EA"),
    "loan": (("#F08A6E", "#C0503A"), "#F8E2DA", "#EBC3B6"),
}

# A book page: a header band for the column names and five rows of 80 px.
BOOK_W, BOOK_H = 880, 560
PAGE_X, PAGE_Y, PAGE_W = 30, 30, 820
HEAD_H, ROW_H, ROWS = 80, 80, 5


def bubble():
    """The banker's bubble: a rounded cloud with the tail at the bottom middle."""
    w, h, tail = 960, 440, 50
    s = Svg(w, h)
    b = h - tail - 12
    d = (f"M48,10 L{w - 48},10 Q{w - 10},10 {w - 10},48 L{w - 10},{b - 38} Q{w - 10},{b} {w - 48},{b} "
         f"L{w / 2 + 46},{b} L{w / 2},{h - 10} L{w / 2 - 20},{b} L48,{b} Q10,{b} 10,{b - 38} L10,48 Q10,10 48,10 Z")
    s.add(g([path(d, fill=style.SHADOW_COLOR)], transform="translate(5,8)", opacity=style.SHADOW_OPACITY))
    s.add(path(d, fill=s.lin([(0, "#FFFFFF"), (1, "#FFF4E4")]), stroke=True, sw=SW))
    s.add(rect(40, 24, w - 80, 14, 7, fill="#FFCB3D", opacity=0.35))
    save("Bank/speech_bubble.svg", s, "The banker's speech bubble (SpeechGroup/Speech): the greeting typed at the top, "
                                      "the three service buttons below; tail at the bottom middle, towards the banker.")


def window():
    w, h = 980, 1400
    s = Svg(w, h)
    s.add(shadow_of(rect, 6, 6, w - 20, h - 20, style.RADIUS))
    s.add(rect(6, 6, w - 20, h - 20, style.RADIUS, fill=s.lin([(0, ROYAL[0]), (1, ROYAL[1])]), stroke=True, sw=SW))
    s.add(rect(30, 30, w - 68, h - 68, style.RADIUS - 12, fill=s.lin([(0, "#FFFAEE"), (1, "#F3EAD8")]), stroke=True,
               sw=SW * 0.6))
    s.add(rect(30, 30, w - 68, 120, style.RADIUS - 12, fill="#FFCB3D", opacity=0.5))
    s.add(rect(44, 160, w - 96, 4, 2, fill="#C7AE8A", opacity=0.8))
    save("Bank/window_large.svg", s, "Tall bank window frame (InOutPopUp and LoanPopUp): header band for the title, "
                                     "the bank book above, balances and amount fields below.")


def books():
    for name, ((top, bot), stripe, rule) in BOOKS.items():
        s = Svg(BOOK_W, BOOK_H)
        s.add(shadow_of(rect, 6, 6, BOOK_W - 16, BOOK_H - 16, 24))
        s.add(rect(6, 6, BOOK_W - 16, BOOK_H - 16, 24, fill=s.lin([(0, top), (1, bot)]), stroke=True, sw=SW))
        page_h = HEAD_H + ROW_H * ROWS + 10
        s.add(rect(PAGE_X, PAGE_Y, PAGE_W, page_h, 16, fill="#FFFFFF", stroke=True, sw=4))
        s.add(rect(PAGE_X + 2, PAGE_Y + 2, PAGE_W - 4, HEAD_H - 2, 14, fill=stripe))
        s.add(line(PAGE_X, PAGE_Y + HEAD_H, PAGE_X + PAGE_W, PAGE_Y + HEAD_H, stroke=INK, sw=3))
        for r in range(1, ROWS):
            y = PAGE_Y + HEAD_H + ROW_H * r
            s.add(line(PAGE_X + 16, y, PAGE_X + PAGE_W - 16, y, stroke=rule, sw=3))
        # Column rules: day, order, amount, balance.
        for x in (110, 260, 540):
            s.add(line(PAGE_X + x, PAGE_Y + 12, PAGE_X + x, PAGE_Y + page_h - 12, stroke=rule, sw=2))
        # A stitched spine at the bottom edge.
        for x in range(60, BOOK_W - 40, 44):
            s.add(line(x, BOOK_H - 26, x + 22, BOOK_H - 26, stroke="#FFFFFF", sw=4, opacity=0.6))
        book = "deposit" if name == "inout" else "loan"
        save(f"Bank/book_{name}.svg", s, f"The {book} book ({'InOutManager' if name == 'inout' else 'LoanManager'}): "
                                         f"column names on the header band, five rows of {ROW_H} px from y = "
                                         f"{PAGE_Y + HEAD_H}, x = {PAGE_X} to {PAGE_X + PAGE_W}.")


def tip_plate():
    s = Svg(820, 76)
    s.add(rect(4, 4, 812, 68, 34, fill="#B8392F", opacity=0.92), rect(4, 4, 812, 68, 34, stroke="#FFE2B0", sw=3))
    save("Bank/tip_plate.svg", s, "Plate behind a window's tip (TipText), shown for a second when an operation fails.")


def arrow():
    s = Svg(120, 90)
    pts = [(10, 30), (66, 30), (66, 10), (110, 45), (66, 80), (66, 60), (10, 60)]
    s.add(g([poly(pts, fill=style.SHADOW_COLOR)], transform="translate(4,6)", opacity=style.SHADOW_OPACITY))
    s.add(poly(pts, fill=s.lin([(0, "#FFE58A"), (1, "#E39B16")]), stroke=True, sw=style.OUTLINE_SMALL))
    save("Bank/exchange_arrow.svg", s, "Arrow between the gold and the royal gold fields of the exchange window.")


def gen():
    bubble()
    window()
    books()
    tip_plate()
    arrow()
