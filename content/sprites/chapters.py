"""The campaign's chapter pictures: a landscape whose road runs through the level markers."""
import math
import random
from collections import namedtuple

from layers import atlas, element, svg
from levels import MARKERS

WIDTH, HEIGHT, HORIZON = 2400, 1080, 270
# Pairs of colours run from far to near, or from edge to middle. Even chapters mirror their markers, which `side` follows.
Land = namedtuple("Land", "side sky peaks cap ground patch pool road props")


def shape(outline, fill, **paint):
    return element("path", d=outline, fill=fill, **paint)


def oval(x, y, rx, ry, fill, **paint):
    return element("ellipse", cx=round(x), cy=round(y), rx=round(rx), ry=round(ry), fill=fill, **paint)


def fade(name, top, bottom):
    stops = element("stop", offset=0, stop_color=top) + element("stop", offset=1, stop_color=bottom)
    return element("linearGradient", stops, id=name, x1="0%", y1="0%", x2="0%", y2="100%")


# Each prop stands on (0, 0) and is about 100 high.
def pine(light, dark, tip):
    return (shape("M-6 0v-20h12v20z", "#5a3c26") + shape("M-40 -14L-18 -46h-12L-12 -72h-9L0 -108L21 -72h-9L30 -46h-12L40 -14z", light) +
            shape("M0 -108L21 -72h-9L30 -46h-12L40 -14H4z", dark) + shape("M0 -108L17 -78L6 -83L0 -74L-7 -83L-17 -78z", tip))


def tree(light, dark):
    return (shape("M-9 0l3 -44h12l3 44z", "#5a3c26") + oval(-22, -52, 28, 24, dark) + oval(22, -52, 28, 24, dark) +
            oval(0, -76, 36, 32, dark) + oval(-8, -80, 26, 22, light) + oval(-27, -57, 17, 13, light))


def rock(light, dark):
    return shape("M-34 0l8 -28l22 -14l26 12l12 30z", light) + shape("M-4 -42l26 12l12 30H6z", dark)


def spire(light, dark):
    return shape("M-32 0l10 -46l10 12L2 -100l14 60l8 -12L34 0z", light) + shape("M2 -100l14 60l8 -12L34 0H4z", dark)


def limbs(colour, width):
    return shape("M0 -4V-84M0 -34h-24v-28M0 -46h24v-26", "none", stroke=colour, stroke_width=width, stroke_linecap="round",
                 stroke_linejoin="round")


PYRAMID = shape("M-70 0L0 -84L70 0z", "#f3cf8a") + shape("M0 -84L70 0H18z", "#bf8a48")
MUSHROOM = shape("M-6 0v-18h12v18z", "#f6ead0") + shape("M-22 -16a22 20 0 0 1 44 0z", "#e0503c") + oval(-6, -26, 5, 4, "#fff")
LANDS = {
    "ChapterSnow": Land(1, ("#4f86c8", "#d5e8fa"), ("#93b0d8", "#6d8dc0"), "#ffffff", ("#e6f1fc", "#9dbde2"), "#ffffff",
                        ("#ffffff", "#6fbdec"), ("#7f93b8", "#c9b99f"),
                        [pine("#3d8478", "#285f5e", "#ffffff")] * 5 + [rock("#b4c2d8", "#7d8eae"), spire("#d5f1ff", "#84c4ee")]),
    "ChapterForest": Land(-1, ("#4a9fd8", "#d8f2e0"), ("#7fb5a8", "#4f9078"), "#cfe9d8", ("#93cc66", "#3f8a48"), "#b9e07c",
                          ("#d9d59a", "#45aede"), ("#7a5c34", "#dcbc7e"),
                          [tree("#6cbf4e", "#2f7d3c")] * 3 + [pine("#2f8a52", "#1d6040", "#49a868")] * 2 +
                          [tree("#f2b84a", "#c9772c"), MUSHROOM]),
    "ChapterDesert": Land(1, ("#e88a58", "#ffe6ae"), ("#dea06c", "#bd7848"), "#f6cf98", ("#f6d896", "#d39a52"), "#fdeab8",
                          ("#7fb858", "#3fbfcf"), ("#9a6634", "#fbeec8"),
                          [limbs("#4f9a50", 15)] * 3 + [rock("#cf9058", "#99602f")] * 3 + [spire("#d98a50", "#a55c30"), PYRAMID]),
    "ChapterDragon": Land(-1, ("#2a1230", "#e0602c"), ("#6a2c38", "#3c1c2c"), "#ff9a3c", ("#66404a", "#2c1c2a"), "#8a5450",
                          ("#b8321c", "#ffab30"), ("#20141e", "#a5806c"),
                          [spire("#54405a", "#2a1e30")] * 3 + [limbs("#1c121c", 8)] * 2 +
                          [rock("#75586a", "#44303f"), spire("#ff8a4c", "#c8401f")]),
}


