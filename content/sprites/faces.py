"""The emoji of every model, looking to the right, as the atlas "Faces"."""
from layers import INK, atlas, emoji, path, svg
from roster import FOLLOWERS, HEROES, MONSTERS, PORTRAITS, SOLDIER_LINES, TROOPS


def glare(x, y, gap, colour):
    """Angry eyes and teeth, for a plant."""
    eyes = (path(f"M{x + side * gap} {y} l{side * 15} -9 q{side * 2} 15 {-side * 15} 9Z", colour, width=2.5) for side in (-1, 1))
    return svg(*eyes, path(f"M{x - 13} {y + 13} l7 4 l6 -5 l6 5 l7 -4 l-4 12 h-18Z", INK, width=2))


DYES = {"FrostWolf": dict(tint="#cfe6ff"), "SnowApe": dict(colorize="#e8f2ff"), "CaveBat": dict(colorize="#7f9be0"),
        "Spider": dict(colorize="#9a62c8"), "Locust": dict(colorize="#a9b83c"), "Salamander": dict(colorize="#ff8a2c"),
        "Wraith": dict(tint="#ffc9a0"), "Rotwood": dict(hue=-40), "CinderDragon": dict(colorize="#ff6a3c"),
        "Scorpion": dict(tint="#ff9a86"), "Tyrant": dict(hue=-50)}
EXTRAS = {"Toadstool": glare(68, 48, 4, "#ffe66b"), "Rotwood": glare(66, 50, 5, "#ff5a3c")}


def face(model, glyph):
    return emoji(glyph, 0.92, flip="true", outline=3, **DYES.get(model, {})) + EXTRAS.get(model, ""), dict(pivot="0.5 0.06")


def atlases():
    everyone = (*HEROES, *SOLDIER_LINES.values(), *TROOPS, *MONSTERS, *PORTRAITS, *FOLLOWERS)
    return {"Faces": atlas({it.model: face(it.model, it.emoji) for it in everyone})}
