#!/usr/bin/env python3
"""Writes the eclipse table resources/config/eclipse.txt, read by the game and the server.

Standard library only; the output is committed. Run `python3 tools/content/eclipse_table.py` from
the repository root after changing the rhythm here.

An eclipse run has 50 stages. The first ones are fought well below the player's own stage, so a run
always starts easy; the offset grows by two stages per eclipse stage, and health, damage and the
enemies' critical hits grow with it, so that the last stages are a real wall.
"""

from pathlib import Path

OUT = Path(__file__).resolve().parents[2] / "resources" / "config" / "eclipse.txt"
STAGES = 50

HEADER = [
    ("eclipse_gameplay_stages_skipped_percentage", "0.6"),
    ("eclipse_10stages_gem_price", "25"),
    ("eclipse_100stages_gem_price", "200"),
    ("eclipse_1000stages_gem_price", "1500"),
    ("eclipse_time_to_next_eclipse", "28800"),
    ("eclipse_duration", "300"),
    ("eclipse_rewards_chests_rare_minimum", "10"),
    ("eclipse_rewards_chests_supreme_minimum", "20"),
    ("eclipse_rewards_chests_epic_minimum", "32"),
    ("eclipse_rewards_chests_legendary_minimum", "45"),
    ("eclipse_rewards_runes_rare_minimum", "12"),
    ("eclipse_rewards_runes_supreme_minimum", "24"),
    ("eclipse_rewards_runes_epic_minimum", "36"),
    ("eclipse_rewards_runes_legendary_minimum", "48"),
]


def number(value: float) -> str:
    text = f"{value:.3f}".rstrip("0").rstrip(".")
    return text or "0"


def main() -> None:
    lines = [f"{key};{value}" for key, value in HEADER]
    for n in range(1, STAGES + 1):
        prefix = f"eclipse_gameplay_stage{n}_"
        lines.append(f"{prefix}base_stage;{2 * n - 40}")
        lines.append(f"{prefix}health_modifier;{number(1 + 0.03 * (n - 1))}")
        lines.append(f"{prefix}damage_modifier;{number(1 + 0.02 * (n - 1))}")
        lines.append(f"{prefix}chance_modifier;{number(0.05 + 0.004 * (n - 1))}")
        lines.append(f"{prefix}crit_damage_modifier;{number(1.5 + 0.02 * (n - 1))}")
    OUT.write_text("\n".join(lines) + "\n", encoding="utf-8")
    print(f"{OUT.name}: {len(lines)} rows")


if __name__ == "__main__":
    main()
