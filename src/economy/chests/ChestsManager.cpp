/*
 * Runs the chest slots on a one-second clock: each tick counts the listed chests down and, once
 * the game is ready, asks the service to start the waiting chests that the player's levels allow.
 * The chest list itself lives in Globals, so the answers to requests find their chest there again
 * by slot id and then have the chests window redraw. Opening a chest through the manager pauses
 * the automatic starts by way of openNext.
 */
#include "ChestsManager.h"

#include "AnalyticsManager.h"
#include "Globals.h"
#include "Log.h"
#include "Main.h"
#include "NetworkHelper.h"
#include "OpenChestWindow.h"
#include "RewardsChestsWindow.h"
#include "Shop.h"
#include "StateProbe.h"
#include "Timer.h"

#include <fmt/format.h>

#include <algorithm>

void ChestsManager::onCreate()
{
    claimInstance();
    // The chests still in their slots, by slot, as the service lists them.
    StateProbe::add(lifetime(), "chests", [] {
        // Pointers are sorted instead of the chests, since the order of Globals::chests decides
        // which chest starts first.
        std::vector<const RewardChest*> listed;
        for (const RewardChest& chest : Globals::chests)
            if (!chest.opened) listed.push_back(&chest);
        std::ranges::sort(listed, {}, &RewardChest::Id);
        StateProbe::Value out = StateProbe::Value::array();
        for (const RewardChest* chest : listed)
            out.push_back({{"Id", chest->Id}, {"Rarity", chest->Rarity}});
        return out;
    });
    StateProbe::add(lifetime(), "chestBadgeTimers", [] {
        StateProbe::Value out = StateProbe::Value::array();
        for (int seconds : eventTimers)
            out.push_back(seconds);
        return out;
    });
    StateProbe::add(lifetime(), "analyticsEvents", [] { return AnalyticsManager::sentCounts(); });
    // The essentials' levels, which decide how many chests unlock and which start by themselves.
    StateProbe::add(lifetime(), "essentials", [] {
        return StateProbe::Value{{"Liberator", Globals::liberatorLevel()},
                                 {"Locksmith", Globals::locksmithLevel()}};
    });
    Main::onReadyToStart.connect(lifetime(), [this] { ReadyToStart(); });
    // The game may already be running when the manager is created, and the signal connected above
    // would then not tell it so.
    if (Main::running) ReadyToStart();
    if (Timer::Instance)
        Timer::Instance->onTick.connect(lifetime(), [this](int) { onTick(); });
    else
        // The scene started without the loading scene's clock (the gallery opens it alone).
        every(
            1.0, [this] { onTick(); }, "ChestClock");
}

void ChestsManager::onDestroy()
{
    releaseInstance();
}

void ChestsManager::Init()
{
    // The slot id indexes a fixed array of twelve, so an id outside 0 to 11 is passed over.
    NetworkHelper::ChestGetSlots([] {
        for (const RewardChest& chest : Globals::chests)
            if (chest.StartUnlock && chest.Id >= 0 && chest.Id < static_cast<int>(eventTimers.size()))
                eventTimers[static_cast<std::size_t>(chest.Id)] = chest.TimeLeft;
    });
}

void ChestsManager::ReadyToStart()
{
    ready_ = true;
}

// Countdowns run even before the game is ready; only the automatic starts wait for it.
void ChestsManager::onTick()
{
    for (RewardChest& chest : Globals::chests)
        chest.Tick();
    if (ready_) CheckForChest();
}

// Unlike the count in ChestsToStart, a chest whose time has run out is left out here.
int ChestsManager::unlockingCount()
{
    return static_cast<int>(std::ranges::count_if(
        Globals::chests, [](const RewardChest& c) { return c.StartUnlock && c.TimeLeft > 0; }));
}

std::vector<int> ChestsManager::ChestsToStart(const std::vector<RewardChest>& chests, int locksmithLevel,
                                              int liberatorLevel, const std::set<int>& starting)
{
    std::vector<int> slots;
    auto started = std::ranges::count_if(chests, &RewardChest::StartUnlock);
    // Requests still unanswered take up places too. With a locksmith level of 3, one started chest
    // and one being started give 2, so a single further slot is picked.
    int n = static_cast<int>(started) + static_cast<int>(starting.size());
    for (const RewardChest& chest : chests) {
        if (n >= locksmithLevel) break;
        if (chest.Rarity.empty() || chest.StartUnlock || chest.opened || starting.contains(chest.Id))
            continue;
        // The comparison is strict: at liberator level 2 a chest of rarity level 1 starts by
        // itself and one of level 2 waits for the player.
        if (Globals::GetRarityLevel(chest.Rarity) < liberatorLevel) {
            slots.push_back(chest.Id);
            ++n;
        }
    }
    return slots;
}

void ChestsManager::CheckForChest()
{
    if (!openNext) return;
    // A slot whose unlock the shop has already asked for is skipped.
    for (int slot :
         ChestsToStart(Globals::chests, Globals::locksmithLevel(), Globals::liberatorLevel(), starting_))
        if (const RewardChest* chest = Globals::FindChest(slot); chest && !Shop::chestUnlockAsked(slot))
            UnlockChest(*chest);
}

void ChestsManager::UnlockChest(const RewardChest& chest)
{
    // The id is copied because the list the reference points into may change before the answer
    // comes.
    const int id = chest.Id;
    // Marked before the request leaves, so the next tick does not send it again. Either answer
    // clears the mark, and after a refusal a later pass may try once more.
    starting_.insert(id);
    QPointer<ChestsManager> self(this);
    NetworkHelper::ChestStartUnlock(
        id,
        [self, id](const RewardChest&) {
            if (!self) return;
            self->starting_.erase(id);
            // The chest keeps its own countdown and counts it down from now.
            if (RewardChest* listed = Globals::FindChest(id)) listed->StartUnlock = true;
            if (self->rewardChestsWindow) self->rewardChestsWindow->UpdateChests();
        },
        [self, id](const std::string& error) {
            if (self) self->starting_.erase(id);
            engine::Log::error("Can not UnlockChest. Error " + error);
        });
}

void ChestsManager::OpenChest(const RewardChest& chestToOpen)
{
    // Set again when the chest's window closes, when the service answers that time is left, or
    // when it refuses.
    openNext = false;
    const int id = chestToOpen.Id;
    QPointer<ChestsManager> self(this);
    NetworkHelper::OpenChest(
        id,
        [self, id](const std::shared_ptr<OfflineBonusesData::Chest>& contents) {
            if (!self || !self->openChestWindow) return;
            engine::Log::info("Open Chest");
            self->openChestWindow->Show(contents, [self] {
                if (self) self->openNext = true;
            });
            // The chest stays listed but marked, so ChestsToStart does not pick it again.
            if (RewardChest* listed = Globals::FindChest(id)) listed->opened = true;
            if (self->rewardChestsWindow) self->rewardChestsWindow->UpdateChests();
        },
        [self, id](int left) {
            RewardsChestsWindow::CountDownFrom(id, nullptr, left);
            if (self) self->openNext = true;
        },
        // A refused opening must not hold the automatic pass for good.
        [self](const std::string&) {
            if (self) self->openNext = true;
        });
}

#include "moc_ChestsManager.cpp"
