#!/usr/bin/env python3
"""Writes the hero skill table, resources/config/skills.txt, and the skill labels.

Standard library only. The output is committed; run `python3 tools/content/skills_table.py`
from the repository root after changing a skill here. With `--labels` it prints the label lines
of the skill names and numbers in English, German and Russian instead, for the label files.

A row is keyed hero + tier digit (1 to 3) + "." + skill name, e.g. "Arthur1.STRENGTH". Its cells:
info label, then for each of x, y and z: start, step, "exponential" or "linear", description
label ("-" fills a number the skill lacks), then the gold price of learning the skill, the factor
from one level's price to the next, the level caps of ranks 1 to 6, and the upgrade sequence:
which number each level-up raises.

The balance: an enemy's health grows by 15.5 % a stage and its gold by 14.5 %, so a damage that
grows 8 % a level for a price that grows 7.5 % keeps pace with the stages; the evolved tiers' damage
grows faster (see DAMAGE_STEPS), their levels held back by the ranks' caps.
"""

from __future__ import annotations

import sys
from pathlib import Path

OUT = Path(__file__).resolve().parents[2] / "resources" / "config" / "skills.txt"

# The gold of a core skill's first level (damage, or health) before the tier's factor.
CORE_PRICE = 8
# Level caps of ranks 1 to 6.
CORE_CAPS = [25, 25, 50, 50, 75, 100]
SKILL_CAPS = [5, 5, 10, 10, 15, 20]
# Each tier's numbers start this much higher than the tier below.
TIER_FACTOR = [1.0, 1.5, 2.25]
# Each tier's prices start this much higher.
TIER_PRICE = [1.0, 10.0, 100.0]
# The first tier's active and passive skills start at this many times the rest's first prices and
# grow FIRST_TIER_SKILL_FACTOR a level where the rest grow SKILL_GOLD_FACTOR. Their first rank costs
# what it did at the full price and the steeper growth, which is what a party earns between the
# bosses of 30 and 40 in its first hour; but its dearest last level, the price that every level of
# the second rank starts from, is a fifth lower. The second rank is what a party buys again after its
# first eclipse on its way to the boss of 50, and its first rank's last levels are the longest waits
# of the first hour.
FIRST_TIER_SKILL_SHARE = 1.3
FIRST_TIER_SKILL_FACTOR = 1.2
SKILL_GOLD_FACTOR = 1.35
# The first tier's core levels cost this many times the rest's: a new party takes its first caps on
# the way to the boss of stage 10, not before its fifth stage.
FIRST_TIER_CORE_FACTOR = 2.5

# Descriptions of the numbers: label key -> (en, de, ru).
DESCRIPTIONS = {
    "skills.num.damage": ("Damage", "Schaden", "Урон"),
    "skills.num.health": ("Health", "Leben", "Здоровье"),
    "skills.num.bolts": ("Bolts per burst", "Blitze je Salve", "Молний за залп"),
    "skills.num.rest": ("Rest after a burst, s", "Pause nach der Salve, s", "Отдых после залпа, с"),
    "skills.num.power": ("Skill power", "Fähigkeitsstärke", "Сила умения"),
    "skills.num.crit_boost": ("Critical chance boost", "Mehr kritische Treffer", "Бонус к криту"),
    "skills.num.chance": ("Chance", "Chance", "Шанс"),
    "skills.num.duration": ("Duration, s", "Dauer, s", "Длительность, с"),
    "skills.num.factor": ("Strength", "Stärke", "Сила"),
    "skills.num.guard": ("Guard", "Schutz", "Защита"),
    "skills.num.speed": ("Attack speed", "Angriffstempo", "Скорость атаки"),
    "skills.num.heal": ("Health healed", "Geheiltes Leben", "Лечение"),
    "skills.num.radius": ("Radius", "Radius", "Радиус"),
    "skills.num.stacks": ("Highest stack", "Höchste Stufe", "Максимум зарядов"),
    "skills.num.stun": ("Stun, s", "Betäubung, s", "Оглушение, с"),
}

