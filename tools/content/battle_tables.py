#!/usr/bin/env python3
"""Writes the stage, enemy and hero property tables of the battle into resources/config/.

Standard library only. The output is committed; run `python3 tools/content/battle_tables.py`
from the repository root after changing a species or the stage rhythm here. The stage rows come
from a generator seeded with a fixed number, so a run reproduces the committed files.

The stage rhythm: every tenth stage ends with a boss, every fiftieth with one of the great
bosses; new species join the waves one by one over the first few hundred stages, goblins,
skeletons and golems first. Each species comes in four enemy types:
  X_2, X_3  the rank and file (the library's first two panels),
  X         the veteran (the library's third panel),
  X_1       the champion that leads boss stages; it wears the veteran's model.
A type whose name ends in "1" is never picked as a random boss, so champions stay special.
"""

from __future__ import annotations

import math
import random
from decimal import Decimal
from pathlib import Path

OUT_DIR = Path(__file__).resolve().parents[2] / "resources" / "config"

# Stages cover the ordinary game past the last difficulty and the deepest eclipse offset.
LAST_STAGE = 4000
BOSS_EVERY = 10
GREAT_BOSS_EVERY = 50
BOSS_SECONDS = 30
GREAT_BOSS_SECONDS = 45
# Stage at which a species first shows up in the waves, in order of appearance.
SPECIES_ARRIVAL = [
    ("Goblin", 1),
    ("Skeleton", 1),
    ("Golem", 8),
    ("Celt", 60),
    ("Mage", 110),
    ("Knight", 160),
    ("Dwarf", 210),
    ("Samurai", 260),
    ("Pirate", 310),
]
SEED = 20261229
# Stages laid by hand; the rows around them are drawn as before. Stages 2 to 10 ask a new party for
# its first levels before stage 11: full waves, veterans among the goblins and skeletons, from stage 6
# the golems, who take the most blows for their gold, and a golem champion for the boss of 10. The
# bosses of stages 30 and 40, which the runes and rank-up lessons wait for, have a longer timer and
# no champion beside them: the party comes to them before its second stars. The boss of 30 is a
# skeleton of the line (a veteran held a party of three there for the rest of its first hour), the
# boss of 40 a goblin of the rank and file with a minute on its timer and three foes a wave before
# him (with two, a party whose draws went well reached the eclipse lesson a little before forty
# minutes). Between them every stage brings four foes a wave (see NO_VETERANS), 31 one golem among
# them, and 35 to 37, where a party buys its dearest first-rank levels, none: a golem pays half the
# gold of a goblin or a skeleton for the blows it takes, and there a party waited longest for its
# next level (on 35, with one golem, a minute and a half between two levels). On 32 and 34 to 39 a
# veteran leads the waves: he takes more blows than the rank and file and pays for them, so that the
# party buys as often and climbs a little slower (a golem there left it waiting for its next level;
# with the rank and file alone before 39, a party whose draws went well reached the eclipse lesson
# after 38 minutes). On 37 the goblin of the line is one of the rank and file, who pays a little more
# for his blows: with the line there a party whose taps struck only the field stood a minute and a
# half for its next level. The party
# meets the bosses of 50 and 60 on its second day, climbing back after its first eclipse with its
# second stars: the first great boss is a goblin of the line with no champion beside it, and the
# boss of 60 keeps the longer timer, so that each asks about four times the blows of the one ten
# stages before, as the stages between them grow. Between them 54 to 58 bring three foes a wave and
# a golem at most, where the drawn rows put four with two golems and the party stood ten minutes on
# the first of them. The boss of 420 walks with goblins: the drawn row put a golem veteran in front of
# him, and a party of second-tier heroes came back to it after an eclipse with five stars more and
# stood there again, where it passes the bosses of 410 and 430; and with three goblins a wave a
# party at its fourth stars' caps stood there again after its climb back had bought four of them
# their fourth, so two walk with him.
HAND_LAID_STAGES = {
    2: "4;Goblin_3;Skeleton_3;Goblin;0;none",
    3: "4;Goblin;Skeleton_3;Goblin_3;0;none",
    4: "4;Skeleton;Goblin;Skeleton_3;0;none",
    5: "4;Goblin;Skeleton;Goblin_3;0;none",
    6: "4;Golem;Golem_3;Golem_2;0;none",
    7: "4;Golem;Golem_3;Golem_3;0;none",
    8: "4;Golem;Golem;Golem_3;0;none",
    9: "4;Golem;Golem;Golem;0;none",
    10: "3;Golem;Goblin_1;Golem_3;30;Golem_1",
    30: "3;Golem_3;Golem_2;Skeleton_3;45;Skeleton_3",
    31: "4;Goblin_3;Golem_3;Skeleton_2;0;none",
    32: "4;Skeleton;Goblin_2;Goblin_3;0;none",
    34: "4;Goblin;Golem_2;Goblin_3;0;none",
    35: "4;Goblin;Skeleton_3;Goblin_3;0;none",
    36: "4;Skeleton;Goblin_3;Skeleton_3;0;none",
    37: "4;Goblin;Skeleton_3;Goblin_3;0;none",
    38: "4;Skeleton;Goblin_3;Goblin_3;0;none",
    39: "4;Skeleton;Goblin_3;Mordred_2;0;none",
    40: "3;Goblin_2;Skeleton_3;Skeleton_3;60;Goblin_2",
    50: "2;Golem_2;Goblin_3;Skeleton_3;45;Goblin_3",
    54: "3;Goblin;Goblin_3;Skeleton_2;0;none",
    55: "3;Skeleton;Goblin_2;Goblin_3;0;none",
    56: "3;Goblin_3;Skeleton;Skeleton_2;0;none",
    57: "3;Golem_2;Goblin_2;Skeleton_2;0;none",
    58: "3;Goblin_2;Skeleton_3;Goblin_3;0;none",
    60: "3;Golem_2;Goblin_3;Goblin;45;Skeleton_3",
    420: "2;Goblin_3;Goblin_1;Goblin;30;random",
}

