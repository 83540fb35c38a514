/*
 * Draws the player's chest slots from the shared chest list and carries a tap on one through the
 * chest popup to a service request. Init redraws every view from that list, so callbacks change
 * the list first and redraw or update the views after. A waiting chest can start its countdown or
 * be bought open, while a running one can only be bought open. Answers may arrive after the window
 * is gone: they still update the list, timers and reminders, and touch the window, popup or slot
 * view only through guarded pointers.
 */
#include "RewardsChestsWindow.h"

#include "EssentialBoosts.h"
#include "Essentials.h"

#include "AnalyticsManager.h"
#include "ChestPopup.h"
#include "ChestSlotItem.h"
#include "ChestsManager.h"
#include "DisplayCatalogues.h"
#include "Globals.h"
#include "LocalNotificationsService.h"
#include "Localizer.h"
#include "Log.h"
#include "NetworkHelper.h"
#include "OpenChestWindow.h"
#include "PopupScript.h"
#include "Shop.h"
#include "Vocabulary.h"

#include <fmt/format.h>

void RewardsChestsWindow::onEnable()
{
    // The slots are drawn at once from the chests already known, then again when the service
    // answers, so the window does not stand empty during the request.
    Init();
    QPointer<RewardsChestsWindow> self(this);
    NetworkHelper::ChestGetSlots([self] {
        if (!self) return;
        self->Init();
        doneUpdating.emit();
    });
}

// Works in passes over the places: owned slots are reset to empty, listed chests are laid over
// them, one further slot is offered for purchase if the limit allows, and the rest are locked.
// With 4 slots owned, places 0 to 3 are reset, place 4 is offered and those from 5 on are locked.
void RewardsChestsWindow::Init()
{
    const int owned = std::clamp(Globals::slots().Chests, 0, maximumChestsNumber);
    int made = 0;
    auto view = [&](int position) -> ChestSlotItem* {
        return position < allChests.size() ? allChests[position] : nullptr;
    };
    for (; made < owned; ++made)
        if (ChestSlotItem* v = view(made)) {
            const RewardChest* chest = Globals::FindChest(made);
            // An empty view gets its place plus one as its id, while a view with a chest gets the
            // chest's own id, which the popup later looks the chest up by.
            v->Init(this, chest ? chest->Id : made + 1, ChestState::ActiveState0);
        }
    for (const RewardChest& chest : Globals::chests) {
        ChestSlotItem* v = chest.Id < owned ? view(chest.Id) : nullptr;
        // An opened chest may still be listed for a moment; skipping it leaves its slot in the
        // empty state set above. A chest beyond the owned slots has no view to fill.
        if (!v || chest.opened) continue;
        if (!ChestWindowItems::shared().GetItemSettings(chest.Rarity)) continue;
        v->SetChest(QString::fromStdString(chest.Rarity));
        // The time left decides first: at 0 a chest is ready whether or not its unlocking was
        // started. Above 0, the started flag tells a running countdown from a waiting chest, which
        // shows its whole unlock time and its stage.
        if (chest.TimeLeft != 0 && chest.StartUnlock) {
            v->SetChestState(ChestState::ActiveState2);
            v->StartTimer(chest.TimeLeft);
        } else if (chest.TimeLeft != 0) {
            v->SetChestState(ChestState::ActiveState1);
            v->SetTimeToUnlock(chest.TimeLeft);
            v->SetStage(chest.Stage);
        } else {
            v->SetChestState(ChestState::ActiveState3);
        }
    }
    if (made < Globals::MaxSlotNumber(SlotType::Chests) && made < maximumChestsNumber) {
        if (ChestSlotItem* v = view(made)) v->Init(this, made + 1, ChestState::ReadyToUnlock);
        ++made;
    }
    for (; made < maximumChestsNumber; ++made)
        if (ChestSlotItem* v = view(made)) v->Init(this, made + 1, ChestState::Locked);
}

void RewardsChestsWindow::UpdateChests()
{
    // A hidden window needs no redraw, since onEnable draws everything anew when it is shown.
    if (isActiveAndEnabled()) Init();
}

QString RewardsChestsWindow::lockedTitle(int unlocking)
{
    const QString word = engine::Localizer::instance().tr(
        QStringLiteral("number.%1").arg(QString::fromUtf8(rules::Util::NumberToString(unlocking).data())));
    return engine::Localizer::instance()
        .counted(QStringLiteral("chests.locksmith.title"), unlocking)
        .replace(QStringLiteral("%1"), word);
}

