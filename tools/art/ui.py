"""Pop-up frames, buttons, tabs, switches, bars, hearts and the other interface pieces.

Frames and buttons are plain rounded rectangles with even borders, so the engine
may stretch them as 9-slices (corner radius = style.RADIUS, keep 48 px corners).
"""
import math

import style
from out import save
from style import PAL
from svg import (Svg, circle, ellipse, g, gloss, line, num, panel, path, poly, rect, shadow_of,
                 star_points)

INK = style.OUTLINE_COLOR
SW = style.OUTLINE


def frame(s, w, h, border="#F59A3C", border_dk="#D9731F", inner="#FFF4DC", inner_dk="#FBE6BC", r=None):
    r = style.RADIUS if r is None else r
    o = [shadow_of(rect, 6, 6, w - 18, h - 18, r)]
    o.append(rect(6, 6, w - 18, h - 18, r, fill=s.lin([(0, border), (1, border_dk)]), stroke=True, sw=SW))
    b = 22
    o.append(rect(6 + b, 6 + b, w - 18 - 2 * b, h - 18 - 2 * b, max(8, r - b * 0.6), fill=s.lin([(0, inner), (1, inner_dk)]),
                  stroke=True, sw=SW * 0.6))
    o.append(rect(14, 12, w - 34, 10, 5, fill="#FFFFFF", opacity=0.35))
    return o


def gen_frames():
    for name, (w, h), what in (
            ("popup_large", (960, 1440), "Large pop-up frame: stock bag, filling bag, encyclopedia, shop, draw screen, SP pop-up"),
            ("popup_medium", (920, 1000), "Medium pop-up frame: treasure detail, guest profile, settlement, options, upgrade"),
            ("popup_small", (800, 560), "Small frame: confirm pop-up (judgePopUp), royal shop and lottery confirmations, price pop-up"),
            ("popup_notice", (760, 220), "Notice pop-up frame (one-second message, noticePopUp)")):
        s = Svg(w, h)
        s.add(frame(s, w, h))
        save(f"UI/{name}.svg", s, what + "; 9-slice friendly (36 px radius, even border).")
    s = Svg(800, 600)
    s.add(rect(4, 4, 792, 592, style.RADIUS_SMALL, fill=s.lin([(0, "#FFFAEE"), (1, "#FBEBCB")]), stroke="#D9B98A", sw=4))
    save("UI/panel_inner.svg", s, "Inner cream panel for lists and text areas inside pop-ups; 9-slice friendly.")
    s = Svg(640, 130)
    d = "M40,20 L600,20 L580,60 L600,100 L40,100 L60,60 Z"
    s.add(g([path(d, fill=style.SHADOW_COLOR)], transform="translate(5,7)", opacity=style.SHADOW_OPACITY))
    s.add(path(d, fill=s.lin([(0, "#FF8A5A"), (1, "#D9482E")]), stroke=True, sw=SW))
    s.add(rect(80, 30, 480, 14, 7, fill="#FFFFFF", opacity=0.3))
    save("UI/popup_header.svg", s, "Ribbon banner for pop-up titles (title text drawn on top).")
    s = Svg(1080, 1920)
    s.add(rect(0, 0, 1080, 1920, 0, fill="#1A0E06", opacity=0.62))
    save("UI/dimmer.svg", s, "Background dimmer (popBackGround 1-4, pop-up backdrops): full screen, translucent.")
    s = Svg(1080, 150)
    s.add(rect(0, 0, 1080, 150, 0, fill=s.lin([(0, "#8B5A2B"), (1, "#6A3F1C")])))
    s.add(rect(0, 138, 1080, 12, 0, fill="#5A3414"))
    s.add(rect(0, 0, 1080, 10, 0, fill="#FFFFFF", opacity=0.15))
    save("UI/topbar.svg", s, "Top bar background strip (gold, gems, royal gold, tickets, day, clock, buttons).")
    s = Svg(250, 72)
    s.add(rect(4, 6, 240, 60, 30, fill="#3A2012", opacity=0.55), rect(4, 6, 240, 60, 30, stroke="#FFE2B0", sw=3, opacity=0.6))
    save("UI/counter_plate.svg", s, "Rounded plate behind a top-bar counter (icon at its left end, amount label inside).")


