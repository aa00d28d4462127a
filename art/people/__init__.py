"""The cast: VIPs, the player's characters, the mentor, party guests and friends."""

from dataclasses import replace
from itertools import cycle

from studio.assets import Document, Picture
from studio.palette import CORAL, GOLD, LEAF, PINK, RED, SKY, TEAL, VIOLET

from . import cast
from .framing import badge, figure, portrait, silhouette

BACKDROPS = (SKY, PINK, TEAL, CORAL, VIOLET, GOLD, LEAF)


def _template(picture: Picture):
    name = picture.name.rpartition("/")[2]
    return Document(f"Prefabs/VIP/{name}", {"name": name, "Image": {"sprite": picture.name}})


def _vips():
    for number, (vip, backdrop) in enumerate(zip(cast.VIPS.values(), cycle(BACKDROPS)), 1):
        key = f"vip_{number:02}"
        for picture in (portrait(f"vips/portraits/{key}", vip), silhouette(f"vips/locked/{key}_lock", vip),
                        badge(f"vips/icons/{key}_icon", vip, backdrop)):
            yield picture
            yield _template(picture)


def _story():
    """The player stands on the left of a dialog; whoever answers stands on the right and looks back."""
    for gender, player in cast.PLAYERS.items():
        yield figure(f"people/{gender}/figure", player)
        yield figure(f"people/{gender}/cheer", cast.cheering(player))
        yield badge(f"people/avatars/{gender}", player, SKY, size=160)
    for pose, mentor in cast.MENTOR_POSES.items():
        yield figure(f"people/mentor/{pose}", mentor, flip=True)
    yield badge("people/avatars/mentor", cast.MENTOR, TEAL, size=160)
    yield figure("people/story/vip", cast.VIPS["pop diva"], flip=True)


def _crowd():
    for number, guest in enumerate(cast.GUESTS, 1):
        tearful = replace(guest, mood="sad", face=replace(guest.face, marks=(*guest.face.marks, "tear")))
        yield portrait(f"people/guests/{number}", guest, density=0.5)
        yield badge(f"people/faces/happy_{number}", replace(guest, mood="joyful"), GOLD, ring=LEAF)
        yield badge(f"people/faces/sad_{number}", tearful, SKY, ring=RED)
    for number, (friend, backdrop) in enumerate(zip(cast.FRIENDS, BACKDROPS), 1):
        yield badge(f"people/friends/{number}", friend, backdrop)


def assets():
    yield from _vips()
    yield from _story()
    yield from _crowd()
