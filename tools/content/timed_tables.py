#!/usr/bin/env python3
"""Writes the journey and mission tables into resources/config/.

Standard library only. The output is committed; run `python3 tools/content/timed_tables.py` from
the repository root after changing the rhythm here. Rows come from a generator seeded with a fixed
number, so a run reproduces the committed files.

Journeys: ids 1 to 3600 grow slowly harder, dearer and longer. The first ten and every fortieth
after them are short (at most half an hour), so the bulk offer stays near a hundred entries. Every
bonus is small, because a player collects hundreds of them and they compound. Each journey's
requirements are checked to be met by some party that fits its seats.

Missions: 22 goals with a target range and rounding step per span, then 29 reward rows, five for
each of gold, mana, dust, relics and gems and four for the rune rarities.
"""

from __future__ import annotations

import itertools
import random
from pathlib import Path

OUT_DIR = Path(__file__).resolve().parents[2] / "resources" / "config"
SEED = 20261229
JOURNEY_COUNT = 3600
SHORT_EARLY = 10
SHORT_EVERY = 40
SHORT_SECONDS = [600, 900, 1200, 1800]
LONG_SECONDS = [3600, 7200, 10800, 14400, 21600, 28800]
MAX_STARS = 18

HEROES = ["Merlin", "Arthur", "Atlas", "Borgia", "Drogo", "Danzo", "Celeste", "Balrog", "Circe",
          "Elaine", "Edith"]
REQUIREMENTS = {
    "Merlin": {0},
    "Arthur or Atlas": {1, 2},
    "Balrog or Borgia": {3, 7},
    "Celeste or Circe": {6, 8},
    "Drogo or Danzo": {4, 5},
    "Elaine or Edith": {9, 10},
    "Melee attack": {1, 2, 3, 4, 5},
    "Ranged attack": {6, 7, 8, 9, 10},
    "Magic or mixed damage": {1, 7, 8, 5, 10},
    "Physical damage": {2, 3, 6, 4, 9},
    "Does percent of max life damage": {8, 4, 5, 10},
    "Does not do percent of max life damage": {1, 2, 3, 6, 7, 9},
}
# Bonus code: (whose, low parameter, high parameter). "hero" draws a hero, "Global" and "Merlin"
# are fixed. Parameters above 1 multiply or divide; those up to 1 are fractions (see the game).
BONUSES = {
    1: ("hero", 1.01, 1.03),    # skill and hero gold prices divided
    2: ("hero", 1.01, 1.02),    # mana cost divided
    3: ("Merlin", 0.005, 0.01),  # Merlin's active skill cools down faster
    5: ("Global", 0.01, 0.02),  # relic drop chance
    6: ("hero", 1.01, 1.03),    # damage
    7: ("hero", 1.01, 1.02),    # critical damage
    8: ("hero", 0.01, 0.02),    # critical chance
    13: ("hero", 1.01, 1.03),   # maximum health
    14: ("hero", 0.02, 0.05),   # attack speed
    19: ("Global", 1.005, 1.01),  # every hero's gold prices divided
    20: ("Global", 1.005, 1.01),  # every hero's mana cost divided
    21: ("Global", 1.005, 1.01),  # gold dropped
    29: ("Global", 1.005, 1.01),  # every hero's damage
    30: ("Global", 1.005, 1.01),  # every hero's health but Merlin's
}
BONUS_WEIGHTS = {1: 10, 2: 6, 3: 3, 5: 3, 6: 14, 7: 6, 8: 6, 13: 10, 14: 6, 19: 3, 20: 3,
                 21: 4, 29: 4, 30: 3}
CHESTS = ["Common", "Uncommon", "Rare", "Supreme", "Epic", "Legendary"]
# Crystal ids with the rarity they come in.
CRYSTALS = ["crystal1a", "crystal1b", "crystal2a", "crystal2b", "crystal3a", "crystal3b"]


def satisfiable(reqs: list[str], seats: int, heroes) -> bool:
    for size in range(1, seats + 1):
        for party in itertools.combinations(heroes, size):
            if all(REQUIREMENTS[r] & set(party) for r in reqs):
                return True
    return False


