"""The interface kit: the plates that every screen is built from, the icons and the particle sprites."""

from . import effects, icons, plates


def assets():
    yield from plates.pictures()
    yield from icons.pictures()
    yield from effects.pictures()
