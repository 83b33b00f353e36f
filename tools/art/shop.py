"""The shop's tabs: the exchange and royal-offer cards, the big cards of the daily
bonus and the rewarded ad with the cover shown once the bonus is taken, the chips
that list an ad's possible rewards, the ticket bundles of the bigger royal offers,
the cover of a sold-out offer and the royal offer's confirmation frame.

Every card is drawn at the size the shop shows it, so its outline keeps its weight.
"""
import math

import icons
import style
from out import save
from style import PAL
from svg import Svg, circle, g, gloss, ground_shadow, panel, poly, rect, star_points

INK = style.OUTLINE_COLOR
SW = style.OUTLINE
SWS = style.OUTLINE_SMALL

CARD_W, CARD_H = 280, 400
BIG_W, BIG_H = 800, 560


def card(name, top, bottom, seat, band, band_dk, what):
    """A shop card: a round seat for the picture on top and a price band at the bottom."""
    s = Svg(CARD_W, CARD_H)
    s.add(panel(s, 6, 6, CARD_W - 16, CARD_H - 16, top, bottom, r=style.RADIUS_SMALL + 8))
    s.add(circle(CARD_W / 2 - 2, 138, 104, fill=seat, opacity=0.8))
    s.add(rect(22, 298, CARD_W - 48, 78, 22, fill=s.lin([(0, band), (1, band_dk)]), stroke=True, sw=SWS))
    s.add(rect(32, 304, CARD_W - 68, 16, 8, fill="#FFFFFF", opacity=0.35))
    save(f"Shop/{name}.svg", s, what)


def gen_cards():
    card("exchange_card", "#FFFFFF", "#FFF3DE", PAL["cream2"], "#7FD4F2", PAL["gem_dk"],
         "Gem-for-gold exchange card (Scroll1/ExchangeGroup/ExchangeBtn<k>): the gold pile on the seat, "
         "the gold amount under it, the gem price on the blue band.")
    card("loyal_card", "#FFFFFF", "#F1E6FF", "#E4D2FA", "#C9A6F0", PAL["purple_dk"],
         "Royal-coin offer card (Scroll4/LoyalGroup/LoyalBtn<k>): the tickets on the seat, their name and "
         "count under them, the royal gold price on the purple band.")
    s = Svg(CARD_W, CARD_H)
    s.add(rect(6, 6, CARD_W - 16, CARD_H - 16, style.RADIUS_SMALL + 8, fill="#3A2410", opacity=0.55))
    save("Shop/soldout_cover.svg", s, "Cover over a royal offer bought today (its 'SoldOut' child, under the stamp).")


def sunburst(cx, cy, r, n, colour, op):
    rays = []
    for i in range(n):
        a0, a1 = 360.0 * i / n, 360.0 * (i + 0.5) / n
        p0 = (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))
        p1 = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
        rays.append(poly([(cx, cy), p0, p1], fill=colour))
    return g(rays, opacity=op)


def gen_big_cards():
    for name, c1, c2, rays, what in (
            ("bonus_card", "#FFFFFF", "#FFEFD2", PAL["gold"], "Daily bonus card (Scroll2/DailyBonusBtn): the gift on a sunburst, "
             "the bonus under it, the claim plate at the bottom."),
            ("ad_card", "#FFFFFF", "#E3F3FC", PAL["blue"], "Rewarded-ad card (Scroll3/ADBtn): the TV on a sunburst, the "
             "ads left today or the cooldown on the plate at the bottom.")):
        s = Svg(BIG_W, BIG_H)
        s.add(panel(s, 6, 6, BIG_W - 16, BIG_H - 16, c1, c2, r=style.RADIUS))
        s.add(sunburst(BIG_W / 2, 190, 230, 18, rays, 0.22))
        s.add(circle(BIG_W / 2, 190, 130, fill="#FFFFFF", opacity=0.55))
        save(f"Shop/{name}.svg", s, what)
    s = Svg(BIG_W, BIG_H)
    s.add(rect(6, 6, BIG_W - 16, BIG_H - 16, style.RADIUS, fill="#3A2410", opacity=0.8))
    save("Shop/dont_box.svg", s, "Cover over the daily bonus card once today's bonus is taken (DontBox), with the time "
         "until the next one.")
    s = Svg(420, 110)
    s.add(panel(s, 4, 4, 408, 96, PAL["orange_lt"], PAL["orange_dk"], r=48, sw=SWS))
    save("Shop/claim_plate.svg", s, "Plate at the foot of the daily bonus and ad cards, under their label.")
    s = Svg(132, 64)
    s.add(rect(3, 4, 124, 54, 27, fill="#FFFAEE", stroke=True, sw=3))
    s.add(rect(12, 9, 104, 10, 5, fill=PAL["cream3"], opacity=0.5))
    save("Shop/reward_chip.svg", s, "Chip listing one possible ad reward under the ad card (Scroll3/Rewards/...): icon "
         "and amount.")


