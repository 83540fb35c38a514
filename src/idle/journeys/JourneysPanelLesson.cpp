// The journeys lesson on the journeys panel: the first journey on offer made ready with its seats
// empty, its launch, and the collect of the lesson's journey, which shows what it paid.

#include "JourneysPanelScript.h"

#include "Globals.h"
#include "NetworkClient.h"
#include "NetworkHelper.h"
#include "SoundManager.h"

#include "Durations.h"

#include <algorithm>

QQuickItem* JourneysPanelScript::TutorialResetFirstJourney()
{
    if (availableJourneys.empty() || waitStartCallback) return nullptr;
    if (selectedJourneyItem != 0) onDetailsClick(0);
    availableJourneys.front().reset();
    updateJourneyView();
    return TutorialFirstJourneyAction();
}

QQuickItem* JourneysPanelScript::TutorialFirstJourneyAction() const
{
    QQuickItem* entry = entries.empty() ? nullptr : entries.front().data();
    return entry ? entry->findChild<QQuickItem*>(QStringLiteral("JourneyAction")) : nullptr;
}

void JourneysPanelScript::TutorialLaunch(std::function<void(bool)> done)
{
    if (waitStartCallback || selectedJourneyItem >= static_cast<int>(availableJourneys.size()) ||
        availableJourneys[static_cast<std::size_t>(selectedJourneyItem)].state != JourneyState::Launchable) {
        if (done) done(false);
        return;
    }
    launch(availableJourneys[static_cast<std::size_t>(selectedJourneyItem)], std::move(done));
}

void JourneysPanelScript::TutorialCollect(std::function<void(bool)> done)
{
    auto away = std::ranges::find_if(JourneyBook::slots, [](const JourneySlot& s) {
        return s.j && (s.state == JourneySlotStates::InProgress || s.state == JourneySlotStates::Ready);
    });
    if (away == JourneyBook::slots.end() || claimUnderWay) {
        if (done) done(false);
        return;
    }
    const int slotId = away->slotId;
    if (away->state == JourneySlotStates::Ready) return claimAndShow(slotId, std::move(done));
    const int journeyId = away->j->id;
    const int price = rules::journeySpeedUpGems(away->j->timeLeft);
    // The lesson's journey is short enough to come home for free; a dearer one is left to run.
    if (price > Globals::gem()) {
        if (done) done(true);
        return;
    }
    claimUnderWay = true;
    QPointer<JourneysPanelScript> self(this);
    NetworkHelper::SpeedupJourney(
        slotId, journeyId, price,
        [self, slotId, journeyId, done](std::optional<int> charged) {
            JourneyBook::speedUpAnswered(slotId, journeyId, charged);
            if (!self) {
                if (done) done(false);
                return;
            }
            self->claimUnderWay = false;
            self->claimAndShow(slotId, done);
        },
        [self, slotId, journeyId, done](int timeLeft) {
            JourneyBook::timeLeftAnswered(slotId, journeyId, timeLeft);
            if (self) self->claimUnderWay = false;
            if (done) done(false);
        },
        [self, done](const std::string&) {
            if (self) self->claimUnderWay = false;
            if (done) done(false);
        });
}

// The claim of the lesson's journey, then the view of what it paid, as a short journey shows it.
void JourneysPanelScript::claimAndShow(int slotId, std::function<void(bool)> done)
{
    JourneySlot& slot = JourneyBook::slots[static_cast<std::size_t>(slotId)];
    if (!slot.j) {
        if (done) done(false);
        return;
    }
    claimUnderWay = true;
    const int journeyId = slot.j->id;
    QPointer<JourneysPanelScript> self(this);
    NetworkHelper::ClaimJourneyReward(
        journeyId,
        [self, slotId, journeyId, done](OfflineBonusesData::JourneySlotRewards rewards) {
            // The claim's own id: reports above it were filled after the service paid.
            const std::uint64_t asked = NetworkClient::instance().answeringId();
            JourneySlot& claimed = JourneyBook::slots[static_cast<std::size_t>(slotId)];
            std::optional<Journey> finished;
            if (claimed.j && claimed.j->id == journeyId) {
                finished = *claimed.j;
                // Its view lists what it paid, which reaches the counters as it flies there when
                // the view closes.
                if (!self) JourneyBook::creditAllButChest(rewards);
                JourneyBook::release(claimed);
                JourneyBook::complete(*finished);
                // The lesson waits for the chest to be looked at.
                JourneyBook::openChest(rewards, 0, asked);
                rewards.Chest.reset();
            }
            if (self) {
                self->claimUnderWay = false;
                SoundManager::PlaySound(SoundType::Button);
                self->createJourneysList();
                if (finished) self->openShortView(*finished, rewards, asked);
            }
            if (done) done(true);
        },
        [self, slotId, journeyId, done](int timeLeft) {
            JourneyBook::timeLeftAnswered(slotId, journeyId, timeLeft);
            if (self) self->claimUnderWay = false;
            if (done) done(false);
        },
        [self, done](const std::string&) {
            if (self) self->claimUnderWay = false;
            if (done) done(false);
        });
}
