"""Everyone in the game. All are invented."""

from dataclasses import replace

from studio.palette import CORAL, CREAM, GOLD, INK, LEAF, PINK, RED, SKY, TEAL, VIOLET, WHITE

from . import accessories as wear
from . import clothes, props
from .face import Face
from .hair import full_beard, goatee, handlebar
from .person import Gesture, Person, holding

PORCELAIN, FAIR, PEACH, HONEY = "#ffe2d0", "#fdd0b1", "#f6bd96", "#e8ab76"
TAN, BRONZE, COCOA, UMBER = "#d6935f", "#b9764a", "#995d3c", "#7b4832"
BLACK, BROWN, AUBURN, GINGER = "#35264d", "#6e4030", "#b2402e", "#f07b35"
BLOND, SILVER = "#ffd469", "#e6e2f5"
BLUE, GREEN, AMBER = "#3a9be8", "#35a868", "#c9862b"
NAVY, DENIM, WINE, CHARCOAL = "#36408f", "#4a78cf", "#a82458", "#43365f"

HANGING = Gesture("down")
WAVE, PRESENT = Gesture("raise", "open"), Gesture("hold", "open")
PEACE, POINT = Gesture("hold", "peace"), Gesture("hold", "point")
PUNCH_THE_AIR, HAND_ON_HEART = Gesture("raise", "fist"), Gesture("chest", "rest")

