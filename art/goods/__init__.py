"""What the player buys and wins: shop pictures, brand deals, and the cases with the stage they open on."""

from . import brands, cases, stage, wares


def assets():
    for module in (wares, brands, cases, stage):
        yield from module.pictures()