# What the info popup says of each skill kind: label key -> (en, de, ru).
INFO = {
    "skills.info.strength": ("Raises the hero's damage.", "Erhöht den Schaden des Helden.",
                             "Повышает урон героя."),
    "skills.info.vitality": ("Raises the hero's health.", "Erhöht das Leben des Helden.",
                             "Повышает здоровье героя."),
    "skills.info.knowledge": ("Raises the damage of Merlin's bolts.",
                              "Erhöht den Schaden von Merlins Blitzen.",
                              "Повышает урон молний Мерлина."),
    "skills.info.autocast": ("Hold a finger on the right half of the field to fire a burst of bolts.",
                             "Halte einen Finger auf die rechte Feldhälfte, um eine Salve Blitze abzufeuern.",
                             "Удерживай палец на правой половине поля, чтобы выпустить залп молний."),
    "skills.info.active": ("The hero's active skill: tap its button, or drag it to aim.",
                           "Die aktive Fähigkeit des Helden: tippe auf ihren Knopf oder ziehe ihn zum Zielen.",
                           "Активное умение героя: нажми кнопку или перетащи её, чтобы прицелиться."),
    "skills.info.passive": ("A passive skill that works by itself in the fight.",
                            "Eine passive Fähigkeit, die im Kampf von selbst wirkt.",
                            "Пассивное умение, которое действует в бою само."),
}

# Skill names: key word -> (en, de, ru).
NAMES = {
    "STRENGTH": ("Strength", "Stärke", "Сила"),
    "VITALITY": ("Vitality", "Lebenskraft", "Живучесть"),
    "KNOWLEDGE": ("Knowledge", "Wissen", "Знание"),
    "AUTOCAST": ("Autocast", "Dauerfeuer", "Автозалп"),
    "STARFALL": ("Starfall", "Sternenfall", "Звездопад"),
    "ARCANA": ("Arcana", "Arkana", "Аркана"),
    "FOCUS": ("Focus", "Fokus", "Сосредоточение"),
    "WISDOM": ("Wisdom", "Weisheit", "Мудрость"),
    "EXCALIBUR": ("Excalibur", "Excalibur", "Экскалибур"),
    "AEGIS": ("Aegis", "Ägide", "Эгида"),
    "RECOVERY": ("Recovery", "Erholung", "Восстановление"),
    "BRAWL": ("Brawl", "Handgemenge", "Свалка"),
    "DEFLECT": ("Deflect", "Abprallen", "Отражение"),
    "BULWARK": ("Bulwark", "Bollwerk", "Оплот"),
    "TREMOR": ("Tremor", "Beben", "Толчок"),
    "QUAGMIRE": ("Quagmire", "Morast", "Трясина"),
    "SUNDER": ("Sunder", "Spalten", "Раскол"),
    "MOMENTUM": ("Momentum", "Schwung", "Напор"),
    "PROD": ("Prod", "Stoß", "Тычок"),
    "IRONHIDE": ("Ironhide", "Eisenhaut", "Железная кожа"),
    "EXECUTE": ("Execute", "Hinrichtung", "Казнь"),
    "BERSERK": ("Berserk", "Berserker", "Берсерк"),
    "FRENZY": ("Frenzy", "Raserei", "Неистовство"),
    "WARCRY": ("War Cry", "Kriegsschrei", "Боевой клич"),
    "HEMORRHAGE": ("Hemorrhage", "Blutsturz", "Кровотечение"),
    "FINISHER": ("Finisher", "Gnadenstoß", "Добивание"),
    "BASH": ("Bash", "Hieb", "Удар"),
    "SHADOW": ("Shadow", "Schatten", "Тень"),
    "STARSHOT": ("Starshot", "Sternschuss", "Звёздный выстрел"),
    "ECHO": ("Echo", "Echo", "Эхо"),
    "SPLIT": ("Split Arrow", "Spaltpfeil", "Расщепление"),
    "HAWKEYE": ("Hawkeye", "Falkenauge", "Соколиный глаз"),
    "INFERNO": ("Inferno", "Inferno", "Инферно"),
    "STOKE": ("Stoke", "Schüren", "Раздувание"),
    "EMBERS": ("Embers", "Glut", "Угли"),
    "MAGMA": ("Magma", "Magma", "Магма"),
    "HEX": ("Hex", "Fluch", "Порча"),
    "CHARM": ("Charm", "Zauber", "Чары"),
    "POTION": ("Potion", "Trank", "Зелье"),
    "TRANSMUTE": ("Transmute", "Verwandlung", "Превращение"),
    "VOLLEY": ("Volley", "Salve", "Залп"),
    "LAKESONG": ("Lakesong", "Seelied", "Песнь озера"),
    "MIST": ("Mist", "Nebel", "Туман"),
    "TIDE": ("Tide", "Flut", "Прилив"),
    "BLADESTORM": ("Bladestorm", "Klingensturm", "Буря клинков"),
    "BLEED": ("Bleed", "Bluten", "Кровопускание"),
    "GUILE": ("Guile", "List", "Хитрость"),
    "FURY": ("Fury", "Wut", "Ярость"),
}

