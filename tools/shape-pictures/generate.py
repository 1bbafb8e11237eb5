#!/usr/bin/env python3
"""Writes the shape window's figure pictures, resources/shape0.svg to shape64.svg, in catalogue
order: the plane figures, then the solids, whose vertices are computed and projected here."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from plane import PLANE  # noqa: E402
from solids import SOLIDS  # noqa: E402

OUT = os.path.join(HERE, "..", "..", "resources")
for k, make in enumerate(list(PLANE) + list(SOLIDS)):
    with open(os.path.join(OUT, "shape%d.svg" % k), "w", encoding="ascii",
              errors="xmlcharrefreplace") as fh:
        fh.write(make().svg())
