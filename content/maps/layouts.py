"""Where everything is on the battlefields, and how each land looks. At zoom 17 the screen shows 60 by 37 units."""
from collections import namedtuple

from roster import ARENA, DESERT, FOREST, SNOW, VALLEY

# Colours come light to dark. `water` is shallow, deep, glint and bank; `cliff` is its top and two shades of its face.
# `trees` and `props` are sprites with their widths, the trees `spacing` apart; `litter` lies flat, with its colours.
Land = namedtuple("Land", "ground road water cliff trees spacing props litter lair bridge weather light")

SNOWFIELD = Land(
    ground="#FFFFFF #E2EDF7 #B4CBE6", road="#CDBFB2 #B9A99E #9DA3B8", water="#A5DDF2 #7CC2EA #FFFFFF #86A6CC",
    cliff="#F2F7FD #8FA2BA #6F84A4", trees="snowPine:3.6 snowPine:3 snowPine:4.1", spacing=2.5,
    props="snowRock:1.9 snowBush:1.7 ice:1.7",
    litter="tuft:#A9BFD6 ripple:#C9DAEE ripple:#FFFFFF pebbles:#B8C7DA", lair="snowLair", bridge="bridge",
    weather="Snowfall", light="#FAFCFF")
WOODLAND = Land(
    ground="#B4D868 #7DB852 #4A9448", road="#E2C48C #D0AC74 #93904C", water="#62C2E0 #3F9FD4 #E4FAFF #7A6A44",
    cliff="#6FAE4C #9A8E80 #776D68", trees="oak:4.4 oak:3.7 pine:3.4 pine:3.8 oak:4 maple:3.9", spacing=2.5,
    props="bush:1.9 bush:1.5 rock:1.7 mushroom:0.9 flowers:1.1 pinkFlowers:1.1 flowers:0.9 log:1.2",
    litter="tuft:#5A9C44 tuft:#A4D264 tuft:#5A9C44", lair="lair", bridge="bridge", weather="FallingLeaves", light="#FFFDF2")
DUNES = Land(
    ground="#FBE6AC #EBC880 #D09A58", road="#D2A06C #C28E5C #DDB272", water="#5FD6D0 #2FAEC8 #F0FFFA #8FB456",
    cliff="#E8B874 #C67E4E #A05E3E", trees="palm:4.2 sandRock:3.4 cactus:2.5 palm:3.6 sandRock:2.6", spacing=3.3,
    props="cactus:1.7 dryBush:1.5 sandRock:1.6 dryBush:1.2 sandRock:1.1 cactus:1.3",
    litter="ripple:#D9AE68 ripple:#FBE6AC pebbles:#D2A06C tuft:#B5A458 crack:#CFA060", lair="sandLair", bridge="bridge",
    weather="BlownSand", light="#FFF9EE")
CINDERS = Land(
    ground="#94746C #6A5659 #3A2E3C", road="#AE9484 #9A8074 #54444A", water="#F0562A #FF9A2E #FFE98A #33222A",
    cliff="#5C4A52 #43343F #2E2430", trees="deadTree:3.4 basalt:3.4 basalt:2.6 deadTree:2.8 ember:2.3", spacing=3,
    props="basalt:1.6 ember:1.1 basalt:1 skull:0.8 basalt:1.2",
    litter="crack:#F07A34 crack:#43343F pebbles:#85707A tuft:#4A3A42", lair="ashLair", bridge="stoneBridge",
    weather="RisingEmbers", light="#FFF2EA")

# Places are "x z; x z". A route runs from its lair to the city; a wall stands across a road, at a place on it.
# A cliff is the outline of its top, clockwise. A grove is "x z radius", a landmark "sprite:width x z".
Layout = namedtuple("Layout", "land city mine routes slots chests walls lakes rivers cliffs groves landmarks",
                    defaults=("", "", (), "", "", "", (), (), (), (), ()))

