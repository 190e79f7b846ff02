"""Points, lines and outlines on the ground. A point is a complex number: x + z * 1j."""
import cmath
import math


def points(text):
    """Reads "x z; x z"."""
    return [complex(*map(float, pair.split())) for pair in text.split(";") if pair.strip()]


def spelled(line):
    return "; ".join(f"{p.real:.2f} {p.imag:.2f}" for p in line)


def position(p, height=0):
    return f"{p.real:.2f} {height:g} {p.imag:.2f}"


def edges(line, closed=False):
    return list(zip(line, line[1:] + line[:closed]))


def rounded(line, closed=False, passes=2):
    for _ in range(passes):
        cut = [a + (b - a) * share for a, b in edges(line, closed) for share in (0.25, 0.75)]
        line = cut if closed else [line[0], *cut, line[-1]]
    return line


def winding(line):
    """Rounded, and never quite straight. Roads that share a stretch wind alike."""
    smooth = rounded(line)
    return [p + 0.22j * math.sin(p.real * 0.6) + 0.15 * math.sin(p.imag * 0.7) for p in [*spaced(smooth, 1.3)[:-1], smooth[-1]]]


def spaced(line, gap, closed=False):
    """Points along the line, `gap` apart."""
    result, ahead = [], 0
    for a, b in edges(line, closed):
        while ahead < abs(b - a):
            result.append(a + (b - a) * ahead / abs(b - a))
            ahead += gap
        ahead -= abs(b - a)
    return result


def oval(centre, half_x, half_z, corners):
    turns = (cmath.rect(1, math.tau * i / corners) for i in range(corners))
    return [centre + complex(turn.real * half_x, turn.imag * half_z) for turn in turns]


def shrunk(outline, share):
    centre = sum(outline) / len(outline)
    return [centre + (p - centre) * share for p in outline]


def distance(p, line):
    """To the nearest of the points, which should lie close together."""
    return min((abs(p - q) for q in line), default=math.inf)


def inside(p, outline):
    crossed = [(a, b) for a, b in edges(outline, True) if (a.imag > p.imag) != (b.imag > p.imag)]
    return sum(p.real < a.real + (p - a).imag * (b - a).real / (b - a).imag for a, b in crossed) % 2 == 1
