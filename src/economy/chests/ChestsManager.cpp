#include "ChestsManager.h"

#include "Globals.h"
#include "Log.h"
#include "Main.h"
#include "NetworkHelper.h"
#include "OpenChestWindow.h"
#include "RewardsChestsWindow.h"
#include "StateProbe.h"
#include "Timer.h"

#include <fmt/format.h>

#include <algorithm>

void ChestsManager::onCreate()
{
    instance_ = this;
    // The chests still in their slots, by slot, as the service lists them.
    StateProbe::add(lifetime(), "chests", [] {
        std::vector<const RewardChest*> listed;
        for (const RewardChest& chest : Globals::chests)
            if (!chest.opened) listed.push_back(&chest);
        std::ranges::sort(listed, {}, &RewardChest::Id);
        StateProbe::Value out = StateProbe::Value::array();
        for (const RewardChest* chest : listed)
            out.push_back({{"Id", chest->Id}, {"Rarity", chest->Rarity}});
        return out;
    });
    Main::onReadyToStart.connect(lifetime(), [this] { ReadyToStart(); });
    if (Main::running) ReadyToStart();
    if (Timer::Instance)
        Timer::Instance->onTick.connect(lifetime(), [this](int) { onTick(); });
    else
        // The scene started without the loading scene's clock (the gallery opens it alone).
        every(1.0, [this] { onTick(); }, "ChestClock");
}

void ChestsManager::onDestroy()
{
    if (instance_ == this) instance_ = nullptr;
}

void ChestsManager::Init()
{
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

void ChestsManager::onTick()
{
    for (RewardChest& chest : Globals::chests)
        chest.Tick();
    if (ready_) CheckForChest();
}

int ChestsManager::startedCount()
{
    return static_cast<int>(std::ranges::count_if(Globals::chests, &RewardChest::StartUnlock));
}

int ChestsManager::unlockingCount()
{
    return static_cast<int>(
        std::ranges::count_if(Globals::chests, [](const RewardChest& c) { return c.StartUnlock && c.TimeLeft > 0; }));
}

void ChestsManager::CheckForChest()
{
    if (!openNext) return;
    // A chest that has finished but is not opened yet still holds the locksmith here.
    int n = startedCount() + static_cast<int>(starting_.size());
    const int hands = Globals::locksmithLevel();
    for (const RewardChest& chest : Globals::chests) {
        if (n >= hands) break;
        if (chest.Rarity.empty() || chest.StartUnlock || chest.opened || starting_.contains(chest.Id)) continue;
        if (Globals::GetRarityLevel(chest.Rarity) < Globals::liberatorLevel()) {
            UnlockChest(chest);
            ++n;
        }
    }
}

void ChestsManager::UnlockChest(const RewardChest& chest)
{
    const int id = chest.Id;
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
            if (RewardChest* listed = Globals::FindChest(id)) listed->opened = true;
            if (self->rewardChestsWindow) self->rewardChestsWindow->UpdateChests();
        },
        // A refused opening must not hold the automatic pass for good.
        [self](const std::string&) {
            if (self) self->openNext = true;
        });
}

#include "moc_ChestsManager.cpp"
