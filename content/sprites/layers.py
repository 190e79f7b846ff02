"""Writers of the sprite format (docs/sprites.md) and the colours that the icons share."""

INK = "#2a2233"
# By quality: light, plain, dark.
QUALITY = {1: ("#c5ced8", "#8794a3", "#444e5c"), 2: ("#8fd0ff", "#3d8fe0", "#1d4380"), 3: ("#d9a6ff", "#9a55e0", "#4b2380"),
           4: ("#ffe08a", "#f0a030", "#8a4d12"), 5: ("#ffab94", "#e8483c", "#7d1c22")}
# By class.
CLASS_COLOUR = {1: "#4a78c2", 2: "#c9893a", 3: "#4f9e58", 4: "#45aebf", 5: "#8a5cd0", 6: "#d8bd62", 7: "#a63d5e", 8: "#96653d"}


def element(tag, content="", **attributes):
    listed = "".join(f' {name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    return f"<{tag}{listed}>{content}</{tag}>" if content else f"<{tag}{listed}/>"


def atlas(sprites, size="128 128"):
    """`sprites` maps a name to its layers, or to (layers, attributes of the sprite)."""
    def sprite(name, picture):
        layers, attributes = picture if isinstance(picture, tuple) else (picture, {})
        return element("Sprite", layers, name=name, **({"size": size} | attributes))
    return [sprite(*each) for each in sprites.items()]


def svg(*shapes, box="128 128", **attributes):
    return element("Svg", "".join(shapes), box=box, **attributes)


def emoji(glyph, scale=0.8, at="0.5 0.5", **attributes):
    return element("Emoji", glyph=glyph, scale=scale, at=at, **attributes)


def label(text, scale=0.3, at="0.5 0.5"):
    return element("Text", value=text, scale=scale, at=at, outline=3)


def glow(inner, outer):
    """Defines the paint "url(#glow)"."""
    stops = element("stop", offset=0, stop_color=inner) + element("stop", offset=1, stop_color=outer)
    return element("defs", element("radialGradient", stops, id="glow", cx="50%", cy="40%", r="70%"))


def box(inset, radius, width=128, height=128, fill="none", **paint):
    return element("rect", x=inset, y=inset, width=width - 2 * inset, height=height - 2 * inset, rx=radius, fill=fill, **paint)


def disc(radius, fill="none", **paint):
    return element("circle", cx=64, cy=64, r=radius, fill=fill, **paint)


def path(outline, fill, stroke=INK, width=4):
    return element("path", d=outline, fill=fill, stroke=stroke, stroke_width=width, stroke_linejoin="round")