def ticket_stack(s, c1, c2, emblem_fn):
    k = 1.2
    out = []
    for i, (dx, dy, rot) in enumerate(((-6, 18, -14), (12, 8, -4), (30, 2, 8))):
        emb = emblem_fn(s, SWS / k)
        t = icons.ticket(s, SWS / k, c1, c2, emb)
        out.append(g([icons.sc(t, k)], transform=f"translate({dx},{dy}) rotate({rot} 72 48)"))
    # a sparkle over the bundle
    out.append(poly(star_points(170, 26, 18, 7, 4), fill=PAL["gold_lt"], stroke=True, sw=3))
    return out


def gen_bundles():
    kinds = (("lottery", "#FFB0B8", "#D84A5A", icons.lottery_emblem, "lottery tickets (LOTS)"),
             ("gold", "#FFE58A", "#E39B16", icons.gold_icon, "gold-draw tickets (GOLS)"),
             ("gem", "#A8ECFF", "#2A8CC8", lambda s, w: icons.gem_icon(s, w), "gem-draw tickets (GEMS)"))
    for name, c1, c2, emb, what in kinds:
        s = Svg(200, 150)
        s.add(ticket_stack(s, c1, c2, emb))
        save(f"Shop/bundle_{name}.svg", s, f"A bundle of {what}: the bigger royal offer of its kind.")


def gen_confirm():
    s = Svg(760, 640)
    s.add(panel(s, 6, 6, 744, 624, "#FBF4FF", "#E6D6F7", r=style.RADIUS))
    s.add(rect(6, 6, 744, 110, style.RADIUS, fill=s.lin([(0, "#B58BE6"), (1, PAL["purple"])]), stroke=True, sw=SW))
    s.add(rect(20, 16, 716, 24, 12, fill="#FFFFFF", opacity=0.3))
    s.add(rect(150, 170, 456, 200, 28, fill="#FFFFFF", opacity=0.75))
    s.add(gloss(120, 60, 40, 10, -10, 0.25))
    save("Shop/loyal_confirm.svg", s, "The royal offer's own confirmation (LoyalPopUp): title band, the tickets and "
         "their price on the white plate, Yes and No below.")


PILE_ROWS = ((2,), (2, 1), (3, 2), (4, 3), (4, 3, 2), (4, 3, 2, 1))


def gen_piles():
    """Six piles of coins, one for each exchange, growing with the gold it gives."""
    k_coin, step, rise = 0.6, 52, 36
    for k, rows in enumerate(PILE_ROWS):
        s = Svg(220, 200)
        s.add(ground_shadow(110, 178, max(rows) * 27 + 6, 10))
        coins = []
        for r, n in enumerate(rows):
            y = 112 - r * rise
            x0 = 110 - ((n - 1) * step + 100 * k_coin) / 2
            for i in range(n):
                coins.append(icons.sc(icons.gold_icon(s, SWS / k_coin), k_coin, x0 + i * step, y))
        s.add(coins)
        if k >= 4:
            s.add(poly(star_points(186, 40, 16, 6, 4), fill=PAL["gold_lt"], stroke=True, sw=3))
        if k == 5:
            s.add(poly(star_points(34, 62, 12, 5, 4), fill=PAL["gold_lt"], stroke=True, sw=3))
        save(f"Shop/exchange_pile{k}.svg", s, f"Gold pile {k + 1} of 6 (ExchangeBtn{k}'s 'Pile'): "
             f"{sum(rows)} coins, more for the bigger exchanges.")


def gen():
    gen_piles()
    gen_cards()
    gen_big_cards()
    gen_bundles()
    gen_confirm()