VIPS = {
    "pop diva": Person(
        Face(HONEY, "heart", "doe", "button", VIOLET, "#f0307f", "#c77dff"), "wink", "ponytail", "#ff6fb1", "curvy",
        clothes.gown(VIOLET, clothes.sequins() + clothes.belt(GOLD), clothes.pendant(SKY)),
        right=holding(props.microphone()), wears=wear.hoop_earrings(), tilt=-6),
    "rapper": Person(
        Face(COCOA, "jowly", "keen", "broad"), "sly", "buzz", BLACK, "portly",
        clothes.hoodie(TEAL, trim=clothes.medallion()), PEACE, holding(props.banknotes()),
        wears=wear.glasses("square", GOLD, VIOLET) + wear.cap(CHARCOAL, GOLD), tilt=5),
    "supermodel": Person(
        Face(UMBER, "angular", "cat", "broad", AMBER, "#d9285f", GOLD, ("cheekbones",)), "sultry", "afro", BLACK,
        "slim",
        clothes.gown(GOLD, clothes.belt(WHITE), clothes.beads(GOLD, 16)), right=holding(props.perfume()),
        wears=wear.drop_earrings(TEAL), tilt=6),
    "chef": Person(
        Face(FAIR, "jowly", "small", "bulb", marks=("chins",)), "joyful", "buzz", BROWN, "portly",
        clothes.uniform(WHITE, WHITE, clothes.chef_buttons(), clothes.neckerchief(RED)),
        right=holding(props.cake()), beard=handlebar, wears=wear.toque(), tilt=-4),
    "footballer": Person(
        Face(TAN, "square", "keen", "straight", GREEN, marks=("stubble",)), "grinning", "quiff", BROWN, "athletic",
        clothes.tee(LEAF, clothes.stripes(WHITE) + clothes.crest(42, VIOLET)), holding(props.football()), Gesture(),
        tilt=4),
    "rock star": Person(
        Face(PEACH, "long", "droopy", "hooked", BLUE, shadow=CHARCOAL, marks=("lines", "cheekbones")), "sly", "shag",
        "#e9dcc8", "lean", clothes.jacket(CHARCOAL, RED, trim=clothes.pendant(WHITE)), Gesture("raise", "horns"),
        holding(props.guitar()), wears=wear.headband(RED), tilt=-7),
    "film director": Person(
        Face(FAIR, "round", "narrow", "button", lips=RED), "smug", "bob", BLACK, "slim",
        clothes.tee(WHITE, clothes.hoops(NAVY), clothes.neckerchief(GOLD)), POINT, holding(props.megaphone()),
        wears=wear.glasses("round", INK) + wear.beret(RED), tilt=3),
    "streamer": Person(
        Face(PORCELAIN, "round", "doe", "button", TEAL, "#ff7c9c", marks=("freckles",)), "thrilled", "buns", "#4fd6e0",
        "slim", clothes.hoodie("#ff8fc0", clothes.stars(WHITE)), holding(props.gamepad()), Gesture("raise", "peace"),
        wears=wear.headphones(VIOLET, GOLD), tilt=7),
    "magician": Person(
        Face(HONEY, "long", "cat", "hooked", GREEN), "smug", "peak", BLACK, "lean",
        clothes.jacket("#5b34b8", WHITE, RED, trim=clothes.bow_tie(GOLD)), PRESENT, holding(props.playing_cards()),
        goatee, wear.top_hat(CHARCOAL, RED), -4),
    "astronaut": Person(
        Face(COCOA, "oval", "round", "broad", lips="#b83a58"), "bright", "topknot", "#4a2a35", "full",
        clothes.uniform("#f4f2ff", CORAL, clothes.crest(-52, SKY) + clothes.belt(CORAL), clothes.life_support()),
        WAVE, holding(props.rocket()), tilt=-3),
    "opera tenor": Person(
        Face(PEACH, "jowly", "small", "straight"), "singing", "curls", AUBURN, "portly",
        clothes.jacket(NAVY, WHITE, CHARCOAL, trim=clothes.bow_tie(WHITE)), WAVE, holding(props.rose(), "chest"),
        full_beard, tilt=-8),
    "dowager": Person(
        Face(PORCELAIN, "long", "droopy", "hooked", BLUE, WINE, "#9fc4ff", ("lines", "mole")), "haughty", "perm",
        "#d9c8f7",
        "full", clothes.gown("#1fa58c", trim=clothes.boa(CREAM) + clothes.beads(WHITE, 40)), HAND_ON_HEART,
        holding(props.lapdog()), wears=wear.tiara(RED) + wear.drop_earrings(WHITE), tilt=-5),
    "dj": Person(
        Face(BRONZE, "heart", "almond", "broad", lips="#8d35c9", shadow=TEAL), "dreamy", "braids", "#7a45d6", "curvy",
        clothes.vest("#c9f04a", clothes.crest(0, PINK) + clothes.belt(CHARCOAL)), holding(props.record()),
        Gesture("raise", "point"), wears=wear.headphones(GOLD, PINK), tilt=8),
    "boxer": Person(
        Face(UMBER, "lantern", "keen", "broad", marks=("plaster",)), "sly", "bald", BLACK, "hulking",
        clothes.vest(SKY, clothes.belt(GOLD, 268)), Gesture("chest", "glove", props.boxing_glove()),
        Gesture("hold", "glove", props.boxing_glove()), tilt=4),
    "country singer": Person(
        Face(FAIR, "oval", "round", "button", GREEN, "#f0566a", marks=("freckles",)), "grinning", "waves", GINGER,
        "curvy",
        clothes.shirt(DENIM, clothes.belt(BROWN), clothes.neckerchief(RED)), right=holding(props.banjo()),
        wears=wear.stetson(CREAM, TEAL), tilt=-5),
    "tennis ace": Person(
        Face(TAN, "angular", "almond", "straight", lips="#cf5560"), "fierce", "plait", BLOND, "lean",
        clothes.vest(WHITE, clothes.belt(TEAL) + clothes.crest(28, PINK)), Gesture("chest", "fist"),
        holding(props.racket()), wears=wear.headband(TEAL), tilt=4),
    "couturier": Person(
        Face(BRONZE, "angular", "narrow", "fine", marks=("lines",)), "haughty", "quiff", SILVER, "lean",
        clothes.jacket(PINK, CHARCOAL, CREAM, trim=clothes.neckerchief(TEAL)), holding(props.shears()), Gesture(),
        goatee, wear.glasses("round", GOLD), 7),
    "film star": Person(
        Face(PORCELAIN, "heart", "cat", "fine", GREEN, "#e01843", "#c99ab8"), "sultry", "glamour", "#9c2440", "curvy",
        clothes.gown("#1b9e77", clothes.sequins(), clothes.beads(WHITE, 24, 4)), HAND_ON_HEART, holding(props.trophy()),
        wears=wear.drop_earrings(SKY), tilt=-8),
    "tech founder": Person(
        Face(BRONZE, "oval", "round", "straight"), "bright", "curls", BLACK, "lean",
        clothes.hoodie(CORAL), POINT, holding(props.phone()), wears=wear.glasses("square", NAVY), tilt=-3),
    "racing driver": Person(
        Face(HONEY, "heart", "narrow", "button", lips="#e0485c"), "sly", "pixie", "#2f3a78", "slim",
        clothes.uniform(RED, WHITE, clothes.crest(30, NAVY) + clothes.crest(-30, GOLD) + clothes.belt(WHITE)),
        right=holding(props.chequered_flag()), wears=wear.raised_shades(GOLD), tilt=5),
    "surfer": Person(
        Face(HONEY, "angular", "droopy", "straight", BLUE, marks=("freckles",)), "grinning", "mane", BLOND, "athletic",
        clothes.shirt(TEAL, clothes.flowers(WHITE), sleeves="short"), PEACE, holding(props.surfboard()),
        goatee, tilt=-6),
    "painter": Person(
        Face(PEACH, "round", "small", "bulb", BLUE, "#e0508a", marks=("lines",)), "joyful", "topknot", SILVER, "full",
        clothes.shirt(CREAM, clothes.splashes(PINK, SKY, GOLD, LEAF), clothes.beads(CORAL, 56, 7)),
        holding(props.paint_palette()), Gesture(), wears=wear.glasses("round", PINK) + wear.hoop_earrings(TEAL),
        tilt=6),
    "action hero": Person(
        Face(PEACH, "lantern", "narrow", "straight", BLUE, marks=("stubble", "cleft")), "sly", "flat top", GINGER,
        "hulking",
        clothes.vest("#6f9a4a", trim=clothes.pendant(SILVER)), right=holding(props.dumbbell(), "raise"),
        wears=wear.glasses("pilot", GOLD, CORAL), tilt=-3),
    "astrologer": Person(
        Face(TAN, "oval", "cat", "hooked", AMBER, WINE, VIOLET, ("mole",)), "smug", "waves", BLACK, "full",
        clothes.Outfit(NAVY, pattern=clothes.stars(GOLD), trim=clothes.beads(GOLD, 48)), holding(props.crystal_ball()),
        PRESENT, wears=wear.headscarf(VIOLET) + wear.hoop_earrings(), tilt=3),
}

