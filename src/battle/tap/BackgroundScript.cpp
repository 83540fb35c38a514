/*
 * Drives the battlefield's backdrop, the taps on it and the cycle of tap bonuses. Stage changes
 * choose a picture and its effect; each frame turns new touches into bolts and moves the bonus
 * bar. Counted taps fill the bar until the current bonus is due: an instant one is paid at once, a
 * timed one charges, runs down and is then undone. Either way the saved index then moves to the
 * next bonus, and the steps that close a bonus rely on that index still pointing at it.
 */
#include "BackgroundScript.h"

#include "JourneyBook.h"

#include "Input.h"
#include "Log.h"
#include "Loop.h"
#include "Random.h"

#include "Config.h"
#include "DropResourceManager.h"
#include "GameLoop.h"
#include "Globals.h"
#include "Hero.h"
#include "Main.h"
#include "Merlin.h"
#include "MerlinBoltScript.h"
#include "NetworkHelper.h"
#include "ObjectTemplate.h"
#include "SavingSystem.h"
#include "StateProbe.h"
#include "TutorialManager.h"
#include "Vocabulary.h"

#include <QtQuick/QQuickWindow>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr const char* bonusIndexKey = "MerlinBonusInd";
// Tutorial stages 0 to 24 ignore taps on the field; a negative stage or one from 25 on lets them
// through.
constexpr int lastSilentTutorialStage = 24;
constexpr int tapHintStages = 10;
constexpr int secondsPerMinute = 60;
// The tap bonus's gems fly as seven to ten sprites, whatever their amount.
constexpr int fewestGemSprites = 7;
constexpr int mostGemSprites = 10;
// The notifier's icon, where a hurried chest's or journey's hourglass flies off.
constexpr const char* notifierIconName = "TapBonusIcon";

struct Picture
{
    const char* name;
    const char* folder;
};

// By picture number; any other number shows the first.
constexpr std::array<Picture, 12> pictures{{
    {"Dinas Emrys", "meadow"},
    {"Tintagel Cave", "tintagel-cave"},
    {"Dungeness Mirage", "dungeness-mirage"},
    {"Broceliande Forest", "broceliande-forest"},
    {"Snowdonia Pass", "snowdonia-pass"},
    {"Camelot Outskirts", "camelot-outskirts"},
    {"Avalon Passing", "avalon-passing"},
    {"Messina Straight", "messina-straight"},
    {"Mount Etna", "mount-etna"},
    {"Camlann Castle", "camlann-castle"},
    {"Misty Woods", "misty-woods"},
    {"Crimson Grove", "crimson-grove"},
}};

// Number 11 gives the last entry, while 12 or -1 gives the first.
const Picture& pictureOf(int number)
{
    return number > 0 && number < static_cast<int>(pictures.size())
               ? pictures[static_cast<std::size_t>(number)]
               : pictures[0];
}

// A journey bonus shows the chest bonus's icon in the notifier; other types use their own number.
int noticeIconOf(int type)
{
    return type == MerlinBonus::journeyTime ? MerlinBonus::chestTime : type;
}

} // namespace

BackgroundScript::BackgroundScript(QObject* parent) : Behaviour(parent) {}

BackgroundScript::~BackgroundScript() = default;

int BackgroundScript::currentBonusInd()
{
    return SavingSystem::LoadInt(bonusIndexKey, 0);
}

void BackgroundScript::setCurrentBonusInd(int index)
{
    SavingSystem::SaveInt(bonusIndexKey, index);
}

// Returns a pointer into the shared bonus table, or null when the table is empty, so every caller
// checks it. The index comes from the save, which is why it is range-checked on each call.
const MerlinBonus* BackgroundScript::currentBonus()
{
    const auto& bonuses = MerlinBonus::merlin_bonuses;
    if (bonuses.empty()) return nullptr;
    // An index saved against a longer table starts the cycle again.
    const int index = currentBonusInd();
    if (index < 0 || index >= static_cast<int>(bonuses.size())) {
        setCurrentBonusInd(0);
        return &bonuses.front();
    }
    return &bonuses[static_cast<std::size_t>(index)];
}

QString BackgroundScript::GetBackgroundName(int number)
{
    return QString::fromLatin1(pictureOf(number).name);
}

QString BackgroundScript::backdropFolder(int number)
{
    return QString::fromLatin1(pictureOf(number).folder);
}

