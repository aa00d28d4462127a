"""The ten city maps, each a backdrop with a few moving things."""

from studio.assets import Document, Picture

from . import barcelona, cars, dubai, london, los_angeles, miami, milano, new_york, paris, tel_aviv, texas, traffic
from .motion import LOOP

CITIES = (texas, los_angeles, barcelona, dubai, london, miami, milano, new_york, paris, tel_aviv)


def template(city):
    actors, tracks = [], {}
    for number, (x, y, scale, actor) in enumerate(city.actors):
        name = f"{actor.name.title()}{number}"
        image = {"sprite": f"{city.folder}/{actor.name}", "additive": actor.additive}
        # The holder takes the place and the size, so that a track never has to know either.
        actors.append({"name": f"{name}Holder", "position": [x, -y], "scale": scale,
                       "children": [{"name": name, "Image": image}]})
        tracks |= {f"{name}.{track}": keys for track, keys in actor.tracks.items()}
    return {"name": city.name, "CrossroadsOnMap": {"root": "Crossroad0"},
            "PaparazziRoutes": {"routes": traffic.scooter_routes(city.streets.plan)},
            "Animator": {"play": "animation", "clips": {"animation": {"length": LOOP, "loop": True, "tracks": tracks}}},
            "children": [{"name": "Ground", "Image": {"sprite": f"{city.folder}/ground"}},
                         {"name": "Scenery", "children": actors},
                         {"name": "Roads", "children": traffic.road_nodes(city.streets.plan)}]}


def assets():
    yield from cars.assets()
    for city in (module.compose() for module in CITIES):
        yield city.backdrop()
        for actor in {actor.name: actor for *_, actor in city.actors}.values():
            yield Picture(f"{city.folder}/{actor.name}", actor.box, actor.body)
        yield Document(f"Prefabs/Maps/{city.name}", template(city))