BTN = {
    "orange": ("#FFB865", "#E07A22"), "green": ("#A8E07A", "#4F9A45"), "red": ("#FF8A7A", "#C8402E"),
    "blue": ("#8CCBF5", "#3F86C4"), "grey": ("#CFC8C0", "#8E8680"), "yellow": ("#FFE27A", "#E3A516"),
}


def gen_buttons():
    for col, (a, b) in BTN.items():
        for (w, h), suf in (((360, 120), ""), ((220, 96), "_small")):
            s = Svg(w, h)
            s.add(panel(s, 4, 4, w - 14, h - 16, a, b, r=min(style.RADIUS, (h - 16) / 2)))
            what = {"grey": "disabled / sold-out state", "red": "No / cancel", "green": "Yes / OK / confirm",
                    "orange": "general action (start, open, buy)", "blue": "secondary action (tabs of actions, bank)",
                    "yellow": "reward / claim"}[col]
            save(f"UI/btn_{col}{suf}.svg", s, f"{'Small ' if suf else ''}{col} text button, {what}; label drawn on top; 9-slice friendly.")
    glyphs = {
        "pause": ("Pause button (PauseGame.PauseToGame)", lambda s: [rect(38, 32, 16, 56, 6, fill="#FFFFFF", stroke=True, sw=4),
                                                                    rect(66, 32, 16, 56, 6, fill="#FFFFFF", stroke=True, sw=4)]),
        "options": ("Options button (gear)", lambda s: gear()),
        "dic": ("Encyclopedia (도감) button: book with a paw print", lambda s: book()),
        "shop": ("Shop button (shop_Btn): striped awning", lambda s: shop()),
        "bag_stock": ("Stock bag button (bag_Btn, 붕어빵 보관함): paper bag of pastries", lambda s: bag()),
        "bag_filling": ("Filling bag button (mat_Btn, 속재료 보관함): jar of red bean", lambda s: jar()),
        "play": ("Resume / play button", lambda s: [poly([(46, 30), (46, 90), (92, 60)], fill="#FFFFFF", stroke=True, sw=4)]),
        "home": ("Home / title button", lambda s: [poly([(28, 62), (60, 30), (92, 62)], fill="#FFFFFF", stroke=True, sw=4),
                                                   rect(38, 58, 44, 34, 4, fill="#FFFFFF", stroke=True, sw=4), rect(54, 70, 12, 22, 3, fill="#E07A22")]),
        "info": ("Odds / information button (persentBtn)", lambda s: [circle(60, 36, 7, fill="#FFFFFF", stroke=True, sw=3),
                                                                       rect(53, 50, 14, 40, 6, fill="#FFFFFF", stroke=True, sw=3)]),
        "sp": ("SP pop-up button (spBtn)", lambda s: [path("M44,88 L44,34 L64,34 Q80,34 80,50 Q80,66 64,66 L44,66", stroke=INK, sw=16),
                                                     path("M44,88 L44,34 L64,34 Q80,34 80,50 Q80,66 64,66 L44,66", stroke="#FFFFFF", sw=8)]),
    }
    for name, (what, fn) in glyphs.items():
        for size, col in ((120, "orange"),):
            s = Svg(size, size)
            a, b = BTN[col]
            s.add(shadow_of(circle, 58, 58, 52), circle(58, 58, 52, fill=s.lin([(0, a), (1, b)]), stroke=True, sw=SW))
            s.add(g(fn(s), transform="translate(-2,-2)"))
            s.add(gloss(38, 30, 14, 6, -35, 0.55))
            save(f"UI/btn_{name}.svg", s, what + ".")
    s = Svg(96, 96)
    s.add(shadow_of(circle, 46, 46, 40), circle(46, 46, 40, fill=s.lin([(0, "#FF8A7A"), (1, "#C8402E")]), stroke=True, sw=SW))
    s.add(path("M32,32 L60,60 M60,32 L32,60", stroke=INK, sw=16), path("M32,32 L60,60 M60,32 L32,60", stroke="#FFFFFF", sw=8))
    s.add(gloss(32, 24, 10, 4, -35, 0.55))
    save("UI/close.svg", s, "Close (X) button of every pop-up.")
    for side, pts in (("left", [(58, 22), (30, 48), (58, 74)]), ("right", [(34, 22), (62, 48), (34, 74)])):
        s = Svg(96, 96)
        s.add(shadow_of(circle, 46, 46, 40), circle(46, 46, 40, fill=s.lin([(0, "#FFE27A"), (1, "#E3A516")]), stroke=True, sw=SW))
        s.add(poly(pts, stroke=INK, sw=16, closed=False), poly(pts, stroke="#FFFFFF", sw=8, closed=False))
        save(f"UI/arrow_{side}.svg", s, f"Round {side} arrow button: filling-count selector (Left/RightBtnDown), draw count, pages.")
    for side, sx in (("plus", 1), ("minus", 0)):
        s = Svg(80, 80)
        s.add(shadow_of(rect, 6, 6, 64, 64, 18), rect(6, 6, 64, 64, 18, fill=s.lin([(0, "#A8E07A"), (1, "#4F9A45")]) if sx else s.lin([(0, "#FF8A7A"), (1, "#C8402E")]), stroke=True, sw=SW))
        s.add(line(22, 38, 54, 38, stroke="#FFFFFF", sw=9))
        if sx:
            s.add(line(38, 22, 38, 54, stroke="#FFFFFF", sw=9))
        save(f"UI/btn_{side}.svg", s, f"Small {side} button: skill Up/Down, trade box Plus/Cha.")