# The ordinary stages between the first boss and the boss of 30 come in full waves: a party that has
# outgrown its first caps wins a stage every minute or so, with more to fight, and to earn, on each.
FULL_WAVES = range(11, 30)
MOST_WAVES = 4
# Between the bosses of 30 and 40 a party works through its first rank's dearest levels: the drawn
# waves bring no veterans (the hand-laid ones put one at the head of each wave), so that it keeps
# winning the gold for them, and four foes each, so that the road to the boss of 40, and the eclipse
# lesson after it, takes the three quarters of an hour it should however the party's draws have gone
# (with two or three it came after 39 minutes on some).
NO_VETERANS = range(31, 40)
# From stage 300 on, where the evolved tiers climb, a wave's size is chosen to even out its foes'
# strength: weak foes come four to a wave and strong ones two (three and two beside a boss), so
# that no stage there stands far above the stages before it. A drawn size put a stage four or five stages' growth above its
# neighbours now and then, and a party that came back a little stronger stopped at that same
# stage again; on an even road a little stronger is always a stage or two further.
EVEN_WAVES_FROM = 300
# From the same stage a boss is a rank-and-file of one of the species whose health times damage lies
# within a fifth of the pool's mean, fixed in the table. A boss of any type met, drawn afresh after
# each eclipse, ran from a skeleton to a golem veteran, some four times the health: a party that came
# back stronger could draw a boss harder than the one that had stopped it and stop there again.
EVEN_BOSS_SPREAD = 1.2
EVEN_BOSS_RANK = "_3"
BOSS_SEED = SEED + 1


class Species:
    def __init__(self, name, reach, nature, health, damage, rate, cooldown, crit, cast,
                 miss, dodge, melee, ranged, phys, magic, tap, pure, boss_titles):
        self.name = name
        self.reach = reach
        self.nature = nature
        self.health = health
        self.damage = damage
        self.rate = rate
        self.cooldown = cooldown
        self.crit = crit
        self.cast = cast
        self.miss = miss
        self.dodge = dodge
        self.melee = melee
        self.ranged = ranged
        self.phys = phys
        self.magic = magic
        self.tap = tap
        self.pure = pure
        self.boss_titles = boss_titles


