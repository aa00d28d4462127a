"""The casting book in which the player keeps their VIPs, and the prints that are pasted into it."""

from . import book, prints


def assets():
    yield book.picture()
    yield from prints.pictures()
