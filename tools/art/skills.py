"""The skill screen's row cards, the glow behind a lit buff icon and the hard-mode seal.

The skill icons, point marks and trade boxes themselves live with the icons family
(icons.py); the buff panel and its arrow with the interface pieces (ui.py).
"""
import style
from out import save
from svg import Svg, circle, g, gloss, panel, path, poly, rect, shadow_of, star_points

INK = style.OUTLINE_COLOR


def row(h):
    # One skill's card: icon well at the left, the point strip along the bottom and a
    # darker column at the right for the Up, Down and Reset buttons.
    w = 880
    s = Svg(w, h)
    s.add(panel(s, 6, 6, w - 16, h - 18, "#FFFAEE", "#FBE6BC", r=style.RADIUS_SMALL + 6))
    s.add(circle(84, 84, 66, fill="#F3D29A", opacity=0.7), circle(84, 84, 66, stroke="#E3C79A", sw=4))
    s.add(rect(150, h - 68, 560, 44, 22, fill="#F3D29A", opacity=0.55))
    s.add(rect(716, 14, 148, h - 34, 22, fill="#F3D29A", opacity=0.45))
    s.add(rect(24, 16, w - 60, 8, 4, fill="#FFFFFF", opacity=0.5))
    return s


def gen_row():
    save("Skill/skill_row.svg", row(276), "One skill's row card on the skill screen (SkillController): icon well at the left, "
         "the ten point marks along the bottom, the Up/Down/Reset column at the right.")
    save("Skill/skill_row_tall.svg", row(346), "The tall row card (the hard-core skill's, whose texts take more lines): "
         "the same pieces, the point strip 70 px lower.")


def gen_glow():
    s = Svg(80, 80)
    s.add(circle(40, 40, 40, fill=s.rad([(0, "#FFF3A8", 0.95), (0.55, "#FFCB3D", 0.55), (1, "#F59A3C", 0)])))
    s.add(poly(star_points(40, 40, 38, 30, 12, -90), fill="#FFE58A", opacity=0.35))
    save("Skill/buff_glow.svg", s, "Glow behind a lit buff icon (the icon's own picture; off while the icon is dim).")


def gen_hard_seal():
    # The association's notice when the hard-core skill has points: a red wax seal
    # with the horned fireball's flame.
    s = Svg(120, 120)
    s.add(shadow_of(circle, 60, 60, 52))
    s.add(poly(star_points(60, 60, 56, 48, 16, -90), fill=s.lin([(0, "#E8574A"), (1, "#B8392F")]), stroke=True,
               sw=style.OUTLINE))
    s.add(circle(60, 60, 36, fill="#C8453A", stroke="#FFB0A0", sw=3, opacity=0.9))
    s.add(g([path("M50,14 C62,34 80,44 78,66 C76,86 62,94 50,94 C36,94 22,84 22,66 C22,50 34,42 36,28 "
                  "C44,40 44,48 50,54 C54,40 50,28 50,14 Z", fill=s.lin([(0, "#FFD23C"), (1, "#FF8A3C")]), stroke=True,
                  sw=5)], transform="translate(30,27) scale(0.6)"))
    s.add(gloss(40, 34, 12, 5, -35, 0.5))
    save("Skill/hard_seal.svg", s, "Hard-mode seal on the association's notice board while the hard-core skill has points.")


def gen():
    gen_row()
    gen_glow()
    gen_hard_seal()
