#!/usr/bin/env python3
"""Writes the items table, resources/config/items.txt, and prints the item labels.

Standard library only; the output is committed. Run `python3 tools/content/items_table.py` from the
repository root after changing the numbers here; `--labels en|de|ru` prints that language's label
lines of item names and property texts instead, for the label files.

The table is one row per key, key first, then its values; empty cells are not read. Per hero: the
four crystal kinds its items consume, each item's name (a label key) and unlock stage, and six pools
of properties per item, one for each property slot. Per item type: the mana price curve, upgrades per
star, the gold price of each rank-up and the crystals it asks for. Then the rarity weights of
properties, the value multipliers, the gem prices of activations, rerolls and early unlocks, and the
waves where each crystal kind drops.
"""

from __future__ import annotations

import sys
from pathlib import Path

OUT = Path(__file__).resolve().parents[2] / "resources" / "config" / "items.txt"

TYPES = ["head", "shoulders", "chest", "gloves", "weapon", "boots"]
RARITIES = ["common", "uncommon", "rare", "supreme", "epic", "legendary"]
CRYSTALS = ["crystal1a", "crystal1b", "crystal2a", "crystal2b", "crystal3a", "crystal3b",
            "crystal4a", "crystal4b", "crystal4c", "crystal4d", "crystal4e", "crystal4m"]

# Hero: the four crystal kinds of slots 1 to 4. Slot 4 is the hero's own great crystal.
HEROES = {
    "merlin": ["crystal1a", "crystal2a", "crystal3a", "crystal4m"],
    "arthur": ["crystal1b", "crystal2a", "crystal3b", "crystal4a"],
    "atlas": ["crystal1a", "crystal2b", "crystal3a", "crystal4b"],
    "borgia": ["crystal1b", "crystal2b", "crystal3b", "crystal4c"],
    "balrog": ["crystal1a", "crystal2a", "crystal3b", "crystal4d"],
    "celeste": ["crystal1b", "crystal2a", "crystal3a", "crystal4e"],
    "circe": ["crystal1a", "crystal2b", "crystal3b", "crystal4a"],
    "drogo": ["crystal1b", "crystal2b", "crystal3a", "crystal4b"],
    "danzo": ["crystal1a", "crystal2a", "crystal3b", "crystal4c"],
    "elaine": ["crystal1b", "crystal2a", "crystal3b", "crystal4d"],
    "edith": ["crystal1a", "crystal2b", "crystal3a", "crystal4e"],
}
# The stage from which each piece is owned; earlier it can be bought for gems.
UNLOCK = {"head": 0, "shoulders": 0, "chest": 40, "gloves": 90, "weapon": 160, "boots": 250}

# Property kinds: percentage?, start, step, progression.
KINDS = {
    "damage": (True, 0.02, 0.004, "linear"),
    "health": (True, 0.03, 0.005, "linear"),
    "crit_chance": (True, 0.005, 0.0008, "linear"),
    "crit_damage": (True, 0.05, 0.01, "linear"),
    "attack_speed": (True, 0.01, 0.0015, "linear"),
    "skill_damage": (True, 0.03, 0.005, "linear"),
    "boss_damage": (True, 0.04, 0.006, "linear"),
    "gold": (True, 0.02, 1.02, "exponential"),
    "mana": (True, 0.01, 1.02, "exponential"),
    "tap_damage": (True, 0.05, 0.008, "linear"),
    "armour": (False, 10, 4, "linear"),
    "regeneration": (False, 5, 1.04, "exponential"),
}
# The kinds each piece leans to; slot p draws from four of them, shifted by p.
LEANINGS = {
    "head": ["health", "crit_chance", "mana", "armour", "skill_damage", "regeneration"],
    "shoulders": ["armour", "health", "boss_damage", "regeneration", "damage", "gold"],
    "chest": ["health", "armour", "regeneration", "damage", "mana", "boss_damage"],
    "gloves": ["attack_speed", "crit_chance", "tap_damage", "damage", "crit_damage", "gold"],
    "weapon": ["damage", "crit_damage", "skill_damage", "boss_damage", "attack_speed", "tap_damage"],
    "boots": ["attack_speed", "gold", "health", "regeneration", "mana", "crit_chance"],
}
POOL_SIZE = 4
WEIGHTS = [40, 30, 20, 10]

# Per type: initial mana price, its growth per level, gold per rank-up from 1 to 5 stars.
UPGRADES_PER_STAR = [10, 15, 20, 25, 30, 40]
MANA = {"head": (40, 1.11), "shoulders": (50, 1.11), "chest": (60, 1.11),
        "gloves": (45, 1.11), "weapon": (70, 1.115), "boots": (45, 1.11)}
RANK_UP_GOLD = [2e3, 1e5, 5e6, 2.5e8, 1.2e10]
# Crystals of slot n needed for a rank-up with crystals of rarity r (1 to 5); slot 4 from rarity 3.
def crystals_needed(n: int, r: int) -> int | None:
    if n == 4:
        return None if r < 3 else 2 * (r - 2)
    return {1: 6, 2: 4, 3: 3}[n] * r if (n < 3 or r >= 2) else None