void RewardsChestsWindow::showLocksmithNotice(int unlocking)
{
    if (popupScript)
        popupScript->ShowInfoPopup(lockedTitle(unlocking), QStringLiteral("chests.locksmith.text"));
}

// Opens the popup of a waiting chest with both choices, starting the countdown or buying it open.
// The callbacks keep the id, not the chest's address, because the list can change while the popup
// is up.
void RewardsChestsWindow::ChestStartUnlock(int id, ChestSlotItem* chestSlot)
{
    const RewardChest* chest = Globals::FindChest(id);
    if (!chest) return;
    QPointer<RewardsChestsWindow> self(this);
    QPointer<ChestSlotItem> slot(chestSlot);
    openChestPopup(
        *chest, false, chest->TimeLeft,
        [self, slot, id] {
            if (self) self->startUnlock(id, slot);
        },
        [self, id] {
            if (self) self->unlockAtOnce(id, true);
        });
}

namespace {

// Within the Liberator's free last seconds a chest unlocks for nothing.
bool liberatorFree(const RewardChest& chest)
{
    return rules::freeUnlock(chest.StartUnlock, chest.TimeLeft, Essentials::liberatorFreeSeconds());
}

// Both the popup's price and the one sent with the purchase come from here, each worked out at its
// own moment. A chest shown at 20 gems therefore costs 0 if it enters the free seconds before the
// tap.
int unlockPrice(const RewardChest& chest)
{
    return liberatorFree(chest) ? 0 : chest.UnlockCost.Gems;
}

} // namespace

void RewardsChestsWindow::openChestPopup(const RewardChest& chest, bool isBuy, int unlockTime,
                                         std::function<void()> onUnlock, std::function<void()> onBuy)
{
    if (!popupScript) return;
    popupScript->OpenChestPopup(QString::fromStdString(chest.Rarity), unlockPrice(chest), isBuy,
                                chest.DropRange, {}, {}, chest.Stage, unlockTime, std::move(onUnlock),
                                std::move(onBuy));
    // Noted after the popup opens, so that the number belongs to this showing and not to the one
    // before it. closeChestPopup compares both values when an answer arrives.
    popupChest_ = chest.Id;
    popupShowing_ = chestPopup ? chestPopup->showing() : 0;
}

// Picks which showing of the popup an answer may close. If the request left during showing 5 and
// the same chest's popup was reopened as 6, it passes 6; if 6 belongs to another chest, it passes
// 5.
void RewardsChestsWindow::closeChestPopup(const QPointer<RewardsChestsWindow>& self,
                                          const QPointer<ChestPopup>& popup, int tapped, int id)
{
    if (!popup) return;
    const bool sameChest = self && self->popupChest_ == id && self->popupShowing_ == popup->showing();
    popup->Close(sameChest ? popup->showing() : tapped);
}

void RewardsChestsWindow::startUnlock(int id, ChestSlotItem* chestSlot, bool remind)
{
    // One start request at a time: the flag is set just before the request and cleared by either
    // answer, so a second tap meanwhile does nothing.
    if (starting_) return;
    // A chest opened, or bought open and not yet answered, has no countdown left to start: the
    // popup's Start may still be under the player's finger.
    const RewardChest* chest = Globals::FindChest(id);
    if (!chest || chest->opened || Shop::chestUnlockAsked(id)) return;
    QPointer<RewardsChestsWindow> self(this);
    QPointer<ChestSlotItem> slot(chestSlot);
    const int unlocking = ChestsManager::unlockingCount();
    // With a locksmith level of 2, a start passes while one chest is unlocking and brings the
    // notice once two are. The service can still refuse for the same reason, and the error branch
    // below then shows the same notice.
    if (unlocking >= Globals::locksmithLevel()) {
        showLocksmithNotice(unlocking);
        return;
    }
    starting_ = true;
    QPointer<ChestPopup> popup(chestPopup);
    const int showing = chestPopup ? chestPopup->showing() : 0;
    NetworkHelper::ChestStartUnlock(
        id,
        [self, slot, id, remind, popup, showing](const RewardChest& answer) {
            if (self) self->starting_ = false;
            for (RewardChest& listed : Globals::chests)
                if (listed.Id == id) {
                    listed = answer;
                    // Tick counts down only started chests, so the flag is set whatever the answer
                    // carried; without it the listed time would stand still.
                    listed.StartUnlock = true;
                }
            if (remind) {
                if (id >= 0 && id < static_cast<int>(ChestsManager::eventTimers.size()))
                    ChestsManager::eventTimers[static_cast<std::size_t>(id)] = answer.TimeLeft;
                // The reminder's id is the slot's negated, so slot 3 uses -3. Cancelling relies on
                // the same form.
                LocalNotificationsService::ScheduleNotification(
                    LocalNotificationsService::NotificationType::CHEST, -id, answer.TimeLeft);
            }
            closeChestPopup(self, popup, showing, id);
            if (slot) {
                slot->SetChestState(ChestState::ActiveState2);
                if (const RewardChest* listed = Globals::FindChest(id)) slot->StartTimer(listed->TimeLeft);
            }
        },
        [self](const std::string& error) {
            if (!self) return;
            self->starting_ = false;
            if (error.find("ChestNotEnoughLocksmiths") != std::string::npos)
                self->showLocksmithNotice(ChestsManager::unlockingCount());
        });
}