def gear():
    pts = []
    for i in range(16):
        r = 38 if i % 2 == 0 else 28
        a = math.radians(i * 22.5)
        pts.append((60 + r * math.cos(a), 60 + r * math.sin(a)))
    return [poly(pts, fill="#FFFFFF", stroke=True, sw=4), circle(60, 60, 12, fill="#E07A22", stroke=True, sw=4)]


def book():
    return [rect(30, 28, 60, 66, 8, fill="#E8574A", stroke=True, sw=4), rect(38, 28, 52, 58, 6, fill="#FFFAEE", stroke=True, sw=3),
            circle(64, 62, 9, fill="#F59A3C"), circle(54, 48, 4.5, fill="#F59A3C"), circle(64, 44, 4.5, fill="#F59A3C"),
            circle(74, 48, 4.5, fill="#F59A3C")]


def shop():
    o = [rect(30, 54, 60, 40, 4, fill="#FFFAEE", stroke=True, sw=4)]
    for k in range(4):
        o.append(path(f"M{26 + k * 17},34 L{43 + k * 17},34 L{43 + k * 17},52 Q{34.5 + k * 17},62 {26 + k * 17},52 Z",
                      fill="#E8574A" if k % 2 == 0 else "#FFFFFF", stroke=True, sw=3))
    o.append(rect(48, 68, 24, 26, 3, fill="#8B5A2B"))
    return o


def bag():
    return [path("M32,46 L88,46 L84,94 L36,94 Z", fill="#E8C58E", stroke=True, sw=4),
            path("M42,46 Q42,26 60,26 Q78,26 78,46", stroke=INK, sw=5),
            path("M44,70 C48,62 64,62 70,68 L78,64 L76,72 L78,80 L70,76 C64,82 48,80 44,70 Z", fill="#F0B45A", stroke=True, sw=3)]


def jar():
    return [rect(38, 26, 44, 12, 4, fill="#8B5A2B", stroke=True, sw=4),
            path("M36,40 L84,40 L86,86 Q86,94 78,94 L42,94 Q34,94 34,86 Z", fill="#DDF1FA", stroke=True, sw=4),
            path("M38,60 Q60,52 82,60 L84,86 Q84,90 78,90 L42,90 Q36,90 36,86 Z", fill="#7A2E2E"),
            circle(50, 70, 4, fill="#A8484A"), circle(66, 76, 4, fill="#A8484A"), circle(58, 64, 3, fill="#A8484A")]