HEROES = ["Merlin", "Arthur", "Atlas", "Borgia", "Drogo", "Danzo", "Celeste", "Balrog", "Circe",
          "Elaine", "Edith"]


class Number:
    """One growing number of a skill: start, step (or one step per tier), whether the step is a
    factor, description."""

    def __init__(self, start, step, exponential, desc):
        self.start, self.step, self.exponential, self.desc = start, step, exponential, desc

    def cells(self, tier, grows_with_tier):
        start = self.start * (TIER_FACTOR[tier] if grows_with_tier else 1)
        step = self.step[tier] if isinstance(self.step, tuple) else self.step
        return [fmt(start), fmt(step), "exponential" if self.exponential else "linear", self.desc]


NONE = ["-", "-", "-", "-"]


def fmt(value):
    text = f"{value:.6g}"
    return text


# A level's step of damage and health, by tier. On the first tier a level's 8 % keeps pace with the
# stages; the evolved tiers grow faster, so that the 325 levels of each carry a party over some 420
# stages (a maxed first tier fits about stage 200, a maxed second about 600, a maxed third about
# 1000) rather than 175. The evolved first factors of the hero table follow from these steps.
DAMAGE_STEPS = (1.08, 1.19, 1.19)
HEALTH_STEPS = (1.08, 1.15, 1.15)


def damage(start):
    return Number(start, DAMAGE_STEPS, True, "skills.num.damage")


def health(start):
    return Number(start, HEALTH_STEPS, True, "skills.num.health")


# A passive or active skill: (name, x, y, z, sequence pattern); None leaves a number out. A number
# whose step is a factor grows with the tier; chances and durations are the same at every tier.
def skill(name, x, y=None, z=None, pattern="X"):
    return (name, x, y, z, pattern)


def chance(start, step=0.01):
    return Number(start, step, False, "skills.num.chance")


def seconds(start, step=0.1):
    return Number(start, step, False, "skills.num.duration")


def factor(start, step=1.06, desc="skills.num.factor"):
    return Number(start, step, True, desc)


def share(start, step=0.01, desc="skills.num.factor"):
    return Number(start, step, False, desc)


