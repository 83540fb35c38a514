// The journey slots of the journeys panel: their buttons, a slot bought, and the slot view where a
// journey away is sped up and a finished one collected, or a short one's rewards are shown.

#include "JourneysPanelScript.h"

#include "JourneyViews.h"

#include "AnalyticsManager.h"
#include "Globals.h"
#include "Localizer.h"
#include "NetworkClient.h"
#include "NetworkHelper.h"
#include "Node.h"
#include "OpenChestWindow.h"
#include "PopupScript.h"
#include "Shop.h"
#include "SoundManager.h"

#include "Durations.h"

#include <QtCore/QVariantList>

#include <fmt/format.h>

namespace {

// A speed-up is a purchase, free ones included, and finishes a journey.
void reportSpeedUp(int journeyId, int price)
{
    auto& session = Globals::userProperties().sessionUserProperties;
    session.player_total_completed_journeys += 1;
    session.player_current_completed_journeys += 1;
    auto& purchase = Globals::userProperties().purchaseProperties;
    purchase = {};
    purchase.item_id = fmt::format("speedup.journeys.{}", journeyId);
    purchase.item_category = "speedup.journeys";
    purchase.virtual_currency = "Gems";
    purchase.virtual_amount = price;
    AnalyticsManager::SendPurchaseEvent();
}

} // namespace

int JourneysPanelScript::saleSlotPrice()
{
    // The next slot's price, as its tap asks it; none until the shop's prices have come.
    const int next = Globals::slots().Journeys + 1;
    return Shop::slotPriceKnown(next, SlotType::Journeys) ? Shop::GetSlotPrice(next, SlotType::Journeys) : 0;
}

void JourneysPanelScript::showSlots()
{
    slotsLaidGems_ = Shop::gemsAtHand();
    // The first slot opens free.
    const int price = slotsLaidPrice_ = saleSlotPrice();
    for (int i = 0; i < slotButtons.size() && i < rules::journeySlotCount; ++i) {
        const JourneySlot& slot = JourneyBook::slots[static_cast<std::size_t>(i)];
        QQuickItem* button = slotButtons[i];
        static constexpr const char* looks[] = {"locked", "unlock", "available", "progress", "ready"};
        button->setProperty("look", QString::fromLatin1(looks[static_cast<int>(slot.state)]));
        button->setProperty("timer", slot.j && slot.state == JourneySlotStates::InProgress
                                         ? QString::fromStdString(rules::Util::valToTime(slot.j->timeLeft))
                                         : QString());
        button->setProperty("free", slot.j && slot.j->timeLeft <= rules::freeSpeedUpSeconds);
        const bool forSale = slot.state == JourneySlotStates::Unlockable && i > 0;
        button->setProperty("price", forSale ? price : 0);
        button->setProperty("affordable", !forSale || slotsLaidGems_ >= price);
    }
}

void JourneysPanelScript::onSlotClick(int i)
{
    JourneySlot& slot = JourneyBook::slots[static_cast<std::size_t>(i)];
    switch (slot.state) {
    case JourneySlotStates::Unlockable:
        if (i == 0) {
            JourneyBook::slotBought();
        } else if (PopupScript* popups = PopupScript::instance()) {
            popups->showPurchaseSlotPopup(
                Globals::slots().Journeys + 1, SlotType::Journeys, "",
                [] {
                    Slots slots = Globals::slots();
                    ++slots.Journeys;
                    Globals::setSlots(slots);
                    JourneyBook::slotBought();
                },
                nullptr);
        }
        break;
    case JourneySlotStates::InProgress:
    case JourneySlotStates::Ready:
        SoundManager::PlaySound(SoundType::Button);
        openSlotView(i);
        break;
    default:
        break;
    }
}

void JourneysPanelScript::openSlotView(int slotId)
{
    settleShortView();
    selectedSlotId = slotId;
    slotView->setProperty("closer", false);
    engine::Node::setActive(slotView, true);
    showSlotView();
}

