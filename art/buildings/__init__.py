"""Everything that stands on a lot: each trade at its four levels, the club, the film set and the empty plot."""

from studio.assets import Document

from . import administration, beauty, club, empty_plot, fashion, film_set, motion, spa
from .site import Site

LEVELS = (1, 2, 3, 4)

# A design draws itself on a Site, and its name is the building's name in the game definition.
DESIGNS = (
    administration.command_centre, administration.talent_agency, administration.gossip_magazine,
    administration.record_label,
    beauty.hair_design, beauty.nail_bar, beauty.makeup_studio, beauty.perfumery, beauty.tanning_studio,
    beauty.mirror_palace,
    fashion.boutique, fashion.shoe_salon, fashion.handbag_house, fashion.hat_atelier, fashion.shades_store,
    fashion.jeweller, fashion.bridal_salon, fashion.runway_hall,
    spa.day_spa, spa.yoga_pavilion, spa.sauna_lodge, spa.thermal_baths, spa.juice_bar, spa.pearl_lagoon,
)


def animated(name, sprites, clips):
    """A node tree that shows the sprites and starts with the first of the clips."""
    return {"name": name, "Animator": {"play": next(iter(clips)), "clips": clips},
            "children": [sprite.child(f"buildings/{name}") for sprite in sprites]}


def pictures(name, sprites):
    return [sprite.picture(f"buildings/{name}") for sprite in sprites]


def building(name, sprites, clips):
    """The pictures and the template of anything that the game loads as a building."""
    yield from pictures(name, sprites)
    yield Document(f"Prefabs/Buildings/{name}", animated(name, sprites, clips) | {"BuildingImageWrapper": {}})


def assets():
    for seed, design in enumerate(DESIGNS):
        for level in LEVELS:
            site = Site(level, seed)
            design(site)
            sprites = site.sprites()
            clip = motion.loop({sprite.node: sprite.motion for sprite in sprites})
            yield from building(f"{design.__name__}_{level}", sprites, {"animation": clip})
    yield from building("map_club_1", club.sprites(), club.clips())
    for name, premium in (("film_set_free", False), ("film_set_premium", True)):
        sprites = film_set.sprites(premium)
        yield from pictures(name, sprites)
        yield Document(f"Prefabs/FilmSet/{name}", animated(name, sprites, film_set.clips()))
    yield from empty_plot.pictures()