# Resistances are factors on incoming damage (below 1 resists), "pure" is the share it shrugs off.
SPECIES = [
    Species("Celt", "Melee", "Physical", 1.1, 1.0, 1.0, 2.2, 0.08, 0.10, 0.05, 0.05,
            0.95, 1.05, 0.95, 1.05, 1.00, 0.00, ("CELTIC RAIDER", "CHIEF OF THE CLANS")),
    Species("Goblin", "Melee", "Physical", 0.8, 0.9, 1.2, 1.8, 0.10, 0.08, 0.06, 0.10,
            1.05, 1.00, 1.00, 1.05, 1.00, 0.00, ("GOBLIN BRUTE", "GRUBNAK THE SLY")),
    Species("Skeleton", "Ranged", "Physical", 0.7, 1.1, 1.0, 2.4, 0.12, 0.00, 0.08, 0.04,
            1.10, 0.85, 0.90, 1.15, 1.00, 0.00, ("BONE ARCHER", "THE HOLLOW MARKSMAN")),
    Species("Samurai", "Melee", "Physical", 1.0, 1.3, 1.1, 2.0, 0.15, 0.05, 0.04, 0.08,
            0.90, 1.05, 0.95, 1.00, 1.00, 0.05, ("RONIN", "THE SILENT BLADE")),
    Species("Dwarf", "Melee", "Physical", 1.3, 1.0, 0.9, 2.4, 0.10, 0.10, 0.06, 0.02,
            0.90, 0.95, 0.85, 1.10, 0.95, 0.05, ("DWARF BERSERKER", "THANE OF THE DEEP")),
    Species("Knight", "Melee", "Physical", 1.5, 0.9, 0.8, 2.6, 0.08, 0.00, 0.05, 0.02,
            0.85, 0.90, 0.80, 1.15, 0.95, 0.10, ("BLACK KNIGHT", "THE IRON WARDEN")),
    Species("Mage", "Ranged", "Magic", 0.7, 1.3, 1.0, 2.6, 0.10, 0.12, 0.05, 0.00,
            1.10, 1.00, 1.10, 0.80, 1.00, 0.10, ("HEDGE WIZARD", "ARCHMAGE OF ASH")),
    Species("Pirate", "Ranged", "Mixed", 1.0, 1.1, 1.0, 2.2, 0.12, 0.10, 0.07, 0.06,
            1.00, 0.95, 1.00, 1.00, 1.00, 0.00, ("SEA DOG", "CAPTAIN HOOKJAW")),
    Species("Golem", "Melee", "Physical", 1.8, 1.2, 0.7, 3.0, 0.08, 0.00, 0.10, 0.00,
            0.80, 0.90, 0.75, 1.20, 0.90, 0.15, ("STONE GOLEM", "THE MOUNTAIN WALKS")),
]
SPECIES_BY_NAME = {s.name: s for s in SPECIES}

# Each type's factors over its species: (health, damage, gold, skill cast factor, dodge factor).
TIERS = {
    "_2": (1.0, 1.0, 1.0, 0.0, 1.0),
    "_3": (1.25, 1.15, 1.3, 0.6, 1.0),
    "": (1.6, 1.35, 1.8, 1.0, 1.2),
    "_1": (2.2, 1.6, 2.5, 1.2, 1.2),
}

ENEMY_COLUMNS = 33


def fmt(value: float) -> str:
    text = f"{value:.4f}".rstrip("0").rstrip(".")
    return text if text else "0"


def enemy_row(key, damage, health, gold, chance_mults, reach, nature, cooldown, rate, crit,
              crit_mult, cast, cast_cooldown, miss, dodge, regen, leech, melee, ranged, phys,
              magic, tap, pure, boss_name):
    mana, dust, gems, relics, crystals, runes, chests = chance_mults
    cells = [key, fmt(damage), fmt(health), fmt(gold), "1", "1", "1", fmt(mana), fmt(dust),
             fmt(gems), fmt(relics), fmt(crystals), fmt(runes), fmt(chests), reach, nature,
             fmt(cooldown), fmt(rate), fmt(crit), fmt(crit_mult), fmt(cast), fmt(cast_cooldown),
             fmt(miss), fmt(dodge), fmt(regen), fmt(leech), fmt(melee), fmt(ranged), fmt(phys),
             fmt(magic), fmt(tap), fmt(pure), boss_name]
    assert len(cells) == ENEMY_COLUMNS and all(cells), key
    return ";".join(cells)


