/*
 * Turns the tutorial stage and the account's paid flags into one state for each reward step, and
 * pays reached steps through the server. Enabling the popup builds the states; SetState then
 * carries each change to the array, the step's item and the closable property. A press goes to
 * OnItemClick, which sends one request at a time, and a good answer updates the flags and the gem
 * counter before paid changes the popup. Selected_Finished, reached but unpaid, is the state that
 * holds the popup open.
 */
#include "TutorialPopup.h"

#include "DropResourceManager.h"
#include "Globals.h"
#include "Log.h"
#include "Loop.h"
#include "NetworkHelper.h"
#include "Random.h"
#include "SoundManager.h"
#include "TutorialManager.h"
#include "TutorialNotification.h"
#include "TutorialRewards.h"

#include <QtCore/QPointer>

namespace {

constexpr int eclipseRewardStage = 109;
// A game left at this stage is sent to the perks lesson, stage 110, by startRepair.
constexpr int eclipseHeroSwapStage = -110;
constexpr int fewestGemSprites = 7;
constexpr int mostGemSprites = 10;

} // namespace

QQuickItem* TutorialPopup::stepItem(int id) const
{
    return qvariant_cast<QQuickItem*>(steps.value(id));
}

// Null for an id outside the list or an object that is no Pressable; onCreate then leaves that
// step unconnected.
engine::Pressable* TutorialPopup::stepButton(int id) const
{
    return qobject_cast<engine::Pressable*>(qvariant_cast<QObject*>(stepButtons.value(id)));
}

void TutorialPopup::onCreate()
{
    for (int i = 0; i < static_cast<int>(stepButtons.size()); ++i)
        if (engine::Pressable* button = stepButton(i))
            connect(button, &engine::Pressable::clicked, this, [this, i] { OnItemClick(i); });
    connect(closeButton, &engine::Pressable::clicked, this, [this] { Close(); });
    Globals::onUpdateStage.connect(lifetime(), [this](int) { updateProgress(); });
}

void TutorialPopup::onEnable()
{
    if (playSound && SoundManager::Instance) SoundManager::PlaySound(SoundType::Popup);
    updateProgress();
    showSteps();
}

// At stage 60 with steps 0 to 2 paid, step 3 (reached from 55) becomes Selected_Finished and 4 to
// 8 stay uncollected; the second loop stops at 3. With step 3 paid too, that loop passes the four
// collected steps and makes 4 the preview.
void TutorialPopup::showSteps()
{
    const int stage = TutorialManager::tutorialStage();
    raycatcher->setVisible(false);
    for (int step = 0; step < tutorial::rewardSteps; ++step) {
        if (!tutorial::rewardReached(step, stage)) {
            SetState(step, StepStates::Unselected_Uncollected);
        } else if (TutorialManager::collected(step)) {
            SetState(step, StepStates::Unselected_Collected);
        } else {
            SetState(step, StepStates::Selected_Finished);
            raycatcher->setVisible(true);
        }
    }
    // The first unpaid step leads; with none, the next step to reach shows as a preview.
    for (int step = 0; step < tutorial::rewardSteps; ++step) {
        if (stepState(step) == StepStates::Selected_Finished) break;
        if (stepState(step) == StepStates::Unselected_Uncollected) {
            SetState(step, StepStates::Selected_Unfinished);
            break;
        }
    }
}

void TutorialPopup::updateProgress()
{
    const auto progress =
        tutorial::rewardProgress(TutorialManager::tutorialStage(), Globals::stage(), Globals::wave);
    progresBar->setProperty("value", progress.slider);
    if (progress.fill >= 0) fill->setProperty("value", progress.fill);
}

// The id must lie from 0 to 8, as the array is indexed unchecked.
void TutorialPopup::SetState(int id, StepStates state)
{
    // Stored before statesChanged goes out, since a binding on closable reads this array again at
    // the signal.
    stepStates_[static_cast<std::size_t>(id)] = state;
    if (QQuickItem* step = stepItem(id)) {
        step->setProperty("stepState", static_cast<int>(state));
        if (state == StepStates::Selected_Finished || state == StepStates::Selected_Unfinished)
            step->setProperty("pulse", step->property("pulse").toInt() + 1);
    }
    // A paid step stays pressable: while another waits, its press pays the next unpaid one above.
    Q_EMIT statesChanged();
}