# Skills 3 to 6 of each hero. The meaning of each number is the hero's own.
KINDS = {
    "Merlin": [
        skill("STARFALL", factor(5, desc="skills.num.power"), share(0.5, 0.02, "skills.num.crit_boost"),
              pattern="XY"),
        skill("ARCANA", share(0.05)),
        skill("FOCUS", share(0.05)),
        skill("WISDOM", share(0.05)),
    ],
    "Arthur": [
        skill("EXCALIBUR", factor(4, desc="skills.num.power"), Number(1.5, 0.05, False, "skills.num.stun"),
              pattern="XY"),
        skill("AEGIS", Number(1.25, 0.02, False, "skills.num.guard"), chance(0.2), share(0.3, 0.01, "skills.num.speed"),
              pattern="XYZ"),
        skill("RECOVERY", chance(0.15), share(0.05, 0.005, "skills.num.heal"), pattern="XY"),
        skill("BRAWL", share(0.3, 0.01, "skills.num.speed"), seconds(4), pattern="XY"),
    ],
    "Atlas": [
        skill("DEFLECT", share(0.3), seconds(4), pattern="XY"),
        skill("BULWARK", Number(1.25, 0.02, False, "skills.num.guard"), chance(0.2), share(1.3, 0.01), pattern="XYZ"),
        skill("TREMOR", chance(0.1), Number(10, 0.05, False, "skills.num.radius"), factor(1.5), pattern="XYZ"),
        skill("QUAGMIRE", share(0.5, 0.01), seconds(3), pattern="XY"),
    ],
    "Borgia": [
        skill("SUNDER", share(1.2), seconds(4), pattern="XY"),
        skill("MOMENTUM", share(1.05, 0.005), Number(3, 0.1, False, "skills.num.stacks"), seconds(3), pattern="XYZ"),
        skill("PROD", chance(0.1), factor(1.5), pattern="XY"),
        skill("IRONHIDE", share(1.2, 0.005), seconds(4), pattern="XY"),
    ],
    "Drogo": [
        skill("EXECUTE", share(0.1, 0.005), share(1.5), seconds(5), pattern="XYZ"),
        skill("BERSERK", share(1, 0.01), share(0.5, 0.005), pattern="XY"),
        skill("FRENZY", share(0.05, 0.002, "skills.num.speed"), share(0.02, 0.001), Number(3, 0.1, False, "skills.num.stacks"),
              pattern="XYZ"),
        skill("WARCRY", share(0.3), seconds(4), pattern="XY"),
    ],
    "Danzo": [
        skill("HEMORRHAGE", share(0.02, 0.001), seconds(5), share(1.1), pattern="XYZ"),
        skill("FINISHER", chance(0.05, 0.005)),
        skill("BASH", chance(0.1), seconds(2), pattern="XY"),
        skill("SHADOW", share(0.3), seconds(4), pattern="XY"),
    ],
    "Celeste": [
        skill("STARSHOT", factor(4, desc="skills.num.power")),
        skill("ECHO", share(1.1, 0.005), Number(3, 0.1, False, "skills.num.stacks"), seconds(3), pattern="XYZ"),
        skill("SPLIT", chance(0.1), None, share(0.5), pattern="XZ"),
        skill("HAWKEYE", share(0.1, 0.005), seconds(4), pattern="XY"),
    ],
    "Balrog": [
        skill("INFERNO", share(0.5), Number(1.5, 0.05, False, "skills.num.stun"), pattern="XY"),
        skill("STOKE", share(1.05, 0.005), Number(3, 0.1, False, "skills.num.stacks"), seconds(3), pattern="XYZ"),
        skill("EMBERS", chance(0.1), share(0.1), pattern="XY"),
        skill("MAGMA", share(1.2, 0.005), seconds(4), pattern="XY"),
    ],
    "Circe": [
        skill("HEX", chance(0.2), seconds(4), pattern="XY"),
        skill("CHARM", chance(0.1), seconds(3), pattern="XY"),
        skill("POTION", chance(0.1), share(0.1), pattern="XY"),
        skill("TRANSMUTE", seconds(3), share(0.2), pattern="XY"),
    ],
    "Elaine": [
        skill("VOLLEY", factor(2, desc="skills.num.power"), Number(1, 0.05, False, "skills.num.stun"), pattern="XY"),
        skill("LAKESONG", share(0.1), seconds(3), pattern="XY"),
        skill("MIST", chance(0.1), seconds(2), pattern="XY"),
        skill("TIDE", share(0.3), seconds(4), pattern="XY"),
    ],
    "Edith": [
        skill("BLADESTORM", factor(3, desc="skills.num.power"), seconds(3), pattern="XY"),
        skill("BLEED", share(0.3), seconds(3), pattern="XY"),
        skill("GUILE", chance(0.1), share(0.2), pattern="XY"),
        skill("FURY", share(0.3), seconds(4), pattern="XY"),
    ],
}

