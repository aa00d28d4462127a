"""The game's colours. Sunny and glossy; shadows lean violet, never grey."""

INK = "#3b1f4e"
CREAM = "#fff6ea"
GOLD = "#ffc53d"
PINK = "#ff5c9e"
TEAL = "#22c7c0"
VIOLET = "#8a5cf6"
SKY = "#59b9ff"
LEAF = "#5fcf6b"
CORAL = "#ff8a5c"
RED = "#f5395a"
WHITE = "#ffffff"

SUNLIGHT = "#fffaf0"
SHADE = "#43246e"


def mix(a, b, t):
    """The colour that lies the fraction t of the way from a to b; both are #rrggbb."""
    channels = (int(a[i:i + 2], 16) * (1 - t) + int(b[i:i + 2], 16) * t for i in (1, 3, 5))
    return "#" + "".join(f"{round(channel):02x}" for channel in channels)


def lit(colour, amount=0.3):
    return mix(colour, SUNLIGHT, amount)


def dim(colour, amount=0.25):
    return mix(colour, SHADE, amount)