def gen_controls():
    for on in (True, False):
        s = Svg(240, 110)
        top, bot = ("#FFB865", "#E07A22") if on else ("#E8D3B4", "#C9A97E")
        s.add(path("M10,104 L10,30 Q10,8 32,8 L208,8 Q230,8 230,30 L230,104 Z", fill=s.lin([(0, top), (1, bot)]), stroke=True, sw=SW))
        s.add(rect(22, 18, 196, 14, 7, fill="#FFFFFF", opacity=0.35 if on else 0.2))
        save(f"UI/tab_{'on' if on else 'off'}.svg", s, f"Pop-up tab, {'selected' if on else 'not selected'} "
                                                     f"(encyclopedia dic_BtnSprite[{1 if on else 0}], settings tabs).")
        s = Svg(180, 90)
        s.add(shadow_of(rect, 6, 8, 164, 70, 35))
        s.add(rect(6, 8, 164, 70, 35, fill=s.lin([(0, "#A8E07A"), (1, "#4F9A45")]) if on else s.lin([(0, "#CFC8C0"), (1, "#8E8680")]),
                   stroke=True, sw=SW))
        kx = 133 if on else 43
        s.add(circle(kx, 43, 28, fill="#FFFFFF", stroke=True, sw=SW), gloss(kx - 8, 34, 9, 4, -30, 0.8))
        save(f"UI/switch_{'on' if on else 'off'}.svg", s, f"On/off switch, {'on' if on else 'off'} (options: music, effects).")
        s = Svg(64, 64)
        s.add(rect(6, 6, 50, 50, 12, fill="#FFFAEE", stroke=True, sw=style.OUTLINE_SMALL))
        if on:
            s.add(path("M16,32 L28,44 L50,18", stroke="#4F9A45", sw=9))
        save(f"UI/toggle_{'on' if on else 'off'}.svg", s, f"Check box, {'ticked' if on else 'empty'} (patch notes' 'don't show today').")
    # speech bubble: body plus a tail pointing down-left toward the guest
    s = Svg(480, 300)
    d = ("M40,20 L440,20 Q464,20 464,44 L464,206 Q464,230 440,230 L150,230 L96,286 L104,230 L40,230 "
         "Q16,230 16,206 L16,44 Q16,20 40,20 Z")
    s.add(g([path(d, fill=style.SHADOW_COLOR)], transform="translate(5,8)", opacity=style.SHADOW_OPACITY))
    s.add(path(d, fill=s.lin([(0, "#FFFFFF"), (1, "#FFF1D8")]), stroke=True, sw=SW))
    s.add(rect(34, 32, 410, 16, 8, fill="#FFFFFF", opacity=0.7))
    save("UI/speech_bubble.svg", s, "Guest's speech bubble (order text and the filling icons x counts); tail points down-left at the guest.")
    s = Svg(400, 220)
    d = "M36,14 L364,14 Q388,14 388,38 L388,160 Q388,184 364,184 L236,184 L200,214 L184,184 L36,184 Q12,184 12,160 L12,38 Q12,14 36,14 Z"
    s.add(path(d, fill="#FFFFFF", stroke=True, sw=SW))
    save("UI/speech_bubble_small.svg", s, "Small speech bubble with the tail at the bottom middle (banker, association cat, carousel line).")
    s = Svg(320, 40)
    s.add(rect(3, 3, 314, 34, 17, fill="#5A3414", opacity=0.45), rect(3, 3, 314, 34, 17, stroke=True, sw=style.OUTLINE_SMALL))
    save("UI/patience_bg.svg", s, "Guest patience bar background (empty track).")
    s = Svg(320, 40)
    s.add(rect(7, 7, 306, 26, 13, fill=s.lin([(0, "#FFE27A"), (0.5, "#A8E07A"), (1, "#4F9A45")], 0, 0, 1, 0)))
    s.add(rect(14, 10, 292, 7, 3.5, fill="#FFFFFF", opacity=0.5))
    # A dark line just inside the track's rim: the filled part reads apart from the
    # empty one without its colours.
    s.add(rect(8.5, 8.5, 303, 23, 11.5, stroke="#2B1A0C", sw=3))
    save("UI/patience_fill.svg", s, "Guest patience bar fill (Image filled mode, horizontal); sits inside patience_bg, "
         "outlined in dark so it reads in greyscale.")
    s = Svg(400, 36)
    s.add(rect(3, 3, 394, 30, 15, fill="#5A3414", opacity=0.4), rect(3, 3, 394, 30, 15, stroke=True, sw=style.OUTLINE_SMALL))
    save("UI/bar_bg.svg", s, "Generic progress bar background: treasure level bar, loading bar, upgrade bars.")
    s = Svg(400, 36)
    s.add(rect(6, 6, 388, 24, 12, fill=s.lin([(0, "#FFE27A"), (1, "#F59A3C")])), rect(12, 9, 376, 6, 3, fill="#FFFFFF", opacity=0.5))
    save("UI/bar_fill.svg", s, "Generic progress bar fill (filled mode) for bar_bg.")
    for full in (True, False):
        s = Svg(64, 60)
        d = "M32,54 C10,40 4,28 6,18 C8,6 24,2 32,16 C40,2 56,6 58,18 C60,28 54,40 32,54 Z"
        s.add(path(d, fill=s.lin([(0, "#FF8A9A"), (1, "#E23A56")]) if full else "#E6D6C6", stroke=True, sw=style.OUTLINE_SMALL))
        if full:
            s.add(gloss(20, 18, 6, 3, -35, 0.7))
        save(f"UI/heart_{'full' if full else 'empty'}.svg", s, f"Affinity heart, {'full' if full else 'empty'} (guest profile, "
                                                             f"five per guest; full drawn with filled mode over empty).")
    s = Svg(80, 96)
    s.add(path("M22,44 L22,30 Q22,8 40,8 Q58,8 58,30 L58,44", stroke=INK, sw=14), path("M22,44 L22,30 Q22,8 40,8 Q58,8 58,30 L58,44", stroke="#C9C2BA", sw=7))
    s.add(rect(10, 40, 60, 48, 10, fill=s.lin([(0, "#FFE27A"), (1, "#E3A516")]), stroke=True, sw=style.OUTLINE_SMALL))
    s.add(circle(40, 60, 7, fill=INK), rect(37, 62, 6, 14, 3, fill=INK))
    save("UI/lock.svg", s, "Padlock: stock box 'Locker', filling list 'Lock', treasure tile 'Lock', locked facilities.")
    s = Svg(42, 59)
    s.add(rect(3, 3, 36, 53, 14, fill=s.lin([(0, "#FFB865"), (1, "#E07A22")]), stroke=True, sw=3))
    save("UI/scroll_handle.svg", s, "Scrollbar handle, 42 x 59 (SetHandleSize).")
    s = Svg(24, 400)
    s.add(rect(4, 4, 16, 392, 8, fill="#5A3414", opacity=0.25))
    save("UI/scroll_track.svg", s, "Scrollbar track (vertical; stretch to the list's height).")
    s = Svg(460, 96)
    s.add(rect(4, 6, 450, 84, 20, fill="#FFFFFF", stroke=True, sw=style.OUTLINE_SMALL), rect(14, 14, 430, 10, 5, fill="#000000", opacity=0.06))
    save("UI/input_field.svg", s, "Text/amount input field background (bank amounts, coupon code).")
    s = Svg(320, 90)
    s.add(rect(4, 6, 310, 78, 20, fill="#FFFAEE", stroke=True, sw=style.OUTLINE_SMALL))
    s.add(poly([(262, 36), (290, 36), (276, 54)], fill="#E07A22", stroke=True, sw=3))
    save("UI/dropdown.svg", s, "Drop-down box (draw count selectors, patch-note version); arrow at the right.")
    for name, (w, h) in (("name_plate", (260, 64)), ("num_plate", (150, 64))):
        s = Svg(w, h)
        s.add(rect(3, 4, w - 6, h - 8, (h - 8) / 2, fill="#8B5A2B", stroke=True, sw=3), rect(10, 8, w - 20, 10, 5, fill="#FFFFFF", opacity=0.2))
        save(f"UI/{name}.svg", s, f"Dark label plate ({'NameBackGround' if name == 'name_plate' else 'NumBackGround'} of stock boxes, name tags).")
    s = Svg(220, 120)
    s.add(g([rect(10, 14, 200, 92, 16, stroke="#D8403A", sw=10), rect(24, 28, 172, 64, 10, stroke="#D8403A", sw=4)],
            transform="rotate(-12 110 60)", opacity=0.9))
    save("UI/soldout_stamp.svg", s, "'Sold out' stamp frame (the words are a label): royal shop items, lottery button, daily bonus DontBox.")
    s = Svg(64, 64)
    s.add(circle(32, 32, 27, fill=s.lin([(0, "#A8E07A"), (1, "#4F9A45")]), stroke=True, sw=style.OUTLINE_SMALL))
    s.add(path("M18,33 L28,43 L47,22", stroke="#FFFFFF", sw=8))
    save("UI/check.svg", s, "Round check mark: tutorial line-complete mark (checkMark), done markers.")


