#!/usr/bin/env python3
"""Prints the accessible tree of the running Zelkora as a screen reader sees it over AT-SPI.

One line per object: depth, role, name (quoted), description. Exit status 1 when Zelkora is
not on the bus.
"""
import sys
import time

import pyatspi


def find_app(deadline):
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name in ("zkr", "Zelkora"):
                return app
        time.sleep(0.5)
    return None


def walk(node, depth, out, limit=4000):
    if node is None or len(out) >= limit:
        return
    try:
        out.append("%d\t%s\t\"%s\"\t%s" % (depth, node.getRoleName(), node.name, node.description))
        for child in node:
            walk(child, depth + 1, out, limit)
    except Exception as error:  # an object gone while it is read
        out.append("%d\t(gone: %s)" % (depth, error))


def main():
    app = find_app(time.time() + float(sys.argv[1] if len(sys.argv) > 1 else 20))
    if app is None:
        print("Zelkora is not on the accessibility bus", file=sys.stderr)
        return 1
    lines = []
    walk(app, 0, lines)
    print("\n".join(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main())
