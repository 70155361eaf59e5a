#!/usr/bin/env python3
"""Writes the three factor tables ROFfw.ini, ROFfg.ini and ROFfr.ini.

The factors follow the HCM 2000 saturation-flow adjustments (signalised
intersections, chapter 16):

  lane width   fw = 1 + (W - 3.6) / 9                      W in metres
  grade        fg = 1 - G / 200                            G in per cent
  right turns  fR = (1 - 0.15 r) * (1 - r * OCC)           r = right-turn ratio
               OCC = p / 2000          for p <= 1000 ped/h
               OCC = 0.4 + p / 10000   for p >  1000 ped/h

fR combines the shared-lane right-turn factor (1 - 0.15 r) with the
pedestrian adjustment fRpb = 1 - r (1 - ApbT), ApbT = 1 - OCC, for right turns
into as many receiving lanes as they leave from and no bicycles.

Every value is worked out in exact fractions and rounded half up, so the
files come out the same on every machine and Python version.

Usage: make_factor_tables.py [OUTPUT_FOLDER]   (default: the data folder)
"""

import os
import sys
from fractions import Fraction as Fr

# The program reads the files as white-space separated numbers; one table row
# per line keeps them readable.

# Lane width: a step table, the factor of a key holds up to the next key.
# The last key lies above the largest width the program accepts (7.00 m), so
# the lookup's fixed value for widths at or beyond it is never reached.
WIDTH_KEYS = ["2.40", "3.00", "3.30", "3.60"]
WIDTH_LAST_KEY = "7.01"
WIDTH_LAST_FACTOR = Fr(1)

GRADE_KEYS = [-6, -4, -2, 0, 2, 4, 6]

RATIO_KEYS = ["0", "0.2", "0.4", "0.6", "0.8", "1.0"]
PEDESTRIAN_KEYS = [0, 100, 200, 300, 400, 600, 800, 1000, 1200, 1400, 1700]


def rounded(value, places=3):
    """Decimal text of an exact fraction, rounded half up (values are >= 0)."""
    scale = 10 ** places
    units = (value * scale * 2 + 1) // 2
    whole, part = divmod(units, scale)
    return f"{whole}.{part:0{places}d}"


def lane_width_factor(width):
    return 1 + (width - Fr("3.6")) / 9


def grade_factor(grade):
    return 1 - Fr(grade) / 200


def pedestrian_occupancy(peds):
    if peds <= 1000:
        return Fr(peds, 2000)
    return Fr(2, 5) + Fr(peds, 10000)


def right_turn_factor(peds, ratio):
    return (1 - Fr(15, 100) * ratio) * (1 - ratio * pedestrian_occupancy(peds))


def width_table():
    rows = [f"{key} {rounded(lane_width_factor(Fr(key)))}" for key in WIDTH_KEYS]
    rows.append(f"{WIDTH_LAST_KEY} {rounded(WIDTH_LAST_FACTOR, 2)}")
    return rows


def grade_table():
    return [f"{key} {rounded(grade_factor(key))}" for key in GRADE_KEYS]


def right_turn_table():
    # Row 0: an unused first number, then the ratio keys across the columns.
    # Rows 1 to 11: the pedestrian key in column 0, then one factor per ratio key.
    rows = [" ".join(["0"] + RATIO_KEYS)]
    for peds in PEDESTRIAN_KEYS:
        factors = [rounded(right_turn_factor(peds, Fr(r))) for r in RATIO_KEYS]
        rows.append(" ".join([str(peds)] + factors))
    return rows


TABLES = {
    "ROFfw.ini": width_table,
    "ROFfg.ini": grade_table,
    "ROFfr.ini": right_turn_table,
}


def main(argv):
    if len(argv) > 2 or (len(argv) == 2 and argv[1].startswith("-")):
        sys.stderr.write(__doc__)
        return 2
    out = argv[1] if len(argv) == 2 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    os.makedirs(out, exist_ok=True)
    for name, make in TABLES.items():
        # newline="\n": the same bytes on every platform.
        with open(os.path.join(out, name), "w", encoding="ascii", newline="\n") as f:
            f.write("\n".join(make()) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
