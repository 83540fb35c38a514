#!/usr/bin/env python3
"""Writes the perk trees (resources/config/perks.txt) and the server's hero and perk prices
(resources/config/server/heroes.txt) from the hero properties. Run it after changing either; a test
checks that the two sides agree."""

from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
HEROES = ["Merlin", "Arthur", "Atlas", "Borgia", "Drogo", "Danzo", "Celeste", "Balrog", "Circe",
          "Elaine", "Edith"]
SLOT_FIRST = ["Arthur_1", "Balrog_1", "Celeste_1", "Drogo_1", "Elaine_1"]
NODES = 10
GEM_TIERS = (10, 8, 5)

# Merlin's tree: what each side does, as (description key, icon, xtype, start, step).
MERLIN = [
    (("perk.party_damage", "perk-damage", "linear", 1.05, 0.05),
     ("perk.party_speed", "perk-attack-speed", "linear", 0.05, 0.025)),
    (("perk.skill_price", "perk-skill-price", "linear", 1.05, 0.05),
     ("perk.tap_gold", "perk-fortune", "linear", 0.02, 0.01)),
    (("perk.crit_chance", "perk-crit-chance", "linear", 0.02, 0.01),
     ("perk.crit_damage", "perk-crit-damage", "linear", 1.05, 0.05)),
    (("perk.enemy_slow", "perk-enemy-slow", "linear", 0.05, 0.025),
     ("perk.enemy_weak", "perk-enemy-weaken", "linear", 1.05, 0.05)),
    (("perk.crit_chance", "perk-crit-chance", "linear", 0.03, 0.015),
     ("perk.crit_damage", "perk-crit-damage", "linear", 1.08, 0.06)),
    (("perk.gold_drop", "perk-gold-drop", "linear", 1.05, 0.05),
     ("perk.mana_drop", "perk-mana-drop", "linear", 1.05, 0.05)),
    (("perk.skill_damage", "perk-skill-damage", "linear", 1.1, 0.1),
     ("perk.skill_cooldown", "perk-skill-cooldown", "linear", 0.02, 0.01)),
]
ARTHUR_FIRST = (("perk.arthur_rally", "perk-party-strength", "linear", 0.01, 0.005),
                ("perk.arthur_bond", "perk-bolt-and-blade", "linear", 0.02, 0.01))
# Every other node of every tree: the hero's own strengths, two to a node.
OWN = [("perk.own_damage", "perk-damage", "linear", 0.02, 0.01),
       ("perk.own_health", "perk-health", "linear", 0.02, 0.01)]


def tree(hero):
    nodes = []
    for n in range(NODES):
        if hero == "Merlin" and n < len(MERLIN):
            nodes.append(MERLIN[n])
        elif hero == "Arthur" and n == 0:
            nodes.append(ARTHUR_FIRST)
        else:
            nodes.append(tuple(OWN))
    return nodes


def unlock_level(n):
    return n  # node 1 opens at once, each later node one eclipse later


def price(n):
    # Merlin's first node is affordable at once: the tutorial buys a point of it.
    return (10 if n == 0 else 400 * 3 ** n, 1.25)


def perks_table():
    lines = ["key;" + ";".join(HEROES)]
    keys = {}
    for hero in HEROES:
        for n, node in enumerate(tree(hero)):
            for p, (desc, icon, xtype, start, step) in enumerate(node, start=1):
                base, exp = price(n)
                prefix = f"node{n + 1}.perk{p}."
                for suffix, value in (("description", desc), ("icon", icon),
                                      ("level.requirement", unlock_level(n)), ("xtype", xtype),
                                      ("xstart", start), ("xstep", step), ("price.base", base),
                                      ("price.exponential", exp)):
                    keys.setdefault(prefix + suffix, {})[hero] = str(value)
    for tier, cost in zip((1, 5, 10), GEM_TIERS):
        keys.setdefault(f"perk.points.reset.gem.cost.{tier}", {})["Merlin"] = str(cost)
    for key, values in keys.items():
        cells = [values.get(h, "") for h in HEROES]
        while cells and cells[-1] == "":
            cells.pop()
        lines.append(";".join([key] + cells))
    return "\n".join(lines) + "\n"


def server_table(properties):
    rows = {r[0]: r for r in (l.split(";") for l in properties.splitlines() if l)}
    out = ["hero.slot.price;0;" + ";".join(rows[k][24] for k in SLOT_FIRST)]
    for hero in HEROES:
        for phase in (1, 2, 3):
            r = rows[f"{hero}_{phase}"]
            out.append(f"hero.rankup.{hero}_{phase};" + ";".join(r[25:37]))
    # Gems asked for a resource the player lacks: per unit, and never below one gem.
    for resource, rate in (("Gold", 0.001), ("Mana", 0.02), ("Dust", 0.05), ("Relics", 2)):
        out.append(f"exchange.rate.{resource};{rate}")
    out.append("perk.gem.tiers;" + ";".join(str(t) for t in GEM_TIERS))
    for hero in HEROES:
        for n, node in enumerate(tree(hero)):
            base, exp = price(n)
            for p in (1, 2):
                out.append(f"perk.{hero}.node{n + 1}.perk{p};{unlock_level(n)};{base};{exp}")
    return "\n".join(out) + "\n"


def main():
    properties = (ROOT / "resources/config/properties.txt").read_text()
    (ROOT / "resources/config/perks.txt").write_text(perks_table())
    (ROOT / "resources/config/server/heroes.txt").write_text(server_table(properties))


if __name__ == "__main__":
    main()