def species_rows(s: Species):
    rows = []
    for suffix, (health, damage, gold, cast, dodge) in TIERS.items():
        key = s.name + suffix
        champion = suffix == "_1"
        chance = 1.5 if champion else 1.0
        dodge_chance = 0.0 if key == "Mage_3" else s.dodge * dodge
        title = s.boss_titles[1] if champion or suffix == "" else s.boss_titles[0]
        rows.append(enemy_row(
            key, s.damage * damage, s.health * health, gold,
            (chance, chance, chance, chance, chance, chance, chance), s.reach, s.nature,
            s.cooldown, s.rate, s.crit, 2.0 if not champion else 2.5, s.cast * cast, 6.0,
            s.miss, dodge_chance, 0.01 if champion else 0.0, 0.05 if champion else 0.0, s.melee,
            s.ranged, s.phys, s.magic, s.tap, s.pure, title))
    return rows


def special_rows():
    # The loot goblin never fights back; it is there to be chased. Its mana chance is so high
    # that it always drops mana, because its death waits for the server's loot answer.
    loot = enemy_row("Goblin_loot", 0.0, 2.5, 12.0, (1000, 1, 1, 1, 1, 1, 1), "Melee", "Physical",
                     99.0, 1.0, 0.0, 1.0, 0.0, 99.0, 1.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0,
                     1.0, 0.0, "LOOT GOBLIN")
    mordred = [
        enemy_row("Mordred", 1.8, 3.0, 3.0, (2, 2, 2, 2, 2, 2, 2), "Melee", "Magic", 2.6, 0.9,
                  0.12, 2.5, 0.12, 6.0, 0.04, 0.02, 0.01, 0.05, 0.85, 0.85, 0.9, 0.9, 0.95, 0.1,
                  "MORDRED THE BETRAYER"),
        enemy_row("Mordred_1", 2.0, 3.5, 3.5, (2, 2, 2, 2, 2, 2, 2), "Melee", "Magic", 2.4, 1.0,
                  0.14, 2.5, 0.14, 6.0, 0.04, 0.02, 0.015, 0.05, 0.85, 0.85, 0.9, 0.9, 0.95,
                  0.1, "MORDRED, KING IN SHADOW"),
        enemy_row("Mordred_2", 1.2, 1.6, 1.6, (1, 1, 1, 1, 1, 1, 1), "Melee", "Magic", 2.4, 1.0,
                  0.10, 2.0, 0.08, 6.0, 0.05, 0.04, 0.0, 0.0, 0.95, 0.95, 1.0, 0.95, 1.0, 0.05,
                  "SQUIRE OF MORDRED"),
    ]
    return [loot] + mordred


def species_at(stage: int):
    return [name for name, arrival in SPECIES_ARRIVAL if arrival <= stage]


MORDRED_SQUIRE = (1.6, 1.2)


def strength(name: str, pool) -> tuple[float, float]:
    """The health and damage factors of an enemy type; a random place counts as the pool's mean."""
    if name == "Mordred_2":
        return MORDRED_SQUIRE
    if name == "random":
        kinds = [(SPECIES_BY_NAME[s].health * TIERS[r][0], SPECIES_BY_NAME[s].damage * TIERS[r][1])
                 for s in pool for r in ("_2", "_3", "")]
        return (sum(h for h, _ in kinds) / len(kinds), sum(d for _, d in kinds) / len(kinds))
    suffix = next((r for r in ("_1", "_2", "_3") if name.endswith(r)), "")
    species = SPECIES_BY_NAME[name[: len(name) - len(suffix)]]
    return species.health * TIERS[suffix][0], species.damage * TIERS[suffix][1]


def wave_weight(cells, count: int, pool) -> float:
    """How long a wave takes to beat times how hard it hits back: its health times its damage.
    The first two places always fight, the third from three foes, and a fourth is any of the three."""
    kinds = [strength(name, pool) for name in cells]
    fighting = kinds[: min(count, 3)]
    health = sum(h for h, _ in fighting)
    damage = sum(d for _, d in fighting)
    if count == 4:
        health += sum(h for h, _ in kinds) / 3
        damage += sum(d for _, d in kinds) / 3
    return health * damage


def even_count(cells, pool, sizes) -> int:
    """The wave size whose weight lies nearest that of three foes of the pool's mean."""
    mean = wave_weight(["random"] * 3, 3, pool)
    return min(sizes, key=lambda n: abs(math.log(wave_weight(cells, n, pool) / mean)))


