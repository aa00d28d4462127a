"""The loading screen and the window's icon."""

from studio.assets import Picture

from . import logo, premiere


def assets():
    yield Picture("title/backdrop", (2400, 1440), premiere.scene(), density=0.66)
    yield Picture("title/logo", (1120, 470), logo.wordmark())
    yield Picture("title/spinner", (112, 112), logo.spinner())
    yield Picture("window/icon", (128, 128), logo.window_icon())