def gen_stock_and_fillings():
    s = Svg(940, 300)
    s.add(panel(s, 6, 6, 920, 280, "#FFFAEE", "#FBE6BC", r=style.RADIUS_SMALL + 8))
    s.add(rect(30, 30, 180, 180, 24, fill="#FFFFFF", stroke="#E3C79A", sw=4))
    s.add(rect(230, 110, 680, 160, 18, fill="#F3D29A", opacity=0.5))
    save("UI/stock_box.svg", s, "Stock box background (BurnBoxController) in the stock bag: picture well at left, slot area at right.")
    s = Svg(44, 44)
    s.add(rect(3, 3, 38, 38, 10, fill="#FFFFFF", opacity=0.7, stroke="#D9B98A", sw=3))
    save("UI/stock_slot.svg", s, "One stock slot (BurnGroup child); the doneness icon sits on it.")
    s = Svg(940, 300)
    s.add(rect(6, 6, 920, 280, style.RADIUS_SMALL + 8, fill="#1A0E06", opacity=0.78))
    s.add(g([rect(-40, -50, 80, 96, 0, fill="none")], transform="translate(470,150)"))
    save("UI/stock_locker.svg", s, "Lock cover over a stock box whose filling is not owned ('Locker'; lock.svg goes on top).")
    s = Svg(1080, 170)
    s.add(rect(0, 10, 1080, 160, 0, fill=s.lin([(0, "#B27A45"), (1, "#8B5A2B")])), rect(0, 10, 1080, 10, 0, fill="#5A3414"),
          rect(0, 22, 1080, 8, 0, fill="#FFFFFF", opacity=0.18))
    save("UI/matrow_bg.svg", s, "Filling row background (the scrollable row of quick buttons above the grill).")
    s = Svg(130, 130)
    s.add(shadow_of(rect, 8, 8, 110, 110, 26), rect(8, 8, 110, 110, 26, fill=s.lin([(0, "#FFFAEE"), (1, "#F3D29A")]), stroke=True, sw=SW))
    save("UI/mat_slot.svg", s, "Quick button background of the filling row (MatBagController); its icon is a filling picture.")
    s = Svg(146, 146)
    s.add(rect(8, 8, 130, 130, 32, stroke="#FFFFFF", sw=10))
    save("UI/mat_outline.svg", s, "Selection outline of a quick button or list entry (white: the engine tints it green).")
    s = Svg(900, 190)
    s.add(panel(s, 6, 6, 880, 170, "#FFFFFF", "#FFF1D8", r=style.RADIUS_SMALL + 6))
    s.add(rect(24, 22, 140, 140, 22, fill="#FBE6BC"))
    s.add(rect(180, 96, 690, 4, 2, fill="#E3C79A"))
    save("UI/mat_entry.svg", s, "Filling bag list entry background (MaterialSelectButton: image; MatImage at left, 'Line' divider).")
    s = Svg(620, 170)
    s.add(panel(s, 70, 6, 540, 150, "#FFFAEE", "#FBE6BC", r=style.RADIUS_SMALL + 8))
    s.add(path("M76,40 L20,40 Q8,40 8,52 L8,112 Q8,124 20,124 L76,124 Z", fill=s.lin([(0, "#FFB865"), (1, "#E07A22")]), stroke=True, sw=SW))
    save("UI/buff_panel.svg", s, "Buff panel (BuffCheckManager): tab at the left edge, five skill icons in 'BuffLayer'.")
    s = Svg(48, 64)
    s.add(poly([(14, 10), (36, 32), (14, 54)], stroke=INK, sw=13, closed=False), poly([(14, 10), (36, 32), (14, 54)], stroke="#FFFFFF", sw=6, closed=False))
    save("UI/buff_arrow.svg", s, "Buff panel tab arrow ('arrow'): points right (slide out) while the panel is in; "
         "mirrored by the engine while it is out at the right edge.")


def gen():
    gen_frames()
    gen_buttons()
    gen_controls()
    gen_stock_and_fillings()