def even_boss(pool, rnd) -> str:
    """A boss of a species near the pool's mean strength, so that no boss stands far above its stage."""
    weight = {name: SPECIES_BY_NAME[name].health * SPECIES_BY_NAME[name].damage for name in pool}
    mean = sum(weight.values()) / len(weight)
    near = [name for name in pool if abs(math.log(weight[name] / mean)) <= math.log(EVEN_BOSS_SPREAD)]
    return rnd.choice(near) + EVEN_BOSS_RANK


def stage_rows():
    rnd = random.Random(SEED)
    boss_rnd = random.Random(BOSS_SEED)
    rows = []
    for stage in range(1, LAST_STAGE + 1):
        boss = stage % BOSS_EVERY == 0
        great = stage % GREAT_BOSS_EVERY == 0
        pool = species_at(stage)
        if stage == 1:
            # The first fight a returning player meets: goblins and a skeleton, nothing random.
            rows.append(f"1;2;Goblin_2;Skeleton_2;Goblin_2;0;none")
            continue
        count = rnd.randint(2, 3) if boss else rnd.randint(2, 4)
        species = [rnd.choice(pool) for _ in range(3)]
        ranks = ["_2", "_3"] if stage < 30 else ["_2", "_3", ""]
        cells = [s + rnd.choice(ranks) for s in species]
        if boss:
            # The champion walks beside its boss, so the library sees every champion in time.
            cells[1] = species[1] + "_1"
        elif stage % 7 == 0:
            cells[1] = rnd.choice(pool) + ""
        if stage >= 300 and rnd.random() < 0.15:
            cells[2] = "random"
        if stage >= 20 and stage % 13 == 0:
            cells[2] = "Mordred_2"
        if stage >= EVEN_WAVES_FROM:
            count = even_count(cells, pool, (2, 3) if boss else (2, 3, 4))
        if great:
            boss_type = "Mordred" if stage % 100 == 0 else rnd.choice(pool) + "_1"
            timer = GREAT_BOSS_SECONDS
        elif boss:
            boss_type = rnd.choice(pool) if stage < 300 else "random"
            if stage >= EVEN_WAVES_FROM:
                boss_type = even_boss(pool, boss_rnd)
            timer = BOSS_SECONDS
        else:
            boss_type, timer = "none", 0
        rows.append(f"{stage};{count};{cells[0]};{cells[1]};{cells[2]};{timer};{boss_type}")
    for stage in FULL_WAVES:
        if stage not in HAND_LAID_STAGES and stage % BOSS_EVERY != 0:
            cells = rows[stage - 1].split(";")
            cells[1] = str(MOST_WAVES)
            rows[stage - 1] = ";".join(cells)
    for stage in NO_VETERANS:
        cells = rows[stage - 1].split(";")
        cells[1] = str(MOST_WAVES)
        cells[2:5] = [name + "_3" if name in SPECIES_BY_NAME else name for name in cells[2:5]]
        rows[stage - 1] = ";".join(cells)
    for stage, row in HAND_LAID_STAGES.items():
        if stage >= EVEN_WAVES_FROM and row.endswith(";random"):
            row = row[: -len("random")] + rows[stage - 1].split(";")[6]
        rows[stage - 1] = f"{stage};{row}"
    return rows


def check(stage_lines, enemy_lines):
    enemies = {line.split(";")[0] for line in enemy_lines}
    seen = set()
    for line in stage_lines:
        cells = line.split(";")
        assert len(cells) == 7 and all(cells), line
        number, count, timer = int(cells[0]), int(cells[1]), int(cells[5])
        assert 2 <= count <= (3 if timer > 0 else 4), line
        for name in cells[2:5]:
            assert name == "random" or name in enemies, line
            seen.add(name)
        assert timer == 0 or cells[6] == "random" or cells[6] in enemies, line
        if number in (10, 30, 40) or number % 50 == 0:
            assert timer > 0, line
        if number in (6, 16):
            assert timer == 0, line
    for s in SPECIES:
        for suffix in ("_1", "_2", "_3"):
            assert s.name + suffix in seen, s.name + suffix
    assert "Mordred_2" in seen