bool TutorialPopup::Closable() const
{
    return std::none_of(stepStates_.begin(), stepStates_.end(),
                        [](StepStates s) { return s == StepStates::Selected_Finished; });
}

void TutorialPopup::OnItemClick(int id)
{
    if (id < 0 || id >= tutorial::rewardSteps) return;
    if (Closable()) {
        // Nothing to pay: the press only chooses which coming step is previewed.
        if (stepState(id) != StepStates::Unselected_Uncollected) return;
        for (int step = 0; step < tutorial::rewardSteps; ++step)
            if (stepState(step) == StepStates::Selected_Unfinished)
                SetState(step, StepStates::Unselected_Uncollected);
        SetState(id, StepStates::Selected_Unfinished);
        return;
    }
    // The search runs upwards from the pressed step. With 2 and 4 unpaid, a press on 1 pays 2, a
    // press on 3 pays 4, and a press on 5 finds none.
    int due = -1;
    for (int step = id; step < tutorial::rewardSteps && due < 0; ++step)
        if (stepState(step) == StepStates::Selected_Finished) due = step;
    // A press past every unpaid step pays nothing; it calls the unpaid ones again instead.
    if (due < 0) {
        // Setting the same state again is not idle: it raises the step's pulse.
        for (int step = 0; step < tutorial::rewardSteps; ++step)
            if (stepState(step) == StepStates::Selected_Finished)
                SetState(step, StepStates::Selected_Finished);
        return;
    }
    // Until the answer or an error clears paying_, further presses send nothing, so this popup has
    // one payment under way at most.
    if (paying_ || !NetworkHelper::connected()) return;
    paying_ = true;
    // The popup may be gone by the time the answer comes; the account keeps the flag anyway.
    QPointer<TutorialPopup> self(this);
    NetworkHelper::MergeTutorialGems(
        due,
        [self, due](const TutorialGemsAnswer& answer) {
            // Must be read before markCollected, which would make it true every time and keep the
            // reward out of the gem counter.
            const bool counted = TutorialManager::collected(due);
            TutorialManager::markCollected(due);
            Globals::setGem(tutorial::gemsAfterReward(Globals::gem(), answer.total, answer.reward, counted));
            if (TutorialNotification::Instance) TutorialNotification::Instance->SetStep();
            if (self) self->paid(due, answer.total);
        },
        [self](const std::string&) {
            // The step keeps Selected_Finished after a failure, so a later press can try it again.
            if (self) self->paying_ = false;
        });
}

void TutorialPopup::paid(int step, int)
{
    paying_ = false;
    SetState(step, StepStates::Unselected_Collected);
    const int next = step + 1;
    if (next < tutorial::rewardSteps && stepState(next) == StepStates::Unselected_Uncollected)
        SetState(next, StepStates::Selected_Unfinished);
    // The paid gems fly from the step to the counter, seven to ten of them whatever the amount.
    if (DropResourceManager::Instance)
        DropResourceManager::Instance->SpawnResourceCount(
            "Gems", stepItem(step), engine::Random::cosmetic().range(fewestGemSprites, mostGemSprites + 1),
            true, false, {}, true, true, true);
    if (Closable()) raycatcher->setVisible(false);
}

void TutorialPopup::Close()
{
    if (!Closable()) {
        for (int step = 0; step < tutorial::rewardSteps; ++step)
            if (stepState(step) == StepStates::Selected_Finished)
                SetState(step, StepStates::Selected_Finished);
        return;
    }
    if (playSound && SoundManager::Instance) SoundManager::PlaySound(SoundType::ClosePopup);
    // Only the player's close moves the eclipse lesson on; a popup torn down by the next
    // lesson's start does not.
    if (TutorialManager::tutorialStage() == eclipseRewardStage)
        TutorialManager::setTutorialStage(eclipseHeroSwapStage);
    // After the change to -110 no icon threshold is met, so SetStep keeps the step the icon had.
    if (TutorialNotification::Instance) TutorialNotification::Instance->SetStep();
    // Close can run inside the close button's own clicked signal, so the node is not destroyed on
    // the spot.
    engine::Loop::instance().destroyLater(node());
}

#include "moc_TutorialPopup.cpp"