def mountains(dice, colour, cap, tallest):
    peaks = []
    for x in range(dice.randint(-120, 0), WIDTH + 200, 230):
        height, half, foot = dice.randint(tallest // 2, tallest), dice.randint(170, 240), HORIZON + 30
        peaks += [shape(f"M{x - half} {foot}L{x} {foot - height}L{x + half} {foot}z", colour),
                  shape(f"M{x} {foot - height}l{half * .3:.0f} {height * .3:.0f}l{-half * .2:.0f} -10l{-half * .1:.0f} 18"
                        f"l{-half * .12:.0f} -20l{-half * .18:.0f} 12z", cap, opacity=0.85),
                  shape(f"M{x} {foot - height}L{x + half} {foot}H{x + 30}z", "#000", opacity=0.12)]
    return "".join(peaks)


def road_points(side):
    """Eases from marker to marker, and on to both edges."""
    stops = [(WIDTH / 2 + x, HEIGHT / 2 - side * y + 40) for x, y in MARKERS]
    stops = [(-40, stops[0][1] - side * 90), *stops, (WIDTH + 40, stops[-1][1] + side * 120)]
    return [(x0 + (x1 - x0) * step / 24, y0 + (y1 - y0) * (1 - math.cos(math.pi * step / 24)) / 2)
            for (x0, y0), (x1, y1) in zip(stops, stops[1:]) for step in range(25)]


def road(points, edge, middle):
    line = "M" + "L".join(f"{x:.0f} {y:.0f}" for x, y in points)
    return "".join(shape(line, "none", stroke=colour, stroke_width=width, stroke_linejoin="round", **more)
                   for colour, width, more in ((edge, 54, {}), (middle, 42, {}), (edge, 6, dict(stroke_dasharray="14 18"))))


def scenery(dice, props, points, pools):
    places = []
    for _ in range(420):
        x, y = dice.randint(0, WIDTH), dice.randint(HORIZON + 30, HEIGHT + 40)
        is_clear = (all(math.dist((x, y - 40), point) > 125 for point in points) and
                    all(math.hypot((x - px) / 230, (y - 20 - py) / 115) > 1 for px, py in pools) and
                    all(math.dist((x, y), place) > 78 for place in places))
        if is_clear:
            places.append((x, y))
    return "".join(element("g", oval(6, 0, 40, 11, "#000", opacity=0.16) + dice.choice(props),
                           transform=f"translate({x} {y}) scale({(0.4 + y / HEIGHT * 0.8) * dice.uniform(0.85, 1.15):.2f})")
                   for x, y in sorted(places, key=lambda place: place[1]))


def picture(name, land):
    dice, points = random.Random(name), road_points(land.side)
    pools = [(1200, 930), (520, 400) if land.side > 0 else (420, 790)]
    return svg(
        fade("sky", *land.sky), fade("ground", *land.ground), shape(f"M0 0H{WIDTH}V{HORIZON + 40}H0z", "url(#sky)"),
        mountains(dice, land.peaks[0], land.cap, 220), mountains(dice, land.peaks[1], land.cap, 140),
        shape(f"M0 {HORIZON}q300 -30 600 0t600 0t600 0t600 0V{HEIGHT}H0z", "url(#ground)"),
        *(oval(dice.randint(0, WIDTH), dice.randint(HORIZON + 70, HEIGHT), dice.randint(90, 260), dice.randint(16, 44),
               land.patch, opacity=0.25) for _ in range(46)),
        *(oval(x, y, 180 - inset, 62 - inset, colour) + oval(x + 70, y + 34, 120 - inset, 44 - inset, colour)
          for inset, colour in zip((0, 10), land.pool) for x, y in pools),
        *(oval(x - 40, y - 14, 70, 7, "#fff", opacity=0.45) for x, y in pools),
        road(points, *land.road), scenery(dice, land.props, points, pools), box=f"{WIDTH} {HEIGHT}")


def atlases():
    return {"Textures": atlas({name: picture(name, land) for name, land in LANDS.items()}, f"{WIDTH} {HEIGHT}")}
