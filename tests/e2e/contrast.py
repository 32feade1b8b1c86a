#!/usr/bin/env python3
"""Contrast of the text in a region of a screenshot, as WCAG 2 defines it.

Usage: contrast.py PNG WIDTHxHEIGHT+X+Y
The region's most common colour is taken as its background; its text colour is the colour,
among those covering at least 1% of the text pixels, that stands out most from it. Prints the
ratio with two decimals; exit 2 when the region holds no second colour at all.
"""
import re
import subprocess
import sys


def luminance(rgb):
    def channel(c):
        c /= 255.0
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def histogram(png, region):
    out = subprocess.run(["convert", png, "-crop", region, "+repage", "-format", "%c", "histogram:info:-"],
                         check=True, capture_output=True, text=True).stdout
    colours = []
    for line in out.splitlines():
        m = re.match(r"\s*(\d+): \((\d+),(\d+),(\d+)", line)
        if m:
            colours.append((int(m.group(1)), (int(m.group(2)), int(m.group(3)), int(m.group(4)))))
    return sorted(colours, reverse=True)


def main():
    colours = histogram(sys.argv[1], sys.argv[2])
    if len(colours) < 2:
        return 2
    background = colours[0][1]
    others = colours[1:]
    total = sum(count for count, _ in others)
    # Anti-aliased glyph edges blend into the background; the glyphs' cores carry the colour.
    candidates = [rgb for count, rgb in others if count * 100 >= total]
    print("%.2f" % max(ratio(background, rgb) for rgb in candidates))
    return 0


if __name__ == "__main__":
    sys.exit(main())
