#!/usr/bin/env python3
"""Writes the world-map building table, resources/config/server/world_map.txt.

Standard library only; the output is committed. Run `python3 tools/content/world_map_table.py` from
the repository root after changing the rhythm here. The game and the server both read the file.

One row per level, 1 to 300, key first; then six cells for each of the nine buildings:
  collectible buildings: production per hour, storage in seconds of production,
  timed buildings: seconds per cycle, amount per cycle,
  then for all: highest stage needed, upgrade currency, upgrade price, upgrade seconds.
The currency, price and duration of a row are those of the upgrade that reaches its level.
Building k stands in map area k + 1, which opens after stage 100 k.
"""

from __future__ import annotations

from pathlib import Path

OUT = Path(__file__).resolve().parents[2] / "resources" / "config" / "server" / "world_map.txt"
LEVELS = 300
# id: (kind, base rate or cycle, growth or amount step, storage seconds, currency, base price, price growth)
# Gold and mana grow about 9 % a stage, dust 1.5 %; each level asks two more stages, so prices and
# production follow the balances of the stage where the level opens.
BUILDINGS = {
    1: ("collect", 6e7, 1.18, 8 * 3600, "Gold", 5e8, 1.19),
    2: ("collect", 2e8, 1.18, 8 * 3600, "Gold", 1e12, 1.19),
    3: ("collect", 1.0, 0.04, 12 * 3600, "Mana", 1e14, 1.19),
    4: ("timed", 4 * 3600, 10, 0, "Mana", 5e17, 1.19),
    5: ("timed", 6 * 3600, 20, 0, "Dust", 2e6, 1.03),
    6: ("collect", 1e6, 1.03, 10 * 3600, "Mana", 1e25, 1.19),
    7: ("collect", 2e28, 1.18, 8 * 3600, "Dust", 5e7, 1.03),
    8: ("collect", 1e34, 1.18, 8 * 3600, "Mana", 5e32, 1.19),
    9: ("portal", 0, 0, 0, "Gems", 100.0, 1.02),
}
FIRST_BUILD_SECONDS = 60
LONGEST_UPGRADE = 3 * 24 * 3600


def number(value: float) -> str:
    if abs(value) >= 1e15:
        return f"{value:.6e}".replace("e+", "E")
    text = f"{value:.4f}".rstrip("0").rstrip(".")
    return text or "0"


def upgrade_seconds(level: int) -> int:
    return min(LONGEST_UPGRADE, int(FIRST_BUILD_SECONDS * 1.22 ** (level - 1)))


def cells(bid: int, level: int) -> list[str]:
    kind, base, step, storage, currency, price, growth = BUILDINGS[bid]
    stage = 100 * bid + 2 * (level - 1)
    cost = number(float(round(price * growth ** (level - 1))))
    seconds = str(upgrade_seconds(level))
    if kind == "collect":
        rate = base + step * (level - 1) if bid == 3 else base * step ** (level - 1)
        return [number(rate), str(storage), str(stage), currency, cost, seconds]
    if kind == "timed":
        cycle = max(3600, base - 40 * (level - 1))
        amount = 1 + (level - 1) // step
        return [str(cycle), str(amount), str(stage), currency, cost, seconds]
    return ["0", "0", str(stage), currency, cost, seconds]


def main() -> None:
    rows = []
    for level in range(1, LEVELS + 1):
        row = [str(level)]
        for bid in range(1, 10):
            row += cells(bid, level)
        rows.append(";".join(row) + "\n")
    OUT.write_text("".join(rows), encoding="utf-8")


if __name__ == "__main__":
    main()