void JourneysPanelScript::openShortView(Journey j, OfflineBonusesData::JourneySlotRewards rewards,
                                        std::uint64_t asked)
{
    settleShortView();
    selectedSlotId = -1;
    shortJourney = std::move(j);
    tmpRewards = std::move(rewards);
    // Killed while the view stands, the game would lose the chest's gold that its reports left out.
    if (tmpRewards->Chest) OpenChestWindow::HoldPaidGold(*tmpRewards->Chest, asked);
    slotView->setProperty("closer", false);
    engine::Node::setActive(slotView, true);
    showSlotView();
}

void JourneysPanelScript::showSlotView()
{
    const Journey* j = nullptr;
    const OfflineBonusesData::JourneySlotRewards* rewards = nullptr;
    bool finished = true;
    if (shortJourney) {
        j = &*shortJourney;
        rewards = tmpRewards ? &*tmpRewards : nullptr;
    } else if (selectedSlotId >= 0) {
        const JourneySlot& slot = JourneyBook::slots[static_cast<std::size_t>(selectedSlotId)];
        if (!slot.j) return closeSlotView();
        j = &*slot.j;
        rewards = slot.rewards ? &*slot.rewards : nullptr;
        finished = slot.state == JourneySlotStates::Ready;
    }
    if (!j) return;
    int price = finished ? 0 : rules::journeySpeedUpGems(j->timeLeft);
    slotView->setProperty("description", QString::fromStdString(j->description));
    slotView->setProperty("time", finished ? QStringLiteral("journeys.completed")
                                           : QString::fromStdString(rules::Util::valToTime(j->timeLeft)));
    slotView->setProperty("finished", finished);
    slotView->setProperty("price", price > 0 ? QString::number(price) : QString());
    // Weighed as its tap weighs it; its own speed-up on its way holds the price it was paid with.
    viewLaidGems_ = Shop::gemsAtHand();
    slotView->setProperty("affordable", claimUnderWay || viewLaidGems_ >= price);
    slotView->setProperty("rewards", rewards ? JourneyViews::paidRewards(*rewards) : QVariantList{});
    QVariantList seats;
    for (int hero : j->seated())
        seats.append(JourneyViews::portraitOf(hero));
    slotView->setProperty("seats", seats);
    slotView->setProperty("waiting", claimUnderWay);
}

void JourneysPanelScript::onSlotViewAction()
{
    if (claimUnderWay) return;
    if (shortJourney) return closeSlotView();
    if (selectedSlotId < 0) return;
    JourneySlot& slot = JourneyBook::slots[static_cast<std::size_t>(selectedSlotId)];
    if (!slot.j) return;
    if (slot.state == JourneySlotStates::Ready) return collect(slot);
    int price = rules::journeySpeedUpGems(slot.j->timeLeft);
    if (Shop::gemsAtHand() < price) return toast("journeys.no_gems");
    claimUnderWay = true;
    showSlotView();
    int slotId = slot.slotId;
    int journeyId = slot.j->id;
    QPointer<JourneysPanelScript> self(this);
    // The price shown is held until the answer, which names what the service took.
    const HeldBalances::Held gems = Shop::holdGems(price);
    NetworkHelper::SpeedupJourney(
        slotId, journeyId, price,
        [self, slotId, journeyId, price, gems](std::optional<int> charged) {
            Shop::releaseGems(gems);
            const bool held =
                JourneyBook::slotOf(journeyId) == &JourneyBook::slots[static_cast<std::size_t>(slotId)];
            JourneyBook::speedUpAnswered(slotId, journeyId, charged);
            // The report names the price the player was shown.
            if (held) reportSpeedUp(journeyId, price);
            if (self) {
                self->claimUnderWay = false;
                self->showSlotView();
            }
        },
        // Nothing was taken: the view shows the service's time left and what it costs.
        [self, slotId, journeyId, gems](int timeLeft) {
            Shop::releaseGems(gems);
            JourneyBook::timeLeftAnswered(slotId, journeyId, timeLeft);
            if (!self) return;
            self->claimUnderWay = false;
            self->showSlotView();
        },
        [self, gems](const std::string&) {
            Shop::releaseGems(gems);
            if (PopupScript* popups = PopupScript::instance())
                popups->showInfoLarge(
                    QString(), engine::Localizer::instance().tr(QStringLiteral("popup.could_not_perform")));
            if (!self) return;
            self->claimUnderWay = false;
            self->showSlotView();
        });
}