void BackgroundScript::onCreate()
{
    Instance = this;
    // The ratio is height over width; the check avoids a division by zero before the node has a
    // size.
    if (node() && node()->width() > 0) bgRatio = static_cast<float>(node()->height() / node()->width());
    // The present stage is shown directly, because the connection below reports only later
    // changes.
    UpdateBackgroundImage(Globals::stage());
    Globals::onUpdateStage.connect(lifetime(), [this](int stage) { UpdateBackgroundImage(stage); });
    StateProbe::add(lifetime(), "tapBonus", [] {
        return StateProbe::Value({{"index", currentBonusInd()},
                                  {"count", clickCount},
                                  {"goldFactor", MerlinBonus::timedGoldFactor}});
    });
    StateProbe::add(lifetime(), "tapDamage", [] { return StateProbe::Value(MerlinBoltScript::dealtInRun); });
    StateProbe::add(lifetime(), "backdrop", [this] { return StateProbe::Value(backdrop().toStdString()); });
}

void BackgroundScript::onDestroy()
{
    // Another instance may already have registered itself, and it must not be cleared here.
    if (Instance == this) Instance = nullptr;
    // The count is not kept across a restart; a running timed bonus ends with the scene.
    clickCount = 0;
    // The factor is not a member of this object, so it would outlive the scene if left multiplied.
    MerlinBonus::timedGoldFactor = 1;
}

void BackgroundScript::UpdateBackgroundImage(int stage)
{
    const int n = rules::Util::GetBgIndex(stage);
    // Neighbouring stages can share a picture; the effect is then left running instead of being
    // built anew.
    if (n == oldIndex) return;
    oldIndex = n;
    show(n);
}

// Leaves oldIndex alone, so the picture set here stays until a stage change yields a different
// index.
void BackgroundScript::SwitchBackground(int number)
{
    oldBg = currentBg;
    currentBg = number;
    show(number);
}

void BackgroundScript::show(int picture)
{
    shownPicture_ = picture;
    Q_EMIT backdropChanged();
    SetEffect(picture);
}

void BackgroundScript::SetEffect(int newIndex)
{
    // The old effect goes first, so the early returns below leave no effect of the previous
    // picture behind.
    if (oldEffect) engine::Loop::instance().destroyLater(oldEffect);
    oldEffect = nullptr;
    if (effects.isEmpty() || !effectLayer) return;
    int index = newIndex;
    if (index < 0 || index >= static_cast<int>(effects.size())) {
        engine::Log::error(
            fmt::format("Effect for {} not found!", GetBackgroundName(newIndex).toStdString()));
        // A picture without an entry takes the last effect: with 5 effects, picture 8 uses index
        // 4.
        index = static_cast<int>(effects.size()) - 1;
    }
    const QString& name = effects.at(index);
    // An empty name means this picture has no effect.
    if (name.isEmpty()) return;
    if (auto effect = ObjectTemplate::find(name.toStdString())) oldEffect = effect->instantiate(effectLayer);
}

void BackgroundScript::setTapHintShown(bool shown)
{
    if (tapHintShown_ == shown) return;
    tapHintShown_ = shown;
    Q_EMIT tapHintChanged();
}

void BackgroundScript::onUpdate()
{
    tapStep();
    barStep();
}

void BackgroundScript::tapStep()
{
    const int stage = TutorialManager::tutorialStage();
    if (stage >= 0 && stage <= lastSilentTutorialStage) return;
    auto& input = engine::Input::instance();
    if (input.touchCount() == 0 || !GameLoop::enemiesVisible) return;
    // A menu over the battlefield takes the touches, between its controls too.
    if (GameLoop::panelOverField()) return;
    Merlin* merlin = Merlin::instance();
    if (!merlin) return;
    // Only the frame in which a finger lands counts, so holding does not repeat the shot, while
    // two fingers landing together fire two bolts. Touches on controls are left out.
    for (const engine::Touch& touch : input.touches())
        if (touch.phase == engine::TouchPhase::Began && !input.overUi(touch.position))
            merlin->fireProjectile(merlin->touchToWorld(touch.position), false);
    // Any touch that got this far, held ones included, restarts the wait for the hint and hides
    // it. From stage 10 on this happens only while the hint is showing.
    if (Globals::maxStage() < tapHintStages || tapHintShown_) {
        tapCd = tapHintSeconds;
        setTapHintShown(false);
    }
}

void BackgroundScript::barStep()
{
    const double dt = engine::Loop::instance().deltaTime();
    // A charge time above 0 marks the charging phase, in which the bar rises to full. The return
    // keeps the countdown still meanwhile, so charging takes nothing from the bonus's time.
    if (merlinBoostChargeTime > 0) {
        merlinBoostChargeTime += dt;
        setFill(merlinBoostChargeTime / chargeSeconds);
        // Back at 0, the next frame goes on to the countdown.
        if (merlinBoostChargeTime >= chargeSeconds) merlinBoostChargeTime = 0;
        return;
    }
    if (!merlinBonusActive) return;
    // The bar now falls with the time left: 24 of 30 seconds gives a fill of 0.8, with 6 seconds
    // elapsed to compare against followAfterSeconds.
    merlinBonusCountdown -= static_cast<float>(dt);
    const MerlinBonus* bonus = currentBonus();
    if (merlinBonusCountdown > 0 && bonus) {
        setFillFollowed(bonus->time - merlinBonusCountdown > followAfterSeconds);
        const double fill = merlinBonusCountdown / bonus->time;
        // A followed bar is moved once the change amounts to a thousandth of it, under a pixel on a
        // tablet's screen: moved a sliver every frame, it draws nothing new.
        if (!fillFollowed_ || std::abs(fill - fill_) >= followedStep) setFill(fill);
        return;
    }
    // Reached when the time is up, or when the bonus table has become empty.
    endTimedBonus();
}