# The first two skills: (x of skill 1, x of skill 2). Merlin's second is his burst.
CORE = {
    "Merlin": (6, None),
    "Arthur": (5, 60),
    "Atlas": (4, 80),
    "Borgia": (6, 50),
    "Drogo": (7, 45),
    "Danzo": (6, 45),
    "Celeste": (6, 40),
    "Balrog": (7, 45),
    "Circe": (5, 40),
    "Elaine": (5, 40),
    "Edith": (6, 45),
}


def sequence(pattern, caps):
    count = sum(caps)
    return [pattern[i % len(pattern)] for i in range(count)]


def row(key, info, numbers, gold, gold_factor, caps, pattern, tier):
    cells = [key, info]
    for number in numbers:
        if number is None:
            cells += NONE
        else:
            cells += number.cells(tier, number.exponential)
    cells += [fmt(gold * TIER_PRICE[tier]), fmt(gold_factor)]
    cells += [str(c) for c in caps]
    cells += sequence(pattern, caps)
    return ";".join(cells)


def core_price(tier):
    return CORE_PRICE * (FIRST_TIER_CORE_FACTOR if tier == 0 else 1)


def rows():
    out = []
    for hero in HEROES:
        strength, vitality = CORE[hero]
        for tier in range(3):
            prefix = f"{hero}{tier + 1}."
            if hero == "Merlin":
                out.append(row(prefix + "KNOWLEDGE", "skills.info.knowledge",
                               [damage(strength), None, None], core_price(tier), 1.075, CORE_CAPS, "X", tier))
                # Top tier: a burst of at least twenty bolts from its first level.
                bolts = Number(10 + 5 * tier, 1, False, "skills.num.bolts")
                rest = Number(30, -0.1, False, "skills.num.rest")
                out.append(row(prefix + "AUTOCAST", "skills.info.autocast",
                               [bolts, rest, None], 10, 1.075, SKILL_CAPS, "XY", tier))
            else:
                out.append(row(prefix + "STRENGTH", "skills.info.strength",
                               [damage(strength), None, None], core_price(tier), 1.075, CORE_CAPS, "X", tier))
                out.append(row(prefix + "VITALITY", "skills.info.vitality",
                               [health(vitality), None, None], core_price(tier), 1.075, CORE_CAPS, "X", tier))
            for index, (name, x, y, z, pattern) in enumerate(KINDS[hero]):
                info = "skills.info.active" if index == 0 else "skills.info.passive"
                gold = 150 if index == 0 else 400 * (index + 1)
                gold_factor = SKILL_GOLD_FACTOR
                if tier == 0:
                    gold *= FIRST_TIER_SKILL_SHARE
                    gold_factor = FIRST_TIER_SKILL_FACTOR
                out.append(row(prefix + name, info, [x, y, z], gold, gold_factor, SKILL_CAPS, pattern, tier))
    return out


def labels():
    langs = {"en": 0, "de": 1, "ru": 2}
    lines = {lang: [] for lang in langs}
    for lang, i in langs.items():
        for hero in HEROES:
            names = ["KNOWLEDGE", "AUTOCAST"] if hero == "Merlin" else ["STRENGTH", "VITALITY"]
            names += [k[0] for k in KINDS[hero]]
            for name in names:
                lines[lang].append(f"heroes.{hero.lower()}.{name.lower()}={NAMES[name][i]}")
        for key, texts in {**DESCRIPTIONS, **INFO}.items():
            lines[lang].append(f"{key}={texts[i]}")
    return lines


def main():
    if "--labels" in sys.argv:
        for lang, lines in labels().items():
            print(f"# {lang}")
            print("\n".join(lines))
        return
    table = rows()
    assert len(table) == 198, len(table)
    OUT.write_text("\n".join(table) + "\n", encoding="utf-8")
    print(f"{OUT.name}: {len(table)} rows")


if __name__ == "__main__":
    main()