void JourneysPanelScript::collect(JourneySlot& slot)
{
    claimUnderWay = true;
    showSlotView();
    int slotId = slot.slotId;
    int journeyId = slot.j->id;
    QPointer<JourneysPanelScript> self(this);
    // The slot is emptied and the heroes freed only once the service has paid.
    NetworkHelper::ClaimJourneyReward(
        journeyId,
        [self, slotId, journeyId](OfflineBonusesData::JourneySlotRewards rewards) {
            // The claim's own id: reports above it were filled after the service paid the chest.
            const std::uint64_t paidBy = NetworkClient::instance().answeringId();
            JourneySlot& claimed = JourneyBook::slots[static_cast<std::size_t>(slotId)];
            const bool held = claimed.j && claimed.j->id == journeyId;
            if (held) {
                Journey done = *claimed.j;
                JourneyBook::creditAllButChest(rewards);
                JourneyBook::release(claimed);
                JourneyBook::complete(done);
            }
            if (self) {
                self->claimUnderWay = false;
                SoundManager::PlaySound(SoundType::Button);
                self->closeSlotView();
                self->createJourneysList();
            }
            if (held) JourneyBook::openChest(rewards, chestDelay, paidBy);
        },
        // Not back by the service's clock: the view counts down from its time left again.
        [self, slotId, journeyId](int timeLeft) {
            JourneyBook::timeLeftAnswered(slotId, journeyId, timeLeft);
            if (!self) return;
            self->claimUnderWay = false;
            self->showSlotView();
        },
        [self](const std::string& error) {
            NetworkHelper::NotifyError("ClaimJourneyReward", error.empty() ? "Error is empty" : error);
            if (!self) return;
            self->claimUnderWay = false;
            self->showSlotView();
        });
}

bool JourneysPanelScript::CloseStateView()
{
    const bool open = slotViewShown();
    // A short journey's rewards are the player's even when every popup closes at once.
    settleShortView();
    selectedSlotId = -1;
    engine::Node::setActive(slotView, false);
    return open;
}

void JourneysPanelScript::settleShortView()
{
    if (shortJourney && tmpRewards) {
        if (tmpRewards->Chest) {
            OpenChestWindow::Apply(*tmpRewards->Chest);
            OpenChestWindow::ReleasePaidGold(*tmpRewards->Chest);
        }
        JourneyBook::addAllButChest(*tmpRewards);
    }
    shortJourney.reset();
    tmpRewards.reset();
}

void JourneysPanelScript::closeSlotView(double delay)
{
    if (claimUnderWay) return;
    // Closing a short journey's view collects it: what it listed flies to the counters, which take
    // it, and its chest is opened. The view is let go first, as the chest window closes every popup
    // and this view with them. Flown while the view stood, the loot would rest over its words.
    std::optional<OfflineBonusesData::JourneySlotRewards> rewards;
    if (shortJourney) rewards = std::move(tmpRewards);
    selectedSlotId = -1;
    shortJourney.reset();
    tmpRewards.reset();
    // From here the chest is the chest window's, its gold held till the window counts it.
    engine::Node::setActive(slotView, false);
    if (!rewards) return;
    JourneyBook::creditAllButChest(*rewards);
    JourneyBook::openChest(*rewards, delay);
}
