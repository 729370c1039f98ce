#!/usr/bin/env python3
"""Writes src/sizecompare/window/texts/reference.txt, the load-index and speed-symbol tables of the
second page: 32 lines, no line break after the last.

Load indices 60 to 129 stand in five columns of fourteen, read downwards. A cell is the index, a
run of full stops and the load, all cells of a column equally wide (longest index + 7 + longest
load); cells are separated by one tab. Symbols P and T of the speed table are the Cyrillic
letters U+0420 and U+0422."""
from pathlib import Path

# Maximum load per tyre in kilograms for load indices 60 to 129 (the published load-index table).
LOADS = [
    250,
    257,
    265,
    272,
    280,
    290,
    300,
    307,
    315,
    325,  # 60-69
    335,
    345,
    355,
    365,
    375,
    387,
    400,
    412,
    425,
    437,  # 70-79
    450,
    462,
    475,
    487,
    500,
    515,
    530,
    545,
    560,
    580,  # 80-89
    600,
    615,
    630,
    650,
    670,
    690,
    710,
    730,
    750,
    775,  # 90-99
    800,
    825,
    850,
    875,
    900,
    925,
    950,
    975,
    1000,
    1030,  # 100-109
    1060,
    1090,
    1120,
    1150,
    1180,
    1215,
    1250,
    1285,
    1320,
    1360,  # 110-119
    1400,
    1450,
    1500,
    1550,
    1600,
    1650,
    1700,
    1750,
    1800,
    1850,  # 120-129
]
FIRST = 60
ROWS = 14
SPEEDS = [
    ("N", "140"),
    ("\u0420", "150"),
    ("Q", "160"),
    ("R", "170"),
    ("S", "180"),
    ("\u0422", "190"),
    ("U", "200"),
    ("H", "210"),
    ("V", "240"),
    ("W", "270"),
    ("Y", "300"),
    ("ZR", "свыше 240"),
]


def load_table():
    columns = []
    for k in range(5):
        indices = range(FIRST + ROWS * k, FIRST + ROWS * (k + 1))
        index_digits = max(len(str(i)) for i in indices)
        load_digits = max(len(str(LOADS[i - FIRST])) for i in indices)
        width = index_digits + 7 + load_digits
        cells = []
        for i in indices:
            load = str(LOADS[i - FIRST])
            cells.append(str(i) + "." * (width - len(str(i)) - len(load)) + load)
        columns.append(cells)
    return ["\t".join(column[r] for column in columns) for r in range(ROWS)]


lines = (
    ["Таблица индексов нагрузки", ""]
    + load_table()
    + ["", "", "", "Таблица индексов скорости"]
    + [symbol + "\t" + speed for symbol, speed in SPEEDS]
)
assert len(lines) == 32
out = (
    Path(__file__).resolve().parent.parent
    / "src"
    / "sizecompare"
    / "window"
    / "texts"
    / "reference.txt"
)
out.write_text("\n".join(lines), encoding="utf-8")
