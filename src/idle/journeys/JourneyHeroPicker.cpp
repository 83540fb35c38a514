/*
 * Turns the owned heroes into portrait records when the picker opens, and a tap on a portrait back
 * into a hero type for the caller's callback. Open fills heroInSlot_ and portraits_ in the order
 * of the pairs table, so one index names the same place in both. The seated heroes are a copy
 * taken at opening, while those on a journey are looked up again at the tap.
 */
#include "JourneyHeroPicker.h"
#include "Letters.h"

#include "Globals.h"
#include "JourneyBook.h"
#include "Node.h"
#include "PopupScript.h"
#include "SoundManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

using rules::lower;

struct Pair
{
    // Both are hero types; second is -1 where the place has no partner, which Open tests before
    // looking it up.
    int first;
    int second;
    const char* lockedArt;
};

// The roster pairs in the picker's order: Merlin alone, then each pair of a roster slot, with the
// shadow shown while neither is owned.
constexpr std::array<Pair, JourneyHeroPicker::places> pairs{{
    {0, -1, ""},
    {1, 2, "portraits/arthur-silhouette.svg"},
    {3, 7, "portraits/borgia-silhouette.svg"},
    {6, 8, "portraits/celeste-silhouette.svg"},
    {4, 5, "portraits/drogo-silhouette.svg"},
    {9, 10, "portraits/elaine-silhouette.svg"},
}};

// A phase weighs as six stars in the total shown: phase 2 with 3 stars reads 3 + 6 * 2 = 15.
constexpr int starsPerPhase = 6;

bool contains(const std::vector<int>& list, int value)
{
    return std::ranges::find(list, value) != list.end();
}

} // namespace

void JourneyHeroPicker::onCreate()
{
    // The picker comes up with the scene so that the journeys find it, and waits hidden.
    claimInstance();
    engine::Node::setActive(node(), false);
}

void JourneyHeroPicker::onDestroy()
{
    releaseInstance();
}

void JourneyHeroPicker::Open(const Journey& journey, int seat, std::function<void(int, int)> seatHero)
{
    const std::vector<int> owned = JourneyBook::ownedHeroes();
    seated_ = journey.seated();
    selectedJourneyPortrait_ = seat;
    seatHero_ = std::move(seatHero);
    // Cleared first, so that a place left locked below cannot hand out the hero of an earlier
    // opening.
    heroInSlot_.fill(noHero);
    portraits_.clear();
    for (std::size_t s = 0; s < pairs.size(); ++s) {
        const Pair& pair = pairs[s];
        QVariantMap portrait{{"art", QString()},
                             {"locked", true},
                             {"stars", QString()},
                             {"mask", QString()},
                             {"lockedArt", QString::fromLatin1(pair.lockedArt)}};
        // The first of the pair wins when both are owned.
        const int type = contains(owned, pair.first)
                             ? pair.first
                             : (pair.second >= 0 && contains(owned, pair.second) ? pair.second : noHero);
        // An owned hero without stats stays locked as well, since heroInSlot_ is set only once
        // they are there.
        const auto stats = type == noHero ? std::nullopt : JourneyBook::phaseAndStars(type);
        if (stats) {
            heroInSlot_[s] = type;
            const auto [phase, stars] = *stats;
            portrait["locked"] = false;
            portrait["art"] = QString::fromStdString(
                fmt::format("portraits/{}-{}.svg", lower(Globals::heroTypes(type)), phase));
            if (contains(JourneyBook::heroesOnJourney, type))
                portrait["mask"] = QStringLiteral("journeys.on_a_journey");
            else if (contains(seated_, type))
                portrait["mask"] = QStringLiteral("journeys.already_picked");
            else
                portrait["stars"] = QString::number(stars + starsPerPhase * phase);
        }
        // Locked places get a record too; skipping one would shift the later portraits against
        // heroInSlot_.
        portraits_.push_back(portrait);
    }
    Q_EMIT changed();
    if (PopupScript* popups = PopupScript::instance()) popups->ShowPopup(node());
}

void JourneyHeroPicker::journeyHeroSelectionOnPointerUp(int id)
{
    if (id < 0 || id >= places) return;
    PopupScript* popups = PopupScript::instance();
    const int t = heroInSlot_[static_cast<std::size_t>(id)];
    // The first reason that applies is the one told, and null means the hero can be seated.
    const char* refusal = t == noHero                                 ? "journeys.unlock_slot_first"
                          : contains(seated_, t)                      ? "journeys.already_picked"
                          : contains(JourneyBook::heroesOnJourney, t) ? "journeys.on_a_journey"
                                                                      : nullptr;
    if (refusal) {
        if (popups)
            popups->ShowInfoPopup(QStringLiteral("journeys.hero_locked"), QString::fromLatin1(refusal));
        return;
    }
    SoundManager::PlaySound(SoundType::Button);
    // The callback stays stored until the next Open replaces it, so it has to check for itself
    // that its target still stands.
    if (seatHero_) seatHero_(selectedJourneyPortrait_, t);
    if (popups) popups->CloseAll();
}

#include "moc_JourneyHeroPicker.cpp"