// --- the chest lesson ----------------------------------------------------------------------

// The view at a slot's place; an empty view's id is not its place.
QQuickItem* RewardsChestsWindow::slotItem(int id) const
{
    ChestSlotItem* slot = id >= 0 && id < allChests.size() ? allChests[id] : nullptr;
    return slot ? slot->node() : nullptr;
}

// Shows the popup for the chest in slot 0 with no callbacks of its own; the unlocking itself is
// done by TutorialOpenChest. The price is cleared on a copy, so the listed chest keeps its own.
void RewardsChestsWindow::TutorialOpenChestPopup()
{
    const RewardChest* chest = Globals::FindChest(0);
    if (!chest) return;
    // The lesson's chest is opened for nothing: its popup shows no price.
    RewardChest free = *chest;
    free.UnlockCost.Gems = 0;
    openChestPopup(free, true, free.TimeLeft, {}, {});
}

void RewardsChestsWindow::TutorialCloseChestPopup()
{
    if (popupScript) popupScript->CloseAll();
}

void RewardsChestsWindow::TutorialOpenChest(std::function<void(bool)> done)
{
    // The lesson's chest is the service's gift: no gems are compared or paid, and no purchase is
    // reported.
    QPointer<RewardsChestsWindow> self(this);
    NetworkHelper::ChestUnlock(
        0,
        [self, done](const std::shared_ptr<OfflineBonusesData::Chest>& contents) {
            // The chest is opened while still listed, then removed, and only then are the slots
            // redrawn, which leaves its place empty. On failure the list stays as it was and
            // `done` gets false.
            if (self) self->OpenChest(0, contents);
            std::erase_if(Globals::chests, [](const RewardChest& c) { return c.Id == 0; });
            if (self) self->UpdateChests();
            if (done) done(true);
        },
        [done](const std::string&) {
            if (done) done(false);
        });
}

void RewardsChestsWindow::TutorialUnlockChest()
{
    // Kept for TutorialUnlockChest2, which starts this same slot's countdown and so has to come
    // after this call.
    tutorialSlot_ = allChests.size() > 1 ? allChests[1] : nullptr;
    ChestStartUnlock(1, tutorialSlot_);
}

void RewardsChestsWindow::TutorialUnlockChest2()
{
    // The lesson waits for this chest itself: no badge countdown and no reminder.
    startUnlock(1, tutorialSlot_, false);
}

// Offers only the purchase, with no start callback, and takes the time from the slot view's own
// countdown.
void RewardsChestsWindow::OpenPopup(ChestSlotItem* chestSlot)
{
    const RewardChest* chest = chestSlot ? Globals::FindChest(chestSlot->id) : nullptr;
    if (!chest || !chestPopup) return;
    const int id = chestSlot->id;
    QPointer<RewardsChestsWindow> self(this);
    openChestPopup(*chest, true, chestSlot->timeToUnlock, {}, [self, id] {
        if (self) self->unlockAtOnce(id, false);
    });
}

