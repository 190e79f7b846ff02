"""The two templates of each map: its scenery, and "Hexamap_" + its name with all that the rules look for."""
from itertools import groupby

from geometry import points, position, spaced
from layers import element
from layouts import LAYOUTS
from painting import FIELD, Painting

WAYPOINT_GAP = 4


def marker(piece, p, content="", **attributes):
    return element(piece, content, position=position(p), **attributes)


def obstacles(painting):
    """Water and cliffs in strips, one unit deep, and the trunks that stand in the field."""
    for z in range(-int(FIELD.imag), int(FIELD.imag) + 1):
        row = range(-int(FIELD.real), int(FIELD.real) + 1)
        for is_blocked, run in groupby(row, lambda x: painting.is_blocked(complex(x, z))):
            if is_blocked:
                run = list(run)
                yield marker("NavObstacle", complex(sum(run) / len(run), z), size=f"{len(run) - 0.4} 0.6")
    for p in painting.trunks:
        if abs(p.real) < FIELD.real and abs(p.imag) < FIELD.imag:
            yield marker("TreeTrunk", p)


def route(number, road):
    waypoints = [*spaced(road, WAYPOINT_GAP)[1:-1], road[-1]]
    yield marker("SpawnPoint", road[0] - 0.6j, name=f"monsterSpawn{number}")
    yield element("Route", "".join(marker("Waypoint", p) for p in waypoints), name=f"monsterMoveLine0{number}")
    dots = (marker("RouteDot", p, phase=f"{-step % 6 / 6:.2f}") for step, p in enumerate(spaced(road, 1.6)[1:]))
    yield element("RouteEffect", "".join(dots), name=f"monsterMoveLine0{number}Effect")


def level_markers(painting):
    layout = painting.layout
    city, wall = points(layout.city)[0], points(layout.walls)[0]
    forward = 1 if wall.real > city.real else -1
    yield element("WalkableArea", size=f"{2 * FIELD.real} {2 * FIELD.imag}")
    yield from obstacles(painting)
    yield marker("CityPlace", city)
    yield marker("MinePlace", points(layout.mine)[0])
    yield from (marker("HeroPlace", wall + forward * (5.5 - 2.2 * abs(side)) + side * 2j) for side in (0, 1, -1))
    yield marker("CityWall", wall, opens="ToRight" if forward > 0 else "ToLeft")
    yield from (marker("BuildSlot", p, name=f"resBuildPoint{n}") for n, p in enumerate(points(layout.slots), 1))
    yield from (marker("ChestPlace", p, number=n) for n, p in enumerate(points(layout.chests), 1))
    for number, road in enumerate(painting.roads, 1):
        yield from route(number, road)


def arena_markers():
    yield marker("WalkableArea", -0.5j, size="22 0.5", radius=9)
    for p in (9 - 0.5j, 12 + 3.5j, 12 - 4.5j):
        yield marker("HeroPlace", -p.conjugate())
        yield marker("RivalPlace", p)


def templates():
    result = {}
    for name, layout in LAYOUTS.items():
        painting = Painting(name, layout)
        scenery = painting.scenery() if layout.routes else painting.arena()
        markers = level_markers(painting) if layout.routes else arena_markers()
        result[name] = [element("Landscape", "\n".join(scenery), name=name, light=layout.land.light),
                        element("LevelMap", "\n".join(markers), name="Hexamap_" + name)]
    return result
