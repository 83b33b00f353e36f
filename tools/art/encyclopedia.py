"""The encyclopedia's guest and memento pages: the guest tile, the stage behind a guest
in its profile, and the frame of a memento card. (The guests' own pictures, dic.svg and
card.svg, are in cats.py; the hearts are in ui.py.)
"""
import style
from out import save
from svg import Svg, ellipse, panel, path, rect

INK = style.OUTLINE_COLOR


def gen_guest_tile():
    w, h = 280, 290
    s = Svg(w, h)
    s.add(panel(s, 6, 6, w - 18, h - 20, "#FFFAEE", "#F6E4C2", r=style.RADIUS_SMALL, sw=style.OUTLINE_SMALL))
    # a soft floor under the cat and the name band along the bottom
    s.add(rect(20, 24, w - 46, h - 106, 16, fill="#FFFFFF", opacity=0.55))
    s.add(rect(20, h - 80, w - 46, 50, 16, fill="#E9C99A", stroke=True, sw=3))
    save("UI/dic_guest_tile.svg", s, "Encyclopedia guest entry (GuestGroup/Guest0 .. 11, the touch area): "
                                     "the guest's picture on the light part, its name on the band.")


def gen_profile_stage():
    w, h = 760, 560
    s = Svg(w, h)
    s.add(rect(6, 6, w - 12, h - 12, style.RADIUS, fill=s.lin([(0, "#FFE9C4"), (1, "#FBD49A")]), stroke=True,
               sw=style.OUTLINE))
    # a window of sky and a round rug the guest stands on
    s.add(rect(40, 36, w - 80, h * 0.45, 26, fill=s.lin([(0, "#BFE6F5"), (1, "#E9F7FB")]), stroke=True, sw=4))
    s.add(path(f"M{w / 2},{36} L{w / 2},{36 + h * 0.45}", stroke=INK, sw=4))
    s.add(rect(40, 36 + h * 0.45 - 18, w - 80, 18, 8, fill="#D9A066", stroke=True, sw=3))
    s.add(ellipse(w / 2, h - 64, 250, 44, fill="#F0A35E", stroke=True, sw=4))
    s.add(ellipse(w / 2, h - 68, 190, 28, fill="#F6C27E", opacity=0.9))
    save("UI/profile_stage.svg", s, "Guest profile stage (GuestPopUp/Stage): a window and a rug behind the guest's "
                                    "picture, shown at 1.2x on it.")


def gen_memento_frame():
    w, h = 215, 395
    s = Svg(w, h)
    s.add(panel(s, 5, 5, w - 14, h - 16, "#FFFFFF", "#F7EEDD", r=style.RADIUS_SMALL, sw=style.OUTLINE_SMALL))
    # the taped photo corner and the diary's ruled lines under the picture
    s.add(rect(w / 2 - 34, 0, 68, 22, 4, fill="#F6D37A", opacity=0.85, transform=f"rotate(-4 {w / 2} 11)"))
    for y in (296, 326, 356):
        s.add(path(f"M22,{y} L{w - 28},{y}", stroke="#E4D3B8", sw=2))
    save("UI/memento_frame.svg", s, "Memento card frame (HeartGroup/Grid/Card0 .. 11): the picture ('Pic') on the "
                                    "upper part, the diary line or the hint on the ruled lines.")


def gen():
    gen_guest_tile()
    gen_profile_stage()
    gen_memento_frame()