RARITY_WEIGHTS = [40, 26, 16, 10, 6, 2]
MULTIPLIERS = {"propertyrarity": 1.25, "propertyslotnumber": 1.1, "itemrarity": 1.12, "randomfactor": 0.1}
UNLOCK_GEMS_PER_STAGE = 2
ACTIVATE_GEMS = [5, 10, 20, 35, 55, 80]
ACTIVATE_RARITY_EXPONENTIAL = 1.2
REROLL_GEMS = [10, 12, 15, 20, 25, 30]
REROLL_EXPONENTIAL = 1.5


def number(value: float) -> str:
    text = f"{value:.6f}".rstrip("0").rstrip(".")
    return text or "0"


def stars(s: int) -> str:
    return "1star" if s == 1 else f"{s}stars"


def rows() -> list[tuple[str, list[str]]]:
    out: list[tuple[str, list[str]]] = [("reference", ["key", "value", "start", "step", "progression", "weight"])]
    for hero, crystals in HEROES.items():
        for n, crystal in enumerate(crystals, 1):
            out.append((f"{hero}.crystal{n}type", [crystal]))
        for t in TYPES:
            out.append((f"{hero}.{t}.name", [f"items.name.{hero}.{t}"]))
            out.append((f"{hero}.{t}.unlock", [str(UNLOCK[t])]))
            leaning = LEANINGS[t]
            for p in range(6):
                for j in range(POOL_SIZE):
                    kind = leaning[(p + j) % len(leaning)]
                    _, start, step, progression = KINDS[kind]
                    out.append((f"{hero}.{t}pool{p + 1}.property{j + 1}",
                                [f"items.property.{kind}", number(start), number(step), progression,
                                 str(WEIGHTS[j])]))
    for t in TYPES:
        initial, growth = MANA[t]
        out.append((f"item.{t}.manacost.exponential", [number(growth)]))
        out.append((f"item.{t}.manacost.initialcost", [number(initial)]))
        for s in range(1, 7):
            out.append((f"item.{t}.numberofupgrades.{stars(s)}", [str(UPGRADES_PER_STAR[s - 1])]))
        for s in range(1, 6):
            out.append((f"item.{t}.evolutiongoldcost.{stars(s)}", [number(RANK_UP_GOLD[s - 1])]))
        for n in range(1, 5):
            for r in range(1, 6):
                need = crystals_needed(n, r)
                if need is not None:
                    out.append((f"item.{t}.crystal{n}.rankup.requirements.{stars(r)}", [str(need)]))
    for word, weight in zip(RARITIES, RARITY_WEIGHTS):
        out.append((f"item.weight.rarity.{word}", [str(weight)]))
    for key, value in MULTIPLIERS.items():
        out.append((f"item.multiplier.{key}", [number(value)]))
    out.append(("item.unlock.price.per.wave", [str(UNLOCK_GEMS_PER_STAGE)]))
    for j, gems in enumerate(ACTIVATE_GEMS, 1):
        out.append((f"item.activate.property{j}.gem.cost", [str(gems)]))
    out.append(("item.activate.property.gem.cost.rarity.exponential", [number(ACTIVATE_RARITY_EXPONENTIAL)]))
    for j, gems in enumerate(REROLL_GEMS, 1):
        out.append((f"item.reroll.property{j}.gem.cost", [str(gems)]))
    out.append(("item.reroll.multiple.times.cost.exponential", [number(REROLL_EXPONENTIAL)]))
    # Crystals of a higher tier and rarity drop later in the run; each kind has three bands.
    for c in CRYSTALS:
        tier = int(c[7])
        for r in range(1, 6):
            low = 20 * tier + 120 * (r - 1)
            bands = {"low": (low, low + 60, 0.015), "medium": (low + 60, low + 200, 0.04),
                     "high": (low + 200, low + 500, 0.085)}
            for kind, (start, end, chance) in bands.items():
                out.append((f"item.{c}.rarity{r}.waves.{kind}start", [str(start)]))
                out.append((f"item.{c}.rarity{r}.waves.{kind}end", [str(end)]))
                out.append((f"item.{c}.rarity{r}.waves.{kind}probability", [number(chance)]))
    return out


def write_table() -> None:
    lines = [";".join([key, *values]) for key, values in rows()]
    OUT.write_text("\n".join(lines) + "\n", encoding="utf-8")
    print(f"{OUT.name}: {len(lines)} rows")