void BackgroundScript::setFill(double fill)
{
    if (fill_ == fill) return;
    fill_ = fill;
    Q_EMIT fillChanged();
}

void BackgroundScript::setFillFollowed(bool followed)
{
    if (fillFollowed_ == followed) return;
    fillFollowed_ = followed;
    Q_EMIT fillFollowedChanged();
}

void BackgroundScript::UpdateMerlinBonus()
{
    // Taps made while a timed bonus charges or runs do not count toward the next one.
    if (merlinBonusActive || TutorialManager::tutorialStage() < firstCountedTutorialStage) return;
    const MerlinBonus* bonus = currentBonus();
    if (!bonus) return;
    // The first tap of a round brings up the notifier, and the tap that meets tapsToGet grants the
    // bonus.
    clickCount += 1;
    if (clickCount == 1)
        ToggleMerlinBonusNotifier(1);
    else if (clickCount == static_cast<float>(bonus->tapsToGet))
        UpdateMerlinNotification();
    // The granting step above may have changed the state: after an instant bonus the count is 0
    // and the bar empties, while a timed one has taken the bar over for its charge.
    if (!merlinBonusActive) setFill(bonus->tapsToGet > 0 ? clickCount / bonus->tapsToGet : 0);
}

void BackgroundScript::UpdateMerlinNotification()
{
    const MerlinBonus* current = currentBonus();
    if (!current) return;
    // A copy, so the paying steps do not depend on the table entry or on the index.
    const MerlinBonus bonus = *current;
    if (!bonus.timed()) {
        payBonus(bonus);
        clickCount = 0;
        // Must come before nextBonus: hiding the notifier sends the hourglass, which is chosen
        // from the current bonus.
        ToggleMerlinBonusNotifier(0);
        nextBonus();
        return;
    }
    // The index stays put here; endTimedBonus advances it once the time has run out.
    startTimedBonus(bonus);
}

void BackgroundScript::payBonus(const MerlinBonus& bonus)
{
    switch (bonus.type) {
    case MerlinBonus::gems:
        // The amount is captured by value, because the caller's copy of the bonus may be gone when
        // the answer arrives.
        NetworkHelper::MergeMerlinBonus(
            MerlinBonus::gems, bonus.amount,
            [amount = bonus.amount] {
                Main::setGem(Main::gem() + amount);
                // The sprites are for show: the balance has already risen by the full amount,
                // whatever number of them flies.
                if (DropResourceManager::Instance)
                    DropResourceManager::Instance->SpawnResourceCount(
                        "Gems", nullptr,
                        engine::Random::cosmetic().range(fewestGemSprites, mostGemSprites + 1), true, false,
                        {}, true, true, true);
            },
            nullptr);
        break;
    case MerlinBonus::chestTime: {
        const auto& chests = Globals::chests;
        // With no chest, or no time left on the first one, nothing is requested, yet the caller
        // still moves on to the next bonus.
        if (chests.empty() || chests.front().TimeLeft <= 0) break;
        // The amount is in minutes: 30 becomes 1800 seconds.
        const int seconds = bonus.amount * secondsPerMinute;
        // The chest that is unlocking, or else the first; its slot goes with the request.
        auto pick = [] {
            for (auto& chest : Globals::chests)
                if (chest.StartUnlock) return &chest;
            return Globals::chests.empty() ? nullptr : &Globals::chests.front();
        };
        // The pointer cannot be null, since an empty list has already left this case.
        const int slot = pick()->Id;
        // The answer hurries the chest the service was named, even if another has started since.
        NetworkHelper::MergeMerlinBonus(MerlinBonus::chestTime, seconds, slot, [slot, seconds] {
            // The chest is looked up again by its slot, as the list may have changed by then. The
            // time stops at 0: 600 seconds left less 1800 gives 0.
            auto chest = std::ranges::find(Globals::chests, slot, &RewardChest::Id);
            if (chest != Globals::chests.end()) chest->TimeLeft = std::max(0, chest->TimeLeft - seconds);
        });
        break;
    }
    case MerlinBonus::journeyTime: {
        const int seconds = bonus.amount * secondsPerMinute;
        // The first slot, in slot order, whose journey has time left goes with the request and
        // loses the time on success; without one the service changes nothing.
        const auto running = std::ranges::find_if(JourneyBook::slots, [](const JourneySlot& slot) {
            return slot.state == JourneySlotStates::InProgress && slot.j && slot.j->timeLeft > 0;
        });
        if (running == JourneyBook::slots.end()) {
            NetworkHelper::MergeMerlinBonus(MerlinBonus::journeyTime, seconds, nullptr, nullptr);
            break;
        }
        // The id, not the iterator, goes into the callback, because the slots may change before
        // the answer.
        const int journey = running->j->id;
        NetworkHelper::MergeMerlinBonus(MerlinBonus::journeyTime, seconds, journey,
                                        [journey, seconds] { JourneyBook::shorten(journey, seconds); });
        break;
    }
    default:
        break;
    }
}