# Heroes: (kind, reach, nature, crit chance, crit mult, attack cooldown, attack rate, active
# recharge seconds, respawn seconds, dodge, title of each tier).
HEROES = [
    ("Merlin", "Ranged", "Magic", 0.05, 2.0, 1.0, 1.0, 60, 0, 0.0,
     ("HEDGE WIZARD", "COURT WIZARD", "ARCHMAGE")),
    ("Arthur", "Melee", "Physical", 0.12, 2.2, 1.6, 1.0, 45, 8, 0.05,
     ("SQUIRE", "KNIGHT", "KING")),
    ("Atlas", "Melee", "Physical", 0.08, 2.0, 2.0, 0.9, 50, 9, 0.03,
     ("SHIELDBEARER", "WARDEN", "TITAN")),
    ("Borgia", "Melee", "Physical", 0.10, 2.3, 1.8, 1.0, 55, 9, 0.06,
     ("POISONER", "ALCHEMIST", "PLAGUE LORD")),
    ("Drogo", "Melee", "Mixed", 0.14, 2.4, 1.7, 1.0, 50, 10, 0.04,
     ("RAIDER", "WARLORD", "KHAN")),
    ("Danzo", "Melee", "Physical", 0.20, 2.6, 1.2, 1.2, 45, 8, 0.12,
     ("SHINOBI", "SHADOW", "GRANDMASTER")),
    ("Celeste", "Ranged", "Physical", 0.15, 2.3, 1.5, 1.1, 50, 9, 0.08,
     ("HUNTRESS", "RANGER", "STAR ARCHER")),
    ("Balrog", "Ranged", "Magic", 0.10, 2.5, 2.2, 0.8, 60, 11, 0.02,
     ("EMBER FIEND", "FLAME LORD", "DEMON KING")),
    ("Circe", "Ranged", "Magic", 0.12, 2.2, 1.8, 1.0, 55, 9, 0.06,
     ("WITCH", "ENCHANTRESS", "SORCERESS")),
    ("Elaine", "Ranged", "Magic", 0.08, 2.0, 1.9, 1.0, 50, 9, 0.06,
     ("ACOLYTE", "PRIESTESS", "LADY OF THE LAKE")),
    ("Edith", "Ranged", "Physical", 0.16, 2.4, 1.6, 1.0, 50, 9, 0.07,
     ("GUNNER", "SHARPSHOOTER", "DEADEYE")),
]
# The gold price of the first hero of roster slots 1 to 5, read from these rows. The fifth hero comes
# with the second day's gold for the time away (some 0.7M to 4M from where a new party ends its
# first day), before the boss of 50.
SLOT_PRICES = {"Arthur": 250, "Balrog": 6e3, "Celeste": 8e3, "Drogo": 1e5, "Elaine": 2.5e7}
PROPERTY_COLUMNS = 51
# Relics of the hero's own kind for each star of a tier; within a tier the star s costs index s,
# and index 0 is the evolution into the tier. The first stars come within an hour's drops, so that a
# hero at his first caps has a star to work for. On the evolved tiers the relics bring a player's
# stages on more than anything: a day's drops of one kind (some two hundred there) buy a star every
# day or two, and the two evolved tiers' stars take about two weeks together. The third tier's are
# priced with the gems a player spends at his walls on the relics a star lacks beside the drops.
# Its sixth star asks no more than its fifth: a party at its fifth stars stands below stage 1000
# however many heroes have them, and a day's drops of a kind (160 to 270 there) with the gems of one
# wall (some 500) should bring one hero his sixth before the next eclipse meets the same wall.
# Its first star after the evolution asks less than the evolution, as the second tier's does: the
# heroes come into the third tier one by one near stage 700, each with a day's drops of his kind
# spent on his evolution, and at 200 the next star left a whole party at its caps below the great
# boss of 700, its gems spent, with only an eclipse to bring the relics. Its fourth star asks 360:
# at 410 a party reached the boss of 840 with half its heroes still on their third stars, and the
# climb back from that eclipse bought them their fourth only to stand at 840 again; at 330 two
# parties stood twice at a boss of the 800s and 900s, each with its fourth stars bought between. Its fifth and
# sixth ask 490: at 520 a party all on its fourth stars stood at 840 again after its climb back, its
# best hero a few relics short of the fifth and its gems spent.
RELICS = [
    [25, 5, 10, 20, 30, 45],
    [155, 95, 140, 185, 235, 280],
    [200, 140, 300, 360, 490, 490],
]
# The mana of a tier's cheapest rank-up; each next one costs 2.5 times as much.
MANA_FIRST = [200, 5000, 50000]
LESSON_STAR_MANA = 5
# The first damage and health factors of the second and third tiers: an evolution begins the levels
# again, so the new tier's first rank starts as strong as the maxed hero it was: the former tier's
# 325 levels of growth (see skills_table.py: 8 % a level on the first tier, 19 % damage and 15 %
# health on the second) times its rank factors, over the step from one tier's skill start to the
# next (1.5), rounded up to three figures.
EVOLVED_DAMAGE = ["1", "1970000000000", "190000000000000000000000000000000000000"]
EVOLVED_HEALTH = ["1", "1130000000000", "927000000000000000000000000000000"]
# A kind whose blows and skills take less off a line of enemies than its slot partner's gets a
# damage factor of its own on every tier's first rank, so that at equal tier, rank and levels
# neither hero of a slot deals under half the other's damage. The same factor on every tier keeps
# each evolution starting where the maxed former self stood.
KIND_DAMAGE = {"Atlas": 1.4, "Circe": 1.4, "Drogo": 1.3, "Elaine": 1.7}