PLAYERS = {
    "female": Person(
        Face(PEACH, "heart", "doe", "button", GREEN, "#ee3f78", "#e89ab4"), "bright", "waves", "#8a4630", "curvy",
        clothes.gown(PINK, clothes.sequins() + clothes.belt(WHITE), clothes.pendant(TEAL)), right=WAVE,
        wears=wear.raised_shades(WHITE) + wear.hoop_earrings(), tilt=-5),
    "male": Person(
        Face(HONEY, "square", "keen", "straight", BLUE), "grinning", "quiff", "#4a2f38", "athletic",
        clothes.jacket(TEAL, WHITE, trim=clothes.pendant(GOLD), legs=NAVY), right=PEACE, tilt=-4),
}


def cheering(person):
    return replace(person, mood="joyful", left=PUNCH_THE_AIR, right=Gesture("raise", "peace"), tilt=5)


MENTOR = Person(
    Face(BRONZE, "oval", "almond", "fine", AMBER, "#d81e5b", TEAL, ("lines", "mole")), "bright", "glamour", SILVER,
    "curvy",
    clothes.jacket(VIOLET, GOLD, trim=clothes.boa("#ff9cc6") + clothes.beads(WHITE, 48), legs=WHITE), right=PRESENT,
    wears=wear.glasses("cat", RED) + wear.drop_earrings(GOLD), tilt=-5)

MENTOR_POSES = {
    "welcome": MENTOR,
    "explain": replace(MENTOR, mood="smug", left=holding(props.contract()), right=POINT, tilt=4),
    "wink": replace(MENTOR, mood="wink", right=holding(props.phone(GOLD)), tilt=-8),
    "amazed": replace(MENTOR, mood="amazed", left=WAVE, right=WAVE, tilt=2),
}