def number(value: float) -> str:
    text = f"{value:.4f}".rstrip("0").rstrip(".")
    return text or "0"


def journey_row(jid: int, rng: random.Random) -> list[str]:
    progress = jid / JOURNEY_COUNT
    short = jid <= SHORT_EARLY or jid % SHORT_EVERY == 0
    if jid == 1:
        # The first journey: Merlin and Arthur at one star each, a quick trip that pays a chest.
        return ["1", "0", "600", "Arthur", "6", "journey.bonus.6", "1.02",
                "Chest", "Common", "1", "1", "crystal1a", "Common", "5", "0.5",
                "Relics", "5", "0.5", "Gems", "5", "0.25", "2", "2", "Merlin", "Arthur or Atlas"]
    if short:
        seconds = SHORT_SECONDS[min(len(SHORT_SECONDS) - 1, int(progress * len(SHORT_SECONDS)))]
    else:
        tier = min(len(LONG_SECONDS) - 1, int(progress * len(LONG_SECONDS) + rng.random() * 2))
        seconds = LONG_SECONDS[tier]
    fee = 40 * 1.0042 ** jid * (seconds / 1800) ** 0.5
    code = rng.choices(list(BONUS_WEIGHTS), weights=list(BONUS_WEIGHTS.values()))[0]
    whose, low, high = BONUSES[code]
    owned = HEROES[:2] if jid <= SHORT_EARLY else HEROES
    hero = rng.choice(owned) if whose == "hero" else whose
    parameter = rng.uniform(low, high)
    seats = rng.choice([1, 2]) if jid <= SHORT_EARLY else rng.choice([1, 2, 2, 3, 3, 3]) if jid < 200 else rng.choice([2, 3, 3])
    stars = max(1, min(MAX_STARS, round(seats * (1 + 5 * progress ** 0.8) * rng.uniform(0.8, 1.0))))
    if jid <= SHORT_EARLY:
        stars = min(stars, seats)
    count = rng.randint(1, min(4, seats + 1))
    while True:
        reqs = rng.sample(sorted(REQUIREMENTS), count)
        if hero in HEROES and rng.random() < 0.5:
            own = [r for r, ids in REQUIREMENTS.items() if HEROES.index(hero) in ids]
            reqs[0] = rng.choice(own)
            reqs = list(dict.fromkeys(reqs))
        # The early party is Merlin and Arthur at one star each.
        party = [0, 1] if jid <= SHORT_EARLY else range(len(HEROES))
        if satisfiable(reqs, seats, party):
            break
    chest_tier = min(len(CHESTS) - 1, int(progress * 4 + rng.random() * 1.5 + seconds / 28800))
    hours = seconds / 3600
    rewards = [
        "Chest", CHESTS[chest_tier], "1", number(min(1.0, 0.25 + 0.1 * hours)),
        rng.choice(CRYSTALS), CHESTS[max(0, chest_tier - 1)], str(max(1, round(3 * hours * (1 + 4 * progress)))),
        number(rng.uniform(0.3, 0.6)),
        "Relics", str(max(1, round(4 * hours * (1 + 9 * progress)))), number(rng.uniform(0.3, 0.7)),
        "Gems", str(max(1, round(2 * hours))), number(rng.uniform(0.1, 0.3)),
    ]
    return ([str(jid), number(round(fee)), str(seconds), hero, str(code), f"journey.bonus.{code}",
             number(parameter)] + rewards + [str(stars), str(seats)] + reqs)