void BackgroundScript::startTimedBonus(const MerlinBonus& bonus)
{
    if (bonus.type == MerlinBonus::gold) {
        // Multiplied in, so that endTimedBonus can divide the same amount out again.
        MerlinBonus::timedGoldFactor *= static_cast<float>(bonus.amount);
        // The gold buildings make more while it runs, and the service pays their collections by what
        // it knows of it.
        NetworkHelper::MergeMerlinBonus(MerlinBonus::gold, bonus.amount, nullptr, nullptr);
    } else if (bonus.type == MerlinBonus::damage) {
        const double factor = bonus.amount;
        // One modifier is shared by all heroes and kept in dmgInc, since the same object is needed
        // to remove it later.
        dmgInc = Property::makeMod([factor](float&, double& d) { d *= factor; });
        for (Hero* hero : Main::GetAllHeroes())
            hero->getDamage().addMod(dmgInc);
    }
    merlinBonusActive = true;
    Q_EMIT bonusChanged();
    merlinBonusCountdown = static_cast<float>(bonus.time);
    // Any value above 0 starts the charging phase in barStep; 0 would skip straight to the
    // countdown.
    merlinBoostChargeTime = 0.01;
    setFill(0);
}

void BackgroundScript::endTimedBonus()
{
    // The index has not moved since the start, so this is the bonus that was applied, and its type
    // tells what to undo.
    if (const MerlinBonus* bonus = currentBonus()) {
        if (bonus->type == MerlinBonus::gold && bonus->amount != 0)
            MerlinBonus::timedGoldFactor /= static_cast<float>(bonus->amount);
        else if (bonus->type == MerlinBonus::damage && dmgInc)
            for (Hero* hero : Main::GetAllHeroes())
                hero->getDamage().removeMod(dmgInc);
    }
    dmgInc = nullptr;
    merlinBonusActive = false;
    // Hidden while the index still names the finished bonus, then the count restarts and the index
    // advances.
    ToggleMerlinBonusNotifier(0);
    clickCount = 0;
    nextBonus();
    setFillFollowed(false);
    setFill(0);
}

void BackgroundScript::sendHourglass()
{
    // A chest's or a journey's hurry flies off the notifier to the tab that keeps it.
    const MerlinBonus* bonus = currentBonus();
    if (!bonus || !DropResourceManager::Instance) return;
    const char* kind = bonus->type == MerlinBonus::chestTime     ? "Hourglass Reward"
                       : bonus->type == MerlinBonus::journeyTime ? "Hourglass Journey"
                                                                 : nullptr;
    // Only the two time bonuses send something; gems, gold and damage end here.
    if (!kind) return;
    // Stays null when there is no window or no such item, and is passed on like that.
    QQuickItem* icon = nullptr;
    if (node() && node()->window())
        icon = node()->window()->contentItem()->findChild<QQuickItem*>(notifierIconName);
    DropResourceManager::Instance->SpawnResources(kind, icon, true, false, {}, true, true, true);
}

void BackgroundScript::nextBonus()
{
    const int count = static_cast<int>(MerlinBonus::merlin_bonuses.size());
    // The remainder closes the cycle: with 5 bonuses, index 4 is followed by 0. The empty table is
    // kept out, as it would divide by zero.
    if (count > 0) setCurrentBonusInd((currentBonusInd() + 1) % count);
}

void BackgroundScript::ToggleMerlinBonusNotifier(int show)
{
    if (show == 1) {
        if (const MerlinBonus* bonus = currentBonus()) {
            // Text and icon are taken when the notifier appears and stay as they are after it is
            // hidden, until the next showing.
            notifierText_ = QString::fromStdString(bonus->effectText());
            notifierIcon_ = noticeIconOf(bonus->type);
        }
        notifierShown_ = true;
    } else {
        notifierShown_ = false;
        sendHourglass();
    }
    Q_EMIT bonusChanged();
}