GUESTS = [
    Person(Face(FAIR, "oval", "doe", "fine", BLUE, PINK), "bright", "straight", BLOND, "slim",
           clothes.gown(SKY, clothes.sequins()), right=holding(props.cocktail(PINK)), tilt=5),
    Person(Face(UMBER, "square", "keen", "broad"), "grinning", "flat top", BLACK, "athletic",
           clothes.jacket(GOLD, WHITE, trim=clothes.bow_tie(VIOLET)), PUNCH_THE_AIR, tilt=-5),
    Person(Face(HONEY, "round", "almond", "button", lips=RED), "wink", "bob", VIOLET, "curvy",
           clothes.gown(CORAL, clothes.flowers(WHITE)), right=holding(props.phone(PINK), "raise"), tilt=7),
    Person(Face(PORCELAIN, "long", "round", "bulb", GREEN, marks=("freckles",)), "thrilled", "curls", GINGER, "lean",
           clothes.tee(LEAF, clothes.hoops(WHITE)), WAVE, WAVE, wears=wear.party_hat(PINK)),
    Person(Face(COCOA, "round", "doe", "broad", lips=WINE, shadow=GOLD), "joyful", "afro", "#6e3328", "full",
           clothes.gown(TEAL, clothes.sequins()), right=WAVE, wears=wear.hoop_earrings(), tilt=-6),
    Person(Face(TAN, "square", "droopy", "hooked"), "warm", "side part", BROWN, "portly",
           clothes.shirt(PINK, clothes.flowers(CREAM), sleeves="short"), holding(props.cocktail(GOLD)),
           beard=full_beard),
    Person(Face(PEACH, "angular", "cat", "fine", GREEN, "#c22a62", SKY), "sly", "pixie", "#ff8fc0", "slim",
           clothes.jacket(CHARCOAL, WHITE), right=Gesture("raise", "horns"), wears=wear.drop_earrings(GOLD), tilt=4),
    Person(Face(FAIR, "angular", "narrow", "fine"), "bright", "side part", BLACK, "lean",
           clothes.jacket(RED, CHARCOAL), right=PEACE, tilt=-4),
    Person(Face(BRONZE, "heart", "almond", "straight", lips="#c9305a"), "warm", "straight", BLACK, "curvy",
           clothes.gown(WINE, clothes.stars(GOLD), clothes.beads(GOLD, 24)), holding(props.cocktail(LEAF)),
           wears=wear.drop_earrings(GOLD), tilt=-4),
    Person(Face(PEACH, "jowly", "small", "bulb", BLUE, marks=("lines",)), "thrilled", "side part", SILVER, "portly",
           clothes.jacket(SKY, WHITE, trim=clothes.bow_tie(RED)), right=PUNCH_THE_AIR, beard=handlebar, tilt=6),
]

FRIENDS = [
    Person(Face(TAN, "round", "doe", "button", lips=CORAL), "grinning", "buns", BROWN, "slim", clothes.tee(GOLD),
           tilt=5),
    Person(Face(FAIR, "square", "keen", "straight", BLUE), "warm", "side part", BLOND, "lean", clothes.hoodie(NAVY),
           wears=wear.glasses("square", INK)),
    Person(Face(UMBER, "oval", "almond", "broad", lips=WINE), "bright", "braids", BLACK, "curvy", clothes.vest(CORAL),
           wears=wear.hoop_earrings(), tilt=-5),
    Person(Face(HONEY, "round", "narrow", "broad"), "joyful", "buzz", BLACK, "athletic", clothes.tee(RED),
           wears=wear.cap(SKY, WHITE), tilt=4),
    Person(Face(PORCELAIN, "heart", "round", "fine", GREEN, RED, marks=("freckles",)), "warm", "straight", AUBURN,
           "slim",
           clothes.shirt(LEAF), wears=wear.beret(GOLD)),
    Person(Face(BRONZE, "long", "droopy", "hooked"), "grinning", "peak", BLACK, "lean", clothes.shirt(WHITE),
           beard=full_beard, tilt=-4),
]