# id: (daily min, max, step, weekly min, max, step, monthly min, max, step). Ids 18 and 19 are whole
# multiples of a player total, id 20 a fraction of one.
MISSIONS = [
    (150, 300, 10, 1500, 3000, 100, 6000, 12000, 500),  # 0 enemies
    (3, 8, 1, 25, 50, 5, 100, 200, 10),                 # 1 bosses
    (1, 2, 1, 4, 8, 1, 15, 30, 5),                      # 2 great bosses
    (10, 30, 5, 100, 200, 10, 400, 800, 50),            # 3 stages
    (50, 150, 10, 500, 1500, 50, 2000, 6000, 250),      # 4 dust
    (20, 60, 5, 200, 500, 25, 800, 2000, 100),          # 5 relics
    (1, 3, 1, 5, 12, 1, 20, 45, 5),                     # 6 runes collected
    (200, 600, 50, 2000, 5000, 250, 8000, 20000, 1000),  # 7 taps
    (50, 150, 10, 500, 1500, 50, 2000, 6000, 250),      # 8 crits
    (5, 15, 1, 40, 100, 5, 150, 400, 25),               # 9 skill casts
    (2, 5, 1, 15, 30, 5, 60, 120, 10),                  # 10 chests won
    (1, 3, 1, 8, 15, 1, 30, 60, 5),                     # 11 chests opened
    (10, 30, 5, 80, 200, 10, 300, 800, 50),             # 12 hero level-ups
    (1, 3, 1, 5, 12, 1, 20, 45, 5),                     # 13 rune upgrades
    (1, 1, 1, 2, 4, 1, 6, 12, 1),                       # 14 eclipses
    (2, 4, 1, 10, 20, 5, 40, 80, 10),                   # 15 dailies collected
    (1, 1, 1, 2, 4, 1, 8, 15, 1),                       # 16 weeklies collected
    (1, 1, 1, 1, 2, 1, 3, 5, 1),                        # 17 monthlies collected
    (20, 60, 1, 200, 600, 1, 1000, 3000, 1),            # 18 damage, times the party's best
    (2, 5, 1, 15, 40, 1, 60, 150, 1),                   # 19 gold, times the gold collected
    (0.1, 0.3, 1, 0.8, 2, 1, 3, 8, 1),                  # 20 mana, a share of the mana collected
    (1, 2, 1, 3, 8, 1, 12, 30, 1),                      # 21 journeys collected
]
# Per reward type: five (daily, weekly, monthly weight, amount multiplier) rows; runes have four.
REWARD_KINDS = ["gold", "mana", "dust", "relics", "gems"]
REWARD_ROWS = [(40, 20, 10, 1), (30, 25, 15, 1.5), (20, 25, 25, 2), (8, 20, 30, 3), (2, 10, 20, 5)]
RUNE_ROWS = [("rare", 60, 30, 10), ("supreme", 30, 40, 30), ("epic", 9, 25, 40),
             ("legendary", 1, 5, 20)]


def write(name: str, rows: list[list[str]]) -> None:
    path = OUT_DIR / name
    path.write_text("".join(";".join(row) + "\n" for row in rows), encoding="utf-8")
    print(f"{path.relative_to(OUT_DIR.parents[1])}: {len(rows)} rows")


def main() -> None:
    rng = random.Random(SEED)
    journeys = [journey_row(jid, rng) for jid in range(1, JOURNEY_COUNT + 1)]
    write("journeys.txt", journeys)
    missions = [["desc", "minDaily", "maxDaily", "roundDaily", "minWeekly", "maxWeekly",
                 "roundWeekly", "minMonthly", "maxMonthly", "roundMonthly"]]
    missions += [[f"mission.desc.{mid}"] + [number(v) for v in values]
                 for mid, values in enumerate(MISSIONS)]
    missions.append(["reward", "dailyChance", "weeklyChance", "monthlyChance", "mult"])
    for kind in REWARD_KINDS:
        for i, (daily, weekly, monthly, mult) in enumerate(REWARD_ROWS):
            missions.append([f"{kind}.{i + 1}", str(daily), str(weekly), str(monthly), number(mult)])
    for rarity, daily, weekly, monthly in RUNE_ROWS:
        missions.append([f"rune.{rarity}", str(daily), str(weekly), str(monthly), "1"])
    write("missions.txt", missions)
    # The server reads the same rows under keys of its own.
    write("server/journeys.txt", [["journey." + row[0]] + row[1:] for row in journeys])


if __name__ == "__main__":
    main()
