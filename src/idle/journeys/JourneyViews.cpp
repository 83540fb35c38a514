/*
 * Builds the records, texts and art paths from which the journey templates draw a journey. Nothing
 * of a journey is kept between calls: each reads it afresh, and asks JourneyBook which heroes are
 * owned and in what phase, so a list must be built again once any of these change. Portraits and
 * requirement badges both take the hero's form from heroPhase. The paths are put together from
 * names in the data, so the art files must be spelled to match.
 */
#include "JourneyViews.h"
#include "Letters.h"

#include "Globals.h"
#include "Hero.h"
#include "JourneyBook.h"

#include "Durations.h"
#include "NumberText.h"
#include "WireNumbers.h"

#include <QtCore/QVariantMap>

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace {

using rules::lower;

int heroPhase(const std::string& name)
{
    return JourneyBook::drawnPhase(Hero::typeOf(name));
}

// The badge of a requirement: its damage kind, or the head of the owned hero (else the first) it
// names, in that hero's form.
QString requirementArt(const std::string& requirement)
{
    // The keys must match the journey data letter for letter; a text not found here is taken as
    // one that names heroes.
    static const std::map<std::string, std::string, std::less<>> kinds{
        {"Melee attack", "Melee"},
        {"Ranged attack", "Range"},
        {"Magic or mixed damage", "Magical_Mixed"},
        {"Physical damage", "Physical"},
        {"Does percent of max life damage", "Does_percent_of_max_life"},
        {"Does not do percent of max life damage", "Does_NOT_do_percent_of_max_life"}};
    if (auto kind = kinds.find(requirement); kind != kinds.end())
        return QString::fromStdString("journeys/Journey_Requirement_" + kind->second + ".svg");
    const auto& heroes = rules::requirementHeroes(requirement);
    // Without heroes there is no badge, and front() below needs at least one.
    if (heroes.empty()) return {};
    int shown = heroes.front();
    for (int hero : heroes)
        if (JourneyBook::owns(Globals::heroTypes(hero))) {
            shown = hero;
            break;
        }
    // Badge files number the forms one higher than portraits and keep the name's capitals: phase 0
    // gives a portrait ending in "-0" and a badge ending in "_1".
    std::string name(Globals::heroTypes(shown));
    return QString::fromStdString(
        fmt::format("journeys/Journey_Requirement_{}_{}.svg", name, heroPhase(name) + 1));
}

} // namespace

namespace JourneyViews {

QString portraitOf(int type)
{
    std::string name(Globals::heroTypes(type));
    return QString::fromStdString(fmt::format("portraits/{}-{}.svg", lower(name), heroPhase(name)));
}

QString timeText(const Journey& j)
{
    // This is a label key still to be translated, unlike the finished time below.
    if (j.isShort) return QStringLiteral("journeys.instant");
    return QString::fromStdString(rules::Util::valToTime(j.timeLeft));
}

// The four rewards a journey may pay, as the preview shows them.
QVariantList rewardPreview(const Journey& j)
{
    QVariantList list;
    // These bind by position, so they must follow the order in which the rewards are declared.
    const auto& [chest, crystals, relics, gems] = j.rewards;
    list.append(
        QVariantMap{{"art", QString::fromStdString("journeys/Chest_" + chest.rarity + "_small_closed.svg")},
                    {"amount", QString()}});
    list.append(QVariantMap{{"art", QString::fromStdString("items/" + crystals.type + ".svg")},
                            {"amount", QString::number(crystals.amount)}});
    // A journey for "Global" or for a hero not owned has no relic row: the list is then three
    // long, with the gems third instead of fourth.
    if (j.affectedHero != "Global" && JourneyBook::owns(j.affectedHero))
        list.append(QVariantMap{{"art", QStringLiteral("icons/relic.svg")},
                                {"amount", QString::number(relics.amount)}});
    list.append(
        QVariantMap{{"art", QStringLiteral("icons/gem.svg")}, {"amount", QString::number(gems.amount)}});
    return list;
}

// What the service paid, as the slot view lists it.
QVariantList paidRewards(const OfflineBonusesData::JourneySlotRewards& rewards)
{
    QVariantList list;
    if (rewards.Chest) {
        // A chest that names no rarity is drawn as a common one, "chests/common-open.svg".
        std::string rarity = lower(rewards.Chest->Rarity.value_or("Common"));
        for (const auto& card : rewards.Chest->Slots) {
            if (!card) continue;
            // Loot of a kind other than gold is drawn as mana.
            const char* art =
                card->type() == OfflineBonusesData::LootKind::Gold ? "icons/coin.svg" : "icons/mana.svg";
            // The amount comes as text; one that cannot be read as a number shows as 0.
            list.append(QVariantMap{{"art", QString::fromLatin1(art)},
                                    {"amount", QString::fromStdString(rules::Util::valToText(
                                                   rules::parseNumberText(card->Amount()).value_or(0)))}});
        }
        // Only the cards are in the list so far, so this puts the chest right before them; the
        // crystals, relics and gems follow.
        list.prepend(QVariantMap{{"art", QString::fromStdString("chests/" + rarity + "-open.svg")},
                                 {"amount", QString()}});
    }
    if (rewards.Crystals)
        list.append(QVariantMap{{"art", QString::fromStdString("items/" + rewards.Crystals->Type + ".svg")},
                                {"amount", QString::fromStdString(rewards.Crystals->Amount())}});
    if (rewards.Relics)
        list.append(QVariantMap{{"art", QStringLiteral("icons/relic.svg")},
                                {"amount", QString::fromStdString(rewards.Relics->Amount())}});
    if (rewards.Gems)
        list.append(QVariantMap{{"art", QStringLiteral("icons/gem.svg")},
                                {"amount", QString::fromStdString(rewards.Gems->Amount())}});
    return list;
}

QVariantList requirementList(const Journey& j)
{
    std::vector<int> seated = j.seated();
    QVariantList list;
    for (const std::string& requirement : j.requirements) {
        // One seated hero out of those the requirement names is enough: if it names 3 and 7,
        // seating 7 meets it. A requirement that names none is never met.
        bool met = std::ranges::any_of(rules::requirementHeroes(requirement), [&](int hero) {
            return std::ranges::find(seated, hero) != seated.end();
        });
        // The whole requirement text becomes part of the label key, spaces included:
        // "journeys.req.Melee attack".
        list.append(QVariantMap{{"text", QString::fromStdString("journeys.req." + requirement)},
                                {"met", met},
                                {"art", requirementArt(requirement)}});
    }
    return list;
}

QVariantList seatList(const Journey& j)
{
    QVariantList list;
    // Only the seats this journey asks for are listed, and selectedHeroes must hold at least that
    // many. An empty seat gives an empty string instead of being skipped, so an entry's index
    // stays its seat number.
    for (int k = 0; k < j.reqHeroCount; ++k) {
        int hero = j.selectedHeroes[static_cast<std::size_t>(k)];
        list.append(hero == Journey::emptySeat ? QString() : portraitOf(hero));
    }
    return list;
}

} // namespace JourneyViews