// Price, rarity and the free flag are taken before the request, because the listed chest may be
// replaced or removed by the time the answer comes. `reportSpeedUp` is true for a chest bought
// while waiting and false for one bought during its countdown.
void RewardsChestsWindow::unlockAtOnce(int id, bool reportSpeedUp)
{
    const RewardChest* chest = Globals::FindChest(id);
    if (!chest) return;
    const bool free = liberatorFree(*chest);
    const int price = unlockPrice(*chest);
    const std::string rarity = chest->Rarity;
    QPointer<RewardsChestsWindow> self(this);
    QPointer<ChestPopup> popup(chestPopup);
    const int showing = chestPopup ? chestPopup->showing() : 0;
    Shop::ChestUnlock(
        id, price,
        [self, id, price, rarity, reportSpeedUp](const auto& contents) {
            if (id >= 0 && id < static_cast<int>(ChestsManager::eventTimers.size()))
                ChestsManager::eventTimers[static_cast<std::size_t>(id)] = -1;
            // Only a chest whose countdown was running can have a reminder from startUnlock to
            // take back.
            if (!reportSpeedUp) LocalNotificationsService::CancelNotification(-id);
            if (self) self->OpenChest(id, contents);
            std::erase_if(Globals::chests, [id](const RewardChest& c) { return c.Id == id; });
            if (self) self->UpdateChests();
            if (reportSpeedUp) {
                // A waiting chest bought open is a speed-up of its own, reported before the purchase.
                auto& purchase = AnalyticsManager::NewPurchase();
                purchase.item_id = "speedup.chest." + rarity;
                purchase.item_category = "speedup.chest";
                purchase.virtual_currency = "Gems";
                purchase.virtual_amount = price;
                AnalyticsManager::SendPurchaseEvent();
            }
        },
        {}, free,
        // Not within the free last seconds by the service's clock, which stood still while the
        // device's went back: the slot counts down again from its time, at its price. A FREE! still
        // shown for it would take that price at its next tap.
        [self, popup, showing, id](int left) {
            closeChestPopup(self, popup, showing, id);
            CountDownFrom(id, self && id >= 0 && id < self->allChests.size() ? self->allChests[id] : nullptr,
                          left);
        });
}

void RewardsChestsWindow::OpenChest(int id, const std::shared_ptr<OfflineBonusesData::Chest>& chest)
{
    if (popupScript) popupScript->OpenChest(chest, false);
    Globals::Events::OnChestOpen.emit(0);
    // Until the caller removes the chest from the list, this mark makes Init draw its slot empty
    // and startUnlock refuse it.
    if (RewardChest* listed = Globals::FindChest(id)) listed->opened = true;
}

// Puts the same time into the list, the timer table, the reminder and the view, so that they
// agree. The view comes last and may be null, as when the window closed before the answer.
void RewardsChestsWindow::CountDownFrom(int id, ChestSlotItem* chestSlot, int left)
{
    if (RewardChest* listed = Globals::FindChest(id)) {
        listed->TimeLeft = left;
        listed->StartUnlock = true;
    }
    if (id >= 0 && id < static_cast<int>(ChestsManager::eventTimers.size()))
        ChestsManager::eventTimers[static_cast<std::size_t>(id)] = left;
    // The old reminder was set for the earlier end time, so it is withdrawn before one with the
    // same id is scheduled.
    LocalNotificationsService::CancelNotification(-id);
    LocalNotificationsService::ScheduleNotification(LocalNotificationsService::NotificationType::CHEST, -id,
                                                    left);
    if (!chestSlot) return;
    chestSlot->SetChestState(ChestState::ActiveState2);
    chestSlot->StartTimer(left);
}

void RewardsChestsWindow::UnlockChestSlot(ChestSlotItem* itemToUnlock)
{
    if (!itemToUnlock || !popupScript) return;
    QPointer<RewardsChestsWindow> self(this);
    popupScript->showPurchaseSlotPopup(
        Globals::slots().Chests + 1, SlotType::Chests, "",
        [self] {
            // The count is read again when the purchase succeeds, not carried over from when the
            // popup opened. With 4 slots owned the popup asks for slot 5, and the redraw then
            // shows it empty and offers the next one, if the limit allows.
            Slots slots = Globals::slots();
            ++slots.Chests;
            Globals::setSlots(slots);
            if (self) self->Init();
        },
        nullptr);
}

#include "moc_RewardsChestsWindow.cpp"
