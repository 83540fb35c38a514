// The gallery's pictures of what the rewards and buffs tabs hold: the chests, the missions and the
// journeys.

#include "GalleryEntries.h"

#include "DropResourceManager.h"
#include "GalleryStage.h"
#include "JourneyBook.h"
#include "MissionKinds.h"
#include "MissionManager.h"
#include "OpenChestWindow.h"

#include <QtQuick/QQuickItem>

#include <array>
#include <memory>
#include <string>

namespace {

// The chests' slots, on the early save whose chests wait there.
void openChests(GalleryStage& s)
{
    s.play(5.0);
    s.run("tap RewardsTab");
    s.play(1.0);
}

// The loot of a kill on the field, a crystal and a rune of each rarity, a row of each, caught as
// they burst out.
void addLootOnField(Gallery& gallery)
{
    gallery.add("loot-rarities", [](GalleryStage& s) {
        playIntoFight(s);
        QQuickItem* spots = s.build(R"(
            import QtQuick
            Item {
                anchors.fill: parent
                Repeater {
                    model: 12
                    Item { x: parent.width * (0.12 + 0.15 * (index % 6)); y: parent.height * (index < 6 ? 0.42 : 0.56) }
                }
            })");
        DropResourceManager* drops = DropResourceManager::Instance;
        if (!spots || !drops) return;
        QList<QQuickItem*> at;
        for (QQuickItem* child : spots->childItems())
            if (!child->inherits("QQuickRepeater")) at << child;
        for (std::size_t i = 0; i < galleryRarities.size() && 6 + i < static_cast<std::size_t>(at.size());
             ++i) {
            drops->SpawnResourceCount("Crystals", at[static_cast<qsizetype>(i)], 1, true, false,
                                      LootLook::of(*crystalOf(i)), false);
            drops->SpawnResourceCount("Rune", at[static_cast<qsizetype>(6 + i)], 1, true, false,
                                      LootLook::of(*runeOf(i)), false);
        }
        s.play(0.05);
    });
}

// The slots with chests waiting, the chest popup, a chest unlocking, and the opening with its cards.
void addChests(Gallery& gallery)
{
    gallery.add("chests", "early", openChests);
    gallery.add("chest-popup", "early", [](GalleryStage& s) {
        openChests(s);
        s.run("tap ChestSlot2");
        s.play(0.5);
    });
    // A tap on what the chest may hold: the bubble above the tile says what it is.
    gallery.add("chest-popup-bubble", "early", [](GalleryStage& s) {
        openChests(s);
        s.run("tap ChestSlot2");
        s.play(0.5);
        s.run("tap ChestMayHold0");
        s.play(0.3);
    });
    gallery.add("chest-unlocking", "early", [](GalleryStage& s) {
        openChests(s);
        s.run("tap ChestSlot0");
        s.play(0.5);
        s.run("tap ChestStartUnlock");
        s.play(2.0);
        s.run("tap ChestSlot0");
        s.play(0.5);
    });
    gallery.add("chest-opening", "early", [](GalleryStage& s) {
        openChests(s);
        s.run("tap ChestSlot1");
        s.play(0.5);
        s.run("tap ChestUnlockNow");
        s.play(4.0);
    });
    // A chest of crystals, one of each rarity, and two runes: the cards in their rarities' tints,
    // two rows of them, whole and clear of the line under them; on a 3:4 screen as well, where the
    // chest is drawn smaller to make room for the second row.
    const auto crystals = [](GalleryStage& s) {
        openChests(s);
        auto chest = chestOf(5);
        for (std::size_t i = 0; i < galleryRarities.size(); ++i)
            chest->Slots.push_back(crystalOf(i));
        chest->Slots.push_back(runeOf(2));
        chest->Slots.push_back(runeOf(5));
        if (OpenChestWindow* window = OpenChestWindow::instance()) window->Show(chest);
        s.play(6.0);
        s.run("expect whole ChestCards");
        s.run("expect apart ChestCards ChestTapLine");
    };
    gallery.add("chest-opening-crystals", "early", crystals);
    gallery.add("chest-opening-crystals-short", "early", {768, 1024}, crystals);
}

// The missions tab, its first daily done and its reward granted, waiting to be collected; and the
// battle screen's missions notice once a mission is done: its span, "Completed!" and the tick.
void addMissions(Gallery& gallery)
{
    gallery.add("missions", [](GalleryStage& s) {
        playIntoFight(s);
        for (Mission& m : MissionManager::state().ongoing)
            if (m.type == Mission::Daily) {
                m.progress = m.progressMax;
                m.reward = Mission::Reward{"250", "", {}};
                break;
            }
        MissionManager::onChanged.emit();
        tapEach(s, {"RewardsTab", "MissionsTab"});
        s.play(0.3);
    });
    // Rune rewards of each rarity a mission gives, each in its rarity's tint.
    gallery.add("missions-runes", [](GalleryStage& s) {
        playIntoFight(s);
        int row = rules::mission::firstRuneRow;
        for (Mission& m : MissionManager::state().ongoing)
            if (row <= rules::mission::lastRewardRow) {
                m.rewardType = Mission::Runes;
                m.rewardId = row++;
            }
        MissionManager::onChanged.emit();
        tapEach(s, {"RewardsTab", "MissionsTab"});
        s.play(0.3);
    });
    gallery.add("missions-notice-done", [](GalleryStage& s) {
        playIntoFight(s);
        if (!MissionManager::state().ongoing.empty()) {
            Mission& m = MissionManager::state().ongoing.front();
            m.progress = m.progressMax;
        }
        MissionManager::onChanged.emit();
        s.play(0.5);
    });
}

// A party picked for the first journey, what a quick journey brought back, a journey's
// requirements, the bulk send, the hero picker, and a journey of three rows of requirements.
void addJourneys(Gallery& gallery)
{
    gallery.add("journey-picked", tapsInFight({"BuffsTab", "JourneyAction"}, 0.3));
    gallery.add("journey-done", tapsInFight({"BuffsTab", "JourneyAction", "JourneyAction"}, 1.0));
    gallery.add("journey-requirements", tapsInFight({"BuffsTab", "JourneyRequirementsRow"}, 0.3));
    gallery.add("journey-bulk", "early", [](GalleryStage& s) {
        playIntoFight(s);
        s.run("tap BuffsTab");
        // Under a notch on a 3:4 screen the button stands under the journeys, a drag away.
        s.dragToAndTap("BulkJourneys", "0.5,0.7 0.5,0.4");
        s.play(0.3);
    });
    // A journey whose four requirements take three rows in Russian, unfolded at the list's top. The
    // table offers one only far down the road, to a party such as the mid save's: the journeys
    // before it count as done.
    gallery.add("journey-three-rows", "mid", [](GalleryStage& s) {
        constexpr int fourLongRequirements = 215;
        playIntoFight(s);
        for (int id = 1; id < fourLongRequirements; ++id)
            if (!JourneyBook::isUnavailable(id)) JourneyBook::unavailableJourneys.push_back(id);
        JourneyBook::onChanged.emit();
        s.run("tap BuffsTab");
        s.play(0.3);
    });
    gallery.add("journey-hero-picker", tapsInFight({"BuffsTab", "Seat1", "PickHero0", "Seat2"}, 0.3));
}

} // namespace

void addRewardEntries(Gallery& gallery)
{
    addChests(gallery);
    addLootOnField(gallery);
    addMissions(gallery);
    addJourneys(gallery);
}
