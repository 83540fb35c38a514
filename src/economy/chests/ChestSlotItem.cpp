#include "ChestSlotItem.h"

#include "Durations.h"
#include "Globals.h"
#include "LocalNotificationsService.h"
#include "NetworkHelper.h"
#include "PurchaseSlotPopup.h"
#include "RewardsChestsWindow.h"
#include "Shop.h"

#include <QtCore/QPointer>

namespace {

// Slots past the four free ones say what buying them adds.
constexpr int freeSlots = 4;

} // namespace

void ChestSlotItem::onCreate()
{
    connect(chestButton, &engine::Pressable::clicked, this, &ChestSlotItem::OpenChest);
}

void ChestSlotItem::Init(RewardsChestsWindow* chestWindow, int number, ChestState state)
{
    chestsWindow = chestWindow;
    id = number;
    stop("Countdown");
    rarity_.clear();
    timeText_.clear();
    stage_ = 0;
    unlockDescription_.clear();
    // A slot still to buy says what it brings, in the words the shop's slot offer uses.
    if (number > freeSlots)
        unlockDescription_ =
            PurchaseSlotPopup::textsOf(SlotType::Chests, number,
                                       Globals::GetSlotPopupValues(number, SlotType::Chests, ""))
                .bonus;
    SetChestState(state);
}

void ChestSlotItem::SetChestState(ChestState state)
{
    chestState = state;
    weighPrice();
    Q_EMIT changed();
}

bool ChestSlotItem::weighPrice()
{
    const bool forSale =
        chestState == ChestState::ReadyToUnlock && Shop::slotPriceKnown(id, SlotType::Chests);
    const int price = forSale ? Shop::GetSlotPrice(id, SlotType::Chests) : 0;
    const bool affordable = Shop::gemsAtHand() >= price;
    if (price == price_ && affordable == affordable_) return false;
    price_ = price;
    affordable_ = affordable;
    return true;
}

void ChestSlotItem::onUpdate()
{
    // Gems spent, won, or let go by a purchase answered or refused, move the price's red; the
    // shop's prices may come after the slot was drawn.
    if (chestState == ChestState::ReadyToUnlock && weighPrice()) Q_EMIT changed();
}

void ChestSlotItem::SetChest(const QString& rarity)
{
    rarity_ = rarity.toLower();
    Q_EMIT changed();
}

void ChestSlotItem::SetStage(int stage)
{
    stage_ = stage;
    Q_EMIT changed();
}

void ChestSlotItem::SetTimeToUnlock(int seconds)
{
    timeToUnlock = seconds;
    timeText_ = QString::fromStdString(rules::Util::valToTimeWholeNumbers(seconds));
    Q_EMIT changed();
}

void ChestSlotItem::StartTimer(int seconds)
{
    timeToUnlock = seconds;
    stop("Countdown");
    start(Countdown(), "Countdown");
}

void ChestSlotItem::showTime()
{
    if (chestState != ChestState::ActiveState1 && chestState != ChestState::ActiveState2) return;
    timeText_ = QString::fromStdString(rules::Util::valToTimeWholeNumbers(timeToUnlock));
    Q_EMIT changed();
}

engine::Routine ChestSlotItem::Countdown()
{
    for (;;) {
        showTime();
        co_await engine::Seconds{1};
        --timeToUnlock;
        if (timeToUnlock < 0) {
            // The countdown ends at ready; a slot opened meanwhile stays as it is.
            timeToUnlock = 0;
            if (chestState == ChestState::ActiveState2 || chestState == ChestState::ActiveState1)
                SetChestState(ChestState::ActiveState3);
            co_return;
        }
    }
}

void ChestSlotItem::OpenChest()
{
    if (!chestsWindow) return;
    switch (chestState) {
    case ChestState::ActiveState1:
        chestsWindow->ChestStartUnlock(id, this);
        break;
    case ChestState::ActiveState2:
        chestsWindow->OpenPopup(this);
        break;
    case ChestState::ActiveState3: {
        // The window keeps the openings asked: a slot drawn again still waits for the answer.
        if (!chestsWindow->askOpening(id)) return;
        QPointer<ChestSlotItem> self(this);
        QPointer<RewardsChestsWindow> window(chestsWindow);
        const int slot = id;
        NetworkHelper::OpenChest(
            slot,
            [self, window, slot](const std::shared_ptr<OfflineBonusesData::Chest>& contents) {
                if (window) window->openingAnswered(slot);
                if (window) window->OpenChest(slot, contents);
                if (self) self->SetChestState(ChestState::ActiveState0);
                std::erase_if(Globals::chests, [slot](const RewardChest& c) { return c.Id == slot; });
                LocalNotificationsService::CancelNotification(-slot);
                if (window) window->UpdateChests();
            },
            // Not ready by the service's clock, which stands still after the device's went back.
            [self, window, slot](int left) {
                if (window) window->openingAnswered(slot);
                RewardsChestsWindow::CountDownFrom(slot, self, left);
            },
            // A refused opening leaves the chest ready for another tap.
            [window, slot](const std::string&) {
                if (window) window->openingAnswered(slot);
            });
        break;
    }
    case ChestState::ReadyToUnlock:
        chestsWindow->UnlockChestSlot(this);
        break;
    case ChestState::ActiveState0:
    case ChestState::Locked:
        break;
    }
}

#include "moc_ChestSlotItem.cpp"
