#!/usr/bin/python3
"""Prints the accessibility tree of the window captioned CAPTION, as another process reads it
over AT-SPI: one line for each object, its name and its description, tab-separated, in the
tree's order. Waits up to TIMEOUT seconds (10 when none) for the window to be there.
Test-only.
    accessible_tree.py CAPTION [TIMEOUT]"""
import sys
import time

import pyatspi


def window_of(caption):
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is None:
            continue
        for window in application:
            if window is not None and window.name == caption:
                return window
    return None


def walk(accessible, depth=0):
    if depth > 20:
        return
    print(f"{accessible.name}\t{accessible.description}")
    for child in accessible:
        if child is not None:
            walk(child, depth + 1)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: accessible_tree.py CAPTION [TIMEOUT]")
    deadline = time.monotonic() + float(sys.argv[2] if len(sys.argv) == 3 else 10)
    while True:
        window = window_of(sys.argv[1])
        if window is not None:
            walk(window)
            return
        if time.monotonic() > deadline:
            sys.exit(f"no accessible window named {sys.argv[1]!r}")
        time.sleep(0.2)


main()