def first_damage(kind, tier):
    factor = KIND_DAMAGE.get(kind, 1)
    if factor == 1:
        return EVOLVED_DAMAGE[tier]
    # Decimal keeps the evolved factors whole numbers, as the evolution's preview reads them.
    return fmt(factor) if tier == 0 else str(int(Decimal(EVOLVED_DAMAGE[tier]) * Decimal(str(factor))))


def property_rows():
    rows = []
    for (kind, reach, nature, crit, crit_mult, cooldown, rate, recharge, respawn, dodge,
         titles) in HEROES:
        for tier in range(3):
            grow = 1 + 0.15 * tier
            merlin = kind == "Merlin"
            relics = [RELICS[tier][k] for k in range(6)]
            mana = [fmt(MANA_FIRST[tier] * (2.5 ** k)) for k in range(6)]
            if kind == "Arthur" and tier == 0:
                # The rank-up lesson pays Arthur's next star with the few mana of the lesson.
                mana[1] = fmt(LESSON_STAR_MANA)
            damage = [first_damage(kind, tier), "1.5", "1.8", "2", "2.5", "3"]
            health = ["0"] * 6 if merlin else [EVOLVED_HEALTH[tier], "1.4", "1.6", "1.8", "2.2", "2.6"]
            cells = [f"{kind}_{tier + 1}", reach, nature, "0", fmt(crit * grow), fmt(crit * grow),
                     fmt(crit_mult + 0.2 * tier), fmt(crit_mult + 0.3 * tier),
                     fmt(0.12 + 0.03 * tier), fmt(cooldown), fmt(rate * grow), fmt(recharge),
                     "2", fmt(respawn), "1", "0", "3", "0", "0",
                     # A top-tier Merlin never misses: the opening battle counts on his bolts.
                     "0" if merlin and tier == 2 else fmt(0.03 if merlin else 0.04 - 0.01 * tier),
                     fmt(dodge), "0" if merlin else fmt(0.01 + 0.005 * tier),
                     "0" if merlin else fmt(0.02 + 0.01 * tier), "0",
                     fmt(SLOT_PRICES.get(kind, 0))] + [str(r) for r in relics] + mana + damage + \
                health + [f"{kind.upper()}", titles[tier]]
            assert len(cells) == PROPERTY_COLUMNS and all(cells), cells[0]
            rows.append(";".join(cells))
    return rows


def main():
    enemy_lines = [row for s in SPECIES for row in species_rows(s)] + special_rows()
    stage_lines = stage_rows()
    check(stage_lines, enemy_lines)
    (OUT_DIR / "enemies.txt").write_text("\n".join(enemy_lines) + "\n", encoding="utf-8")
    (OUT_DIR / "stages.txt").write_text("\n".join(stage_lines) + "\n", encoding="utf-8")
    property_lines = property_rows()
    (OUT_DIR / "properties.txt").write_text("\n".join(property_lines) + "\n", encoding="utf-8")
    print(f"{len(enemy_lines)} enemy types, {len(stage_lines)} stages, {len(property_lines)} heroes")


if __name__ == "__main__":
    main()
