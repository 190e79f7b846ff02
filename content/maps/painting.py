"""Paints the scenery of a layout. The dice are seeded, so a map looks the same in every build."""
import random

from geometry import distance, edges, inside, oval, points, position, rounded, shrunk, spaced, spelled, winding
from layers import element

FIELD = 29 + 13.5j  # half the size of what units walk on
PAINTED = 44 + 23j  # and of what the widest screen can show
ROAD, RIVER, CLIFF = 3.4, 3.2, 2.8
SMALL_TO_PASS = 2.2  # units brush past anything narrower


def shape(line, colour, **attributes):
    return element("GroundShape", points=spelled(line), color=colour, **{"rounding": 0} | attributes)


def decal(sprite, p, width, colour, **attributes):
    return element("Decal", picture=sprite, position=position(p), width=f"{width:.2f}", color=colour, **attributes)


def standing(sprite, p, width, **attributes):
    return element("Scenery", picture=f"Scenery[{sprite}]", position=position(p), width=f"{width:.2f}", **attributes)


def pairs(text):
    return [entry.split(":") for entry in text.split()]


class Painting:
    def __init__(self, name, layout):
        self.dice = random.Random(name)
        self.layout, self.land = layout, layout.land
        self.roads = [winding(points(route)) for route in layout.routes]
        self.rivers = [winding(points(river)) for river in layout.rivers]
        self.lakes = [rounded(points(lake), True, passes=3) for lake in layout.lakes]
        self.cliffs = [[self.near(p, 0.45) for p in spaced(points(top), 1.7, True)] for top in layout.cliffs]
        self.on_roads = [p for road in self.roads for p in spaced(road, 1)]
        self.on_rivers = [p for river in self.rivers for p in spaced(river, 0.7)]
        self.groves = [(complex(x, z), radius) for x, z, radius in (map(float, it.split()) for it in layout.groves)]
        self.landmarks = [(*pairs(kind)[0], complex(float(x), float(z))) for kind, x, z in map(str.split, layout.landmarks)]
        clearings = ((layout.city, 6), (layout.mine, 3.2), (layout.slots, 2.6), (layout.chests, 3.2), (layout.walls, 4))
        self.clearings = [(p, radius) for places, radius in clearings for p in points(places)]
        self.clearings += [(road[0] + 1j, 3) for road in self.roads] + [(p, float(width) / 2) for _, width, p in self.landmarks]
        self.trunks = [p for _, width, p in self.landmarks if float(width) > SMALL_TO_PASS]

    def near(self, p, reach):
        return p + complex(self.dice.uniform(-reach, reach), self.dice.uniform(-reach, reach))

    def scattered(self, gap):
        columns, rows = int(PAINTED.real / gap), int(PAINTED.imag / gap)
        return [self.near(complex(x + z % 2 / 2, z) * gap, gap * 0.4)
                for z in range(-rows, rows + 1) for x in range(-columns, columns + 1)]

    def blob(self, centre, half_x, half_z):
        return [self.near(p, half_z * 0.3) for p in oval(centre, half_x, half_z, 9)]

    def is_water(self, p, margin=0):
        return distance(p, self.on_rivers) < RIVER / 2 + margin or any(
            inside(p, lake) or distance(p, lake) < margin for lake in self.lakes)

    def is_plateau(self, p):
        return any(inside(p, top) for top in self.cliffs)

    def is_cliff_face(self, p):
        return not self.is_plateau(p - 0.5j) and any(self.is_plateau(p + rise * 1j) for rise in (0, CLIFF / 2, CLIFF + 0.4))

    def is_free(self, p, margin):
        return (distance(p, self.on_roads) > ROAD / 2 + margin and not self.is_water(p, margin) and not self.is_cliff_face(p)
                and all(abs(p - centre) > radius + margin for centre, radius in self.clearings))

    def is_blocked(self, p):
        is_wild = self.is_water(p) or self.is_plateau(p) or self.is_cliff_face(p)
        return is_wild and distance(p, self.on_roads) > ROAD / 2 + 0.4

    def ground(self):
        light, plain, dark = self.land.ground.split()
        yield shape(oval(0, 120, 70, 4), plain)
        for p in self.scattered(9):
            colour = self.dice.choice((light, dark))
            yield decal("World[glow]", p, self.dice.uniform(11, 18), colour + "70")
            yield shape(self.blob(self.near(p, 3), self.dice.uniform(2, 4.5), self.dice.uniform(1, 2)), colour + "30", rounding=2)

    def waters(self):
        shallow, deep, glint, bank = self.land.water.split()
        for colour, grown, drop in ((bank + "50", 2.2, 0), (bank, 0.8, 0.2j), (glint, 0.2, -0.1j), (shallow, -0.1, -0.05j)):
            yield from (shape([p + drop for p in river], colour, width=RIVER + grown) for river in self.rivers)
            yield from (shape([p + drop for p in shrunk(lake, 1 + grown / 9)], colour) for lake in self.lakes)
        yield from (shape(river, deep, width=RIVER / 2) for river in self.rivers)
        yield from (shape(shrunk(lake, 0.68), deep) for lake in self.lakes)
        glints = [self.near(p, 0.5) for p in self.on_rivers[::3]]
        glints += [self.near(p, 0.6) for lake in self.lakes for p in spaced(shrunk(lake, 0.6), 2.4, True)]
        for p in glints:
            yield decal("Scenery[ripple]", p, 1.4, glint + "B0", component="Motion", pulse=0.25, period=2.6,
                        phase=f"{self.dice.random():.2f}")

    def streets(self):
        light, plain, verge = self.land.road.split()
        dry = [p for p in self.on_roads if not self.is_water(p, 2)]
        bulges = [self.blob(self.near(p, 0.8), 1.9, 1.3) for p in dry[::4]]
        bulges += [self.blob(p, 5.8, 4.2) for p in points(self.layout.city)]
        for colour, grown in ((verge, 0.5), (plain, 0)):
            yield from (shape(road, colour, width=ROAD + grown) for road in self.roads)
            yield from (shape(it, colour, rounding=2, border=grown / 2, borderColor="#FFFFFF") for it in bulges)
        yield from (shape(road, light, width=ROAD * 0.55) for road in self.roads)
        yield from (decal("Scenery[pebbles]", self.near(p, 1.4), self.dice.uniform(0.5, 0.9), light) for p in dry[::2])
        for city in points(self.layout.city):
            for ring, stones in ((3.2, 17), (4.1, 22), (5, 27)):
                yield from (decal("Scenery[flagstone]", self.near(p, 0.12), 1, "#E4DCD0")
                            for p in oval(city, ring, ring * 0.72, stones) if self.dice.random() < 0.85)
        for road in self.roads:
            if crossing := [p for p in spaced(road, 0.3) if self.is_water(p)]:
                yield decal(f"Scenery[{self.land.bridge}]", sum(crossing) / len(crossing), 6.4, "#FFFFFF")

    def heights(self):
        top_colour, *face = self.land.cliff.split()
        for top in self.cliffs:
            yield shape([p - (CLIFF + 0.7) * 1j + 0.5 for p in top], "#20183030")
            feet = [self.near(p - CLIFF * 1j, 0.3) for p in top]
            for (a, b), (foot_a, foot_b) in zip(edges(top, True), edges(feet, True)):
                if b.real < a.real:
                    yield shape([a, b, foot_b, foot_a], face[0], border=0.05, borderColor="#A8A4B0")
                    yield shape([a, a + (b - a) * self.dice.uniform(0.1, 0.5), (foot_a + foot_b) / 2, foot_a], face[1])
            yield shape(top, top_colour, border=0.2, borderColor="#C4C4D0")

    def litter(self):
        for p in self.scattered(2.7):
            if self.is_free(p, 0.5) and self.dice.random() < 0.75:
                sprite, colour = self.dice.choice(pairs(self.land.litter))
                width = self.dice.uniform(0.7, 1.1) * (2 if sprite in ("ripple", "crack") else 0.85)
                yield decal(f"Scenery[{sprite}]", p, width, colour)

    def is_woods(self, p):
        """Beyond the field's rounded corners, and so far to the front that no crown hides a unit."""
        reach = FIELD.imag + (0.3 if p.imag > 0 else 3)
        is_rim = (p.real / (FIELD.real + 0.5)) ** 6 + (p.imag / reach) ** 6 > 1
        return is_rim or any(abs(p - centre) < radius for centre, radius in self.groves)

    def hides_a_clearing(self, foot):
        return any(abs(foot + height * 1j - centre) < radius + 0.4 for centre, radius in self.clearings for height in (2, 4))

    def plant(self, kinds, p):
        sprite, width = self.dice.choice(pairs(kinds))
        grey = self.dice.randrange(0xE0, 0x100)
        sways = dict(component="Motion", sway=1.3, period=4, phase=f"{self.dice.random():.2f}")
        is_leafy = sprite in ("oak", "maple", "palm", "pine")
        return standing(sprite, p, float(width) * self.dice.uniform(0.85, 1.12), color="#" + f"{grey:02X}" * 3,
                        **sways if is_leafy else {})

    def growth(self):
        for p in self.scattered(self.land.spacing) + [centre for centre, _ in self.groves]:
            if self.is_woods(p) and self.is_free(p, 0.9) and not self.hides_a_clearing(p):
                self.trunks.append(p)
                yield self.plant(self.land.trees, p)
        for clump in self.scattered(4.4):
            for p in (clump, self.near(clump, 1.2))[:self.dice.randint(1, 2)]:
                if self.is_free(p, 0.8) and abs(p.real) < FIELD.real + 4:
                    yield self.plant(self.land.props, p)

    def buildings(self):
        yield from (standing(sprite, p, float(width)) for sprite, width, p in self.landmarks)
        yield from (element("Lair", look=self.land.lair, position=position(road[0] + 0.3j)) for road in self.roads)
        for city in points(self.layout.city):
            yield from (element("Brazier", position=position(city + side * 4.4 - 3.4j)) for side in (-1, 1))

    def scenery(self):
        return [*self.ground(), *self.waters(), *self.streets(), *self.heights(), *self.litter(), *self.growth(),
                *self.buildings(), element(self.land.weather)]

    def arena(self):
        """A ring of sand, sunk between rows of stone seats."""
        yield shape(oval(0, 120, 70, 4), "#D9B070")
        for tier, colour in ((4, "#A88E72"), (3, "#BCA180"), (2, "#CDB490"), (1, "#DEC8A2")):
            half_x, half_z = 22.5 + tier * 2.8, 11 + tier * 2.4
            yield shape(oval(tier * 0.4j, half_x, half_z, 56), colour, border=0.25, borderColor="#B4A8A0")
            yield from (decal("Scenery[flagstone]", p, 1.5, colour) for p in spaced(oval(tier * 0.4j, half_x - 1.3, half_z - 1.2, 56), 1.7, True))
        yield shape(oval(0.6j, 22.8, 11.8, 56), "#8A6850", border=0.2)
        yield shape(oval(-0.4j, 22.4, 10.8, 56), "#D9B070")
        yield shape(oval(-0.7j, 21.4, 10, 56), "#EBC880")
        yield decal("World[glow]", -0.5j, 24, "#FFF2C8C0")
        for radius in (5.2, 6.2):
            yield from (decal("Scenery[flagstone]", p, 0.95, "#E0BC80") for p in oval(-0.5j, radius, radius * 0.75, int(radius * 5.4)))
        for p in self.scattered(3):
            if inside(p, oval(-0.7j, 20, 9, 16)) and abs(p) > 7:
                sprite, colour = self.dice.choice(pairs(self.land.litter))
                yield decal(f"Scenery[{sprite}]", p, self.dice.uniform(0.7, 1.5), colour)
        yield from self.audience()
        for p in self.scattered(3):
            if not inside(p + 1.5j, oval(2.6j, 35, 22.6, 24)):
                yield self.plant(self.land.trees + " tent:3.6", p)

    def audience(self):
        for number, p in enumerate(oval(0.5j, 23.8, 12.6, 20)):
            banner = standing("banner" if p.real < 0 else "redBanner", p, 1.6)
            yield element("Brazier", position=position(p)) if number % 2 else banner
        for tier in (2, 3, 4):
            for p in spaced(oval(tier * 0.4j, 21.2 + tier * 2.8, 9.6 + tier * 2.4, 56), 1.9, True):
                if self.dice.random() < 0.7:
                    face = self.dice.choice("Bowman Maelis Garrick Elder Sexton Cat Rabbit Panda Russet Tuck Edric".split())
                    yield element("Onlooker", face=face, cloth="#5A82C8" if p.real < 0 else "#C85A4E",
                                  position=position(self.near(p, 0.25)), phase=f"{self.dice.random():.2f}")