LAYOUTS = {
    SNOW.model: Layout(
        SNOWFIELD, city="-21 0", mine="-24.5 -9.5",
        routes=("25 7.5; 22 4.5; 15 7.5; 8 7.5; 4 1.5; -3 -1.5; -10 -1; -17 -1",
                "25.5 -6.5; 23 -10; 15 -10.5; 8 -8; 4 -3.5; -3 -1.5; -10 -1; -17 -1"),
        slots="-15.5 -7.5; -15 6; -5.5 3.6; -6 -6.6; 0.6 6.4; 0.4 -8; 9.2 -1.4", chests="13 12.2", walls="-11 -1.1",
        lakes=("13 -1; 15 3; 21 1.5; 27 1.6; 28 -2; 21 -3.5; 19 -6.5; 13.5 -5.5",),
        cliffs=("-52 26; 6 26; 5 17; -2 15; -9 16; -15 14; -22 13.5; -28 10.5; -52 9",
                "17 26; 52 26; 52 9; 31 11; 27 14; 20 15.5"),
        groves=("-8 10.5 2", "-11 -15 2.4"),
        landmarks=("snowCottage:3.8 -27.5 3.4", "snowCottage:3.4 -19 -13.4", "fence:2.6 -15.6 -13", "ice:2.6 28.4 -0.4",
                   "fence:2.6 -1 11.4", "fence:2.6 1.6 11.6")),
    FOREST.model: Layout(
        WOODLAND, city="-21 -2", mine="-24 8",
        routes=("24.5 9; 22 5.5; 15 5; 10 7.5; 3 7.5; -3 7.5; -7 3; -9 -2.6; -13 -3; -17 -3",
                "26 -4.5; 24 -8.5; 18 -9.5; 12 -6.5; 6 -7.5; 0 -7.5; -5 -6.5; -9 -3; -13 -3; -17 -3"),
        slots="-16.5 5.4; -16.5 -9.6; -11 7; -2.6 -1.4; -8.6 -9.8; 9.8 0.4; 16 -1.6", chests="14 11.6; 9.5 -12", walls="-12.5 -3",
        lakes=("-3 -17; 1 -13.5; 6 -15; 9 -19; 4 -24; -3 -22",),
        rivers=("5 26; 5 16; 2.6 11; 3 5; 4.6 0; 3 -5; 3 -10; 2 -17",),
        cliffs=("-52 26; 2.4 26; 2 17.5; -4 15.5; -11 16.5; -18 14.5; -27 14; -52 12",),
        groves=("22 -1.4 2.4", "-5 12 1.4"),
        landmarks=("cottage:3.8 -26.5 -9.6", "cottage:3.2 -22.4 -12.4", "fence:2.6 -27 -12.4", "tent:3 18.4 11.6")),
    DESERT.model: Layout(
        DUNES, city="21.5 0", mine="25 -9.5",
        routes=("-25.5 2; -23 -1.5; -16 -1.5; -10 2.5; -3 2; 3 -1; 10 -1; 17.5 -1",
                "-14 12; -12 8.5; -6 9.5; 1 10; 5 6; 5.5 -0.6; 10 -1; 17.5 -1",
                "-23 -8.5; -20 -12; -12 -11.5; -5 -11.5; 2 -10; 5.5 -6; 6 -1.4; 10 -1; 17.5 -1"),
        slots="16 -7.6; 16 6; 10 5; 10.4 -6.8; -0.2 5.4; 0.6 -5.2; -14.6 -6.4; -15.4 4", chests="9 12; -23 9.4", walls="12 -1",
        lakes=("-11.5 -4; -8 -1.4; -3.4 -2.6; -3 -6.6; -6 -8.2; -11 -8",),
        cliffs=("-52 26; 3 26; 2 17.5; -5 16.4; -12 18; -20 16.5; -28 14.5; -31 9; -52 7",
                "12 26; 52 26; 52 9; 29 11; 23 13.5; 15 16"),
        landmarks=("palm:3.8 -11 -2.6", "palm:3.2 -3.6 -2.4", "tent:3.6 27.6 4", "tent:3 23 7.6", "column:1.5 -26.6 10",
                   "column:1.3 -19.4 10.6", "column:1.5 5.4 13", "column:1.3 12.6 12", "ribs:3.6 -27 -4.6",
                   "urn:1.1 25.4 6.4", "urn:0.9 26.4 6")),
    VALLEY.model: Layout(
        CINDERS, city="-21.5 -4", mine="-25 5.5",
        routes=("26 2; 23.5 -1.5; 17 -1; 12 1; 6 1; 0 1; -5 -3.5; -10 -5; -17.5 -5",
                "11 12; 9 8.6; 3 9.4; -3 9.4; -9 9; -10.5 3; -7 -1; -8 -5; -13 -5; -17.5 -5",
                "25 -8; 22 -11.5; 16 -10; 11 -9.5; 5 -9.5; -1 -9.5; -5 -6; -10 -5; -17.5 -5"),
        slots="-16.4 2.4; -16.6 -11; -8.4 -10.4; -4.2 4.4; 1.2 -4.2; 12.6 -4.6; 8.6 4.8; -14.8 8", chests="19 8.6; 19.4 -5.4; -21 11",
        walls="-12.5 -5", lakes=("4 -17; 8 -13.6; 15 -14.6; 19 -18; 14 -24; 4 -23",),
        rivers=("-2 26; -1 16; 0 12; 0 7.4; 3.6 4.4; 4 -1.6; 7.4 -4.6; 8 -8; 8 -12; 10 -17",),
        cliffs=("-52 26; -4 26; -4 17; -10 15.5; -17 17; -25 16; -30 12; -52 10",
                "1.6 26; 52 26; 52 7; 30 9; 25 14; 17 16; 9 18; 2.4 17"),
        landmarks=("ribs:4.4 25 8.4", "basalt:2.6 14.6 5.4", "tent:3 -27 -11", "deadTree:3.2 -2 -14")),
    ARENA.model: Layout(DUNES),
}