# Item names by language: each hero's helmet and weapon are its own; the rest follow one pattern.
POSSESSIVE = {
    "en": {h: f"{n}'s" for h, n in {"merlin": "Merlin", "arthur": "Arthur", "atlas": "Atlas", "borgia": "Borgia",
                                    "balrog": "Balrog", "celeste": "Celeste", "circe": "Circe", "drogo": "Drogo",
                                    "danzo": "Danzo", "elaine": "Elaine", "edith": "Edith"}.items()},
    "de": {"merlin": "Merlins", "arthur": "Artus'", "atlas": "Atlas'", "borgia": "Borgias", "balrog": "Balrogs",
           "celeste": "Celestes", "circe": "Circes", "drogo": "Drogos", "danzo": "Danzos", "elaine": "Elaines",
           "edith": "Ediths"},
    "ru": {"merlin": "Мерлина", "arthur": "Артура", "atlas": "Атласа", "borgia": "Борджиа", "balrog": "Балрога",
           "celeste": "Селесты", "circe": "Цирцеи", "drogo": "Дрого", "danzo": "Дандзо", "elaine": "Элейн",
           "edith": "Эдит"},
}
PIECES = {
    "en": {"shoulders": "Pauldrons", "chest": "Breastplate", "gloves": "Gauntlets", "boots": "Boots"},
    "de": {"shoulders": "Schulterstücke", "chest": "Brustpanzer", "gloves": "Panzerhandschuhe", "boots": "Stiefel"},
    "ru": {"shoulders": "Наплечники", "chest": "Нагрудник", "gloves": "Латные перчатки", "boots": "Сапоги"},
}
OWN = {  # hero: (helmet, weapon) in en, de, ru
    "merlin": (("Wizard Hat", "Orb Staff"), ("Zauberhut", "Kugelstab"), ("Колпак", "Посох со сферой")),
    "arthur": (("Great Helm", "Sword"), ("Topfhelm", "Schwert"), ("Шлем", "Меч")),
    "atlas": (("Bronze Helm", "War Hammer"), ("Bronzehelm", "Kriegshammer"), ("Бронзовый шлем", "Боевой молот")),
    "borgia": (("Emerald Crown", "Venomed Rapier"), ("Smaragdkrone", "Giftrapier"), ("Изумрудная корона", "Отравленная рапира")),
    "balrog": (("Obsidian Crown", "Fire Sceptre"), ("Obsidiankrone", "Feuerzepter"), ("Обсидиановая корона", "Огненный скипетр")),
    "celeste": (("Feathered Circlet", "Gold Bow"), ("Federreif", "Goldbogen"), ("Венец с перьями", "Золотой лук")),
    "circe": (("Moon Diadem", "Star Wand"), ("Monddiadem", "Sternenstab"), ("Лунная диадема", "Звёздный жезл")),
    "drogo": (("Wolf Hood", "Battle Axe"), ("Wolfshaube", "Doppelaxt"), ("Волчий капюшон", "Секира")),
    "danzo": (("Steel Headband", "Dagger"), ("Stirnband", "Dolch"), ("Налобник", "Кинжал")),
    "elaine": (("Tricorne", "Gold Pistol"), ("Dreispitz", "Goldpistole"), ("Треуголка", "Золотой пистолет")),
    "edith": (("Pointed Hood", "Crossbow"), ("Spitzhaube", "Armbrust"), ("Остроконечный капюшон", "Арбалет")),
}
PROPERTIES = {
    "en": {"damage": "Damage", "health": "Health", "crit_chance": "Critical chance", "crit_damage": "Critical damage",
           "attack_speed": "Attack speed", "skill_damage": "Skill damage", "boss_damage": "Damage to bosses",
           "gold": "Gold per kill", "mana": "Mana per kill", "tap_damage": "Tap damage", "armour": "Armour",
           "regeneration": "Health per second"},
    "de": {"damage": "Schaden", "health": "Leben", "crit_chance": "Kritische Chance", "crit_damage": "Kritischer Schaden",
           "attack_speed": "Angriffstempo", "skill_damage": "Fähigkeitsschaden", "boss_damage": "Schaden an Bossen",
           "gold": "Gold pro Sieg", "mana": "Mana pro Sieg", "tap_damage": "Tippschaden", "armour": "Rüstung",
           "regeneration": "Leben pro Sekunde"},
    "ru": {"damage": "Урон", "health": "Здоровье", "crit_chance": "Шанс крита", "crit_damage": "Критический урон",
           "attack_speed": "Скорость атаки", "skill_damage": "Урон умений", "boss_damage": "Урон по боссам",
           "gold": "Золото за победу", "mana": "Мана за победу", "tap_damage": "Урон касанием", "armour": "Броня",
           "regeneration": "Здоровье в секунду"},
}


def labels(lang: str) -> list[str]:
    index = {"en": 0, "de": 1, "ru": 2}[lang]
    out = []
    for hero in HEROES:
        helmet, weapon = OWN[hero][index]
        for t in TYPES:
            piece = helmet if t == "head" else weapon if t == "weapon" else PIECES[lang][t]
            if lang == "ru":
                name = f"{piece} {POSSESSIVE[lang][hero]}"
            else:
                name = f"{POSSESSIVE[lang][hero]} {piece}"
            out.append(f"items.name.{hero}.{t}={name}")
    for kind, (percent, *_rest) in KINDS.items():
        value = "+{0}%" if percent else "+{0}"
        out.append(f"items.property.{kind}={PROPERTIES[lang][kind]} <color=#>{value}</color>")
    return out


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--labels":
        print("\n".join(labels(sys.argv[2])))
    else:
        write_table()
