"""Haircuts and beards, in the face's coordinates."""

from dataclasses import dataclass

from studio.palette import dim, lit
from studio.svg import at, line, path

from .shapes import around, both, capsule, cloud, ellipse, puffs, solid


@dataclass(frozen=True)
class Cut:
    front: str
    back: str = ""
    strands: str = ""  # combed into the front
    lengths: str = ""  # combed into the back


def _curls(points):
    return "".join(f"M{x - 7:.0f} {y:.0f}a7 7 0 1 1 9 7" for x, y in points)


def _braids():
    roots = [(side * x, y) for side in (-1, 1) for x, y in ((54, -40), (68, -30), (78, -34))]
    return [(x * (1 + step * 0.028), y + step * 16) for x, y in roots for step in range(13)]


CROWN = "M-72 14C-92 -60 -56 -104 0 -104C56 -104 92 -60 72 14"
SLEEK = CROWN + "C66 -24 50 -54 4 -62C-46 -56 -66 -24 -72 14z"
SLEEK_STRANDS = ("M4 -62V-100M-26 -56Q-30 -84 -12 -100M32 -54Q38 -82 18 -100"
                 "M-52 -38Q-62 -72 -34 -94M56 -36Q64 -70 40 -92")
SWEPT = "M-76 44C-104 -50 -64 -110 4 -108C66 -108 102 -50 76 44C70 0 60 -34 32 -62C14 -30 -34 -34 -58 -12Q-70 8 -76 44z"
SWEPT_STRANDS = "M32 -62Q32 -88 22 -104M24 -76Q-10 -48 -56 -40M16 -92Q-40 -84 -74 -24M44 -74Q76 -44 78 0"
PARTED = "M-74 50C-100 -50 -62 -106 0 -104C62 -106 100 -50 74 50C66 -10 40 -30 4 -66C-34 -30 -66 -10 -74 50z"
PARTED_STRANDS = "M4 -66V-102M-6 -80Q-56 -54 -74 -4M14 -80Q58 -54 75 -4"
BANGS = ("M-74 56C-102 -50 -64 -106 0 -106C64 -106 102 -50 74 56Q62 20 60 -30Q46 -35 34 -35L30 -52L24 -36"
         "Q-8 -39 -24 -36L-28 -50L-33 -35Q-48 -34 -58 -30Q-62 20 -74 56z")
BANGS_STRANDS = "M30 -52Q26 -80 12 -98M-28 -50Q-26 -80 -10 -98M60 -30Q60 -66 40 -88M-58 -30Q-58 -66 -38 -88"
PLAIT = [(-58 - 8 * step, 34 + 19 * step) for step in range(7)]
HAIRLINE = "L63 10L58 -26Q50 -36 50 -52Q4 -64 -46 -52Q-48 -36 -57 -26L-63 10z"

CUTS = {
    "bald": Cut(""),
    "buzz": Cut("M-69 6C-80 -64 -48 -96 0 -96C48 -96 80 -64 69 6" + HAIRLINE),
    "flat top": Cut("M-69 6L-72 -50L-66 -116Q0 -128 66 -116L72 -50L69 6" + HAIRLINE,
                    strands="M-40 -70l-3 -38M-14 -74v-38M14 -74v-38M40 -70l3 -38"),
    "quiff": Cut("M-69 8C-82 -36 -80 -70 -58 -86C-54 -122 0 -138 44 -126Q62 -124 76 -134Q82 -112 68 -98L84 -100"
                 "Q82 -82 72 -72Q78 -30 69 8L63 10L58 -26Q50 -38 50 -56C20 -44 -16 -52 -42 -62Q-48 -36 -57 -26L-63 10z",
                 strands="M-42 -62C-36 -104 10 -112 50 -114M-18 -62Q10 -94 62 -94M16 -58Q40 -76 66 -76"),
    "side part": Cut("M-70 8C-86 -40 -78 -80 -48 -90C-20 -120 60 -116 74 -66Q82 -30 70 8L63 10L59 -24Q52 -34 52 -46"
                     "C20 -40 -14 -52 -36 -68Q-48 -40 -57 -26L-63 10z",
                     strands="M-36 -68L-46 -88M-28 -78Q20 -62 62 -62M-26 -92Q20 -96 58 -78"),
    "peak": Cut("M-70 10C-88 -60 -56 -106 0 -106C56 -106 88 -60 70 10L62 24L58 -26Q56 -66 34 -66Q16 -62 4 -48"
                "Q-10 -62 -30 -66Q-54 -66 -57 -26L-62 24z", strands=SLEEK_STRANDS),
    "curls": Cut(cloud(0, -80, 56, 20, 11, 21) + puffs([(-66, -46), (67, -46), (-68, -24), (69, -24)], 14),
                 strands=_curls(around(0, -78, 46, 16, 8))),
    "afro": Cut(puffs(around(0, -16, 66, 58, 10, 185, 355), 16), cloud(0, -38, 92, 86, 17, 24),
                _curls(around(0, -16, 66, 60, 6, 200, 340)), _curls(around(0, -38, 94, 88, 13))),
    "perm": Cut(cloud(0, -80, 52, 22, 9, 24), cloud(0, -34, 76, 60, 13, 22),
                _curls(around(0, -80, 44, 16, 7)), _curls(around(0, -34, 82, 60, 13))),
    "ponytail": Cut(SLEEK, "M-20 -96C-20 -160 -112 -166 -132 -90C-146 -30 -112 10 -136 70Q-146 104 -128 134"
                    "Q-122 116 -112 108Q-112 140 -88 156C-98 110 -52 70 -60 -20z", SLEEK_STRANDS,
                    "M-36 -112C-90 -150 -122 -90 -110 -30S-120 60 -116 92M-60 -100C-104 -90 -80 0 -94 80"),
    "plait": Cut(SLEEK, puffs(PLAIT, 18), SLEEK_STRANDS, "".join(f"M{x - 12} {y - 4}l12 10l12 -10" for x, y in PLAIT)),
    "topknot": Cut(SLEEK, ellipse(0, -120, 40, 34), SLEEK_STRANDS, "M-26 -108Q-22 -142 10 -148M-4 -104Q2 -130 26 -136"),
    "buns": Cut(BANGS, ellipse(-72, -92, 36) + ellipse(72, -92, 36), BANGS_STRANDS,
                "M-94 -82Q-98 -116 -64 -116M94 -82Q98 -116 64 -116"),
    "bob": Cut(BANGS, "M-78 -40H78C100 20 98 70 70 84H-70C-98 70 -100 20 -78 -40z", BANGS_STRANDS,
               "M-82 10Q-88 50 -72 76M82 10Q88 50 72 76"),
    "waves": Cut(SWEPT, "M-78 -50H78C112 -10 88 24 110 56C132 92 100 112 114 142Q110 184 60 180H-60Q-110 184 -114 142"
                 "C-100 112 -132 92 -110 56C-88 24 -112 -10 -78 -50z", SWEPT_STRANDS,
                 "M-88 20C-84 60 -116 80 -94 120M88 20C84 60 116 80 94 120M-70 70Q-88 100 -70 130M70 70Q88 100 70 130"),
    "glamour": Cut(SWEPT, cloud(0, 30, 80, 56, 9, 28), SWEPT_STRANDS, _curls(around(0, 30, 88, 58, 10))),
    "straight": Cut(PARTED, "M-76 -40H76Q102 70 100 190H-100Q-102 70 -76 -40z", PARTED_STRANDS,
                    "M-80 50L-86 150M80 50L86 150M-62 80v60M62 80v60"),
    "braids": Cut(SLEEK, puffs(_braids(), 11) + capsule((0, 0), (0, 80), 64, 64), SLEEK_STRANDS,
                  "".join(f"M{x - 6:.0f} {y}l6 6l6 -6" for x, y in _braids())),
    "pixie": Cut("M-70 22C-98 -40 -72 -100 -20 -106L-30 -118Q40 -122 68 -80Q92 -40 70 22Q64 -20 44 -50Q34 -34 10 -30"
                 "L18 -46Q-10 -26 -40 -26L-32 -38Q-58 -24 -70 22z", strands=SWEPT_STRANDS),
    "shag": Cut("M-72 40L-92 10L-84 -6L-102 -30L-84 -44L-94 -80L-66 -82L-60 -118L-32 -104L-8 -134L12 -108L48 -126"
                "L54 -98L90 -92L80 -62L102 -36L84 -22L92 12L72 40L60 -26L44 -44L38 -30L18 -56L4 -38L-12 -58L-36 -32"
                "L-40 -46L-60 -22z", "M-80 -30H80L110 56L92 52L114 112L88 100L86 148H-86L-88 100L-114 112L-92 52"
                "L-110 56z", "M18 -56L24 -96M-12 -58L-20 -96M44 -44L62 -74M-40 -46L-60 -70",
                "M-76 50l-4 60M76 50l4 60"),
    "mane": Cut(PARTED, "M-78 -40H78Q104 10 96 50Q98 76 114 86Q98 98 84 90Q88 108 96 116H-96Q-88 108 -84 90"
                "Q-98 98 -114 86Q-98 76 -96 50Q-104 10 -78 -40z", PARTED_STRANDS,
                "M-82 30Q-76 70 -90 84M82 30Q76 70 90 84"),
}


def _lock(shape, colour, strands, *marks):
    combing = (line(strands, dim(colour, 0.4), 2.4, opacity=0.8)
               + at(-4, -3, line(strands, lit(colour), 2.4, opacity=0.6)))
    return solid(shape, colour, *marks, combing, depth=7) if shape else ""


def behind(cut, colour):
    return _lock(cut.back, dim(colour, 0.12), cut.lengths)


def in_front(cut, colour):
    gloss = path("M-66 -52Q-46 -100 12 -96L4 -90L16 -84L-6 -84L-4 -77L-24 -79L-26 -70L-42 -70L-48 -58L-54 -62z",
                 lit(colour, 0.6), opacity=0.5)
    return _lock(cut.front, colour, cut.strands, gloss)


def full_beard(colour):
    shape = ("M-70 8L-62 10Q-56 44 -30 46Q6 32 38 46Q58 42 63 10L71 8C88 70 56 122 4 124C-52 122 -88 70 -70 8z"
             "M-24 56Q-24 82 6 82Q36 82 36 56Q6 44 -24 56z")
    return _lock(shape, colour, "M-50 66q2 20 14 32M-16 94l4 16M22 94l-4 16M56 64q-2 20 -14 32")


def handlebar(colour):
    wing = "M0 42C14 32 26 50 40 44Q48 40 45 30C60 42 48 60 28 57Q10 57 0 49z"
    return at(7, 0, both(solid(wing, colour, depth=2)))


def goatee(colour):
    return at(6, 0, both(path("M2 44Q18 42 30 52Q14 50 2 49z", colour)),
              solid("M-12 82Q0 78 12 82Q12 104 0 116Q-12 104 -12 82z", colour, depth=3))
