#include "JourneysPanelScript.h"

#include "JourneyBulkCollect.h"
#include "JourneyHeroPicker.h"
#include "JourneyRequirements.h"
#include "JourneyViews.h"

#include "Config.h"
#include "Globals.h"
#include "HeldBalances.h"
#include "LocalNotificationsService.h"
#include "Localizer.h"
#include "Log.h"
#include "Main.h"
#include "NavigationScript.h"
#include "NetworkClient.h"
#include "NetworkHelper.h"
#include "Node.h"
#include "ObjectTemplate.h"
#include "OpenChestWindow.h"
#include "PopupScript.h"
#include "Shop.h"
#include "SoundManager.h"
#include "StateProbe.h"
#include "TutorialManager.h"

#include "Durations.h"
#include "NumberText.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int bulkMinimum = 10;

// A bulk run starts its journeys one at a time through the request queue, after its gems, and goes
// on while a new scene builds the panel anew: while a journey's start or a gem payment waits or is
// out, no panel offers or starts a journey, which the run may be about to start itself. Read from
// the queue, this holds whichever panel is shown, and nothing but the queue can keep it held.
bool journeyStartUnderWay()
{
    const auto isStart = [](const QueuedRequest& request) {
        return request.key == "StartJourney" || request.key == "GemsDecrease";
    };
    const NetworkClient& client = NetworkClient::instance();
    return std::ranges::any_of(client.queue(), isStart) || client.anyOut(isStart);
}
// The bulk fee by the number of journeys offered: up to this many, these gems.
constexpr std::pair<int, int> bulkFees[] = {{20, 10},    {50, 20},    {100, 40},  {500, 80},
                                            {1000, 150}, {2000, 300}, {3600, 500}};

using engine::label;

int bulkFee(int count)
{
    for (auto [upTo, gems] : bulkFees)
        if (count <= upTo) return gems;
    return bulkFees[std::size(bulkFees) - 1].second;
}

void setNavigation(bool interactable)
{
    if (NavigationScript* nav = NavigationScript::instance())
        nav->hold(NavigationScript::Holder::journeyLaunch, !interactable);
}

// A named item anywhere under `root`; the templates nest their parts inside frames.
template <class T = QQuickItem>
T* named(QQuickItem* root, const char* name)
{
    auto* found = root->findChild<T*>(QString::fromLatin1(name));
    if (!found) throw std::runtime_error(fmt::format("The journeys panel has no part {}", name));
    return found;
}

// The journeys the list offers now: the first that are neither done nor away, whose requirements
// the owned heroes meet and whose hero is owned.
std::vector<Journey> offeredJourneys()
{
    std::vector<Journey> offer;
    const int rows = static_cast<int>(Config::journeys().size());
    for (int id = 1; id <= rows && static_cast<int>(offer.size()) < JourneysPanelScript::listedJourneys;
         ++id) {
        if (JourneyBook::isUnavailable(id)) continue;
        try {
            Journey j(id);
            bool heroOwned = j.affectedHero == "Global" || JourneyBook::owns(j.affectedHero);
            if (!heroOwned || !rules::meetsRequirements(j.requirements, JourneyBook::ownedHeroes())) continue;
            offer.push_back(std::move(j));
        } catch (const std::exception& e) {
            engine::Log::error(fmt::format("Journey {} cannot be listed: {}", id, e.what()));
        }
    }
    return offer;
}

} // namespace

void JourneysPanelScript::toast(const char* title, const char* text)
{
    if (PopupScript* popups = PopupScript::instance())
        popups->ShowInfoPopup(label(title), text ? label(text) : QString());
}

void JourneysPanelScript::onCreate()
{
    for (int i = 0; i < slotButtons.size(); ++i)
        if (auto* button = qobject_cast<engine::Pressable*>(slotButtons[i]))
            connect(button, &engine::Pressable::clicked, this, [this, i] { onSlotClick(i); });
    connect(bulkButton, &engine::Pressable::clicked, this, &JourneysPanelScript::onBulkClick);
    connect(named<engine::Pressable>(slotView, "SlotViewAction"), &engine::Pressable::clicked, this,
            &JourneysPanelScript::onSlotViewAction);
    for (const char* closer : {"SlotViewClose", "SlotViewDim"})
        connect(named<engine::Pressable>(slotView, closer), &engine::Pressable::clicked, this,
                [this] { closeSlotView(); });
    // Whether the open journey's action button waits on a start under way; none while the panel is hidden.
    StateProbe::add(lifetime(), "journeyWaiting", [this] {
        QQuickItem* entry = openEntry();
        return entry ? StateProbe::Value(entry->property("waiting").toBool()) : StateProbe::Value();
    });
    // A short journey's chest still unopened when the game leaves is the player's all the same,
    // before the last report.
    Main::onPause.connect(lifetime(), [this] {
        if (!shortJourney || !tmpRewards || !tmpRewards->Chest) return;
        OpenChestWindow::Apply(*tmpRewards->Chest);
        OpenChestWindow::ReleasePaidGold(*tmpRewards->Chest);
        tmpRewards->Chest.reset();
    });
}

void JourneysPanelScript::onEnable()
{
    startUnderWay = journeyStartUnderWay();
    createJourneysList();
    showSlots();
    bookListener_.reset();
    JourneyBook::onChanged.connect(bookListener_, [this] {
        showSlots();
        if (slotView->property("active").toBool()) showSlotView();
    });
}

// A start or a payment settles without a word to a panel that did not send it, such as one made
// anew while a bulk run goes on: the panel follows the queue, waiting while one is under way and
// then offering the journeys as they stand.
void JourneysPanelScript::onUpdate()
{
    // The shop's prices may come after the slots were drawn, as at the start.
    if (Shop::gemsAtHand() != slotsLaidGems_ || saleSlotPrice() != slotsLaidPrice_) showSlots();
    if (slotViewShown() && Shop::gemsAtHand() != viewLaidGems_) showSlotView();
    const bool underWay = journeyStartUnderWay();
    if (underWay == startUnderWay) return;
    startUnderWay = underWay;
    if (underWay)
        showWaiting();
    else
        refreshList();
}

void JourneysPanelScript::onDisable()
{
    bookListener_.reset();
    clearList();
    // A short journey's view closed by leaving the panel still pays (it was paid at its start).
    if (slotView->property("active").toBool()) closeSlotView();
}

void JourneysPanelScript::clearList()
{
    for (auto& entry : entries)
        if (entry) entry->deleteLater(), entry->setParentItem(nullptr);
    entries.clear();
    availableJourneys.clear();
}

void JourneysPanelScript::createJourneysList()
{
    showList(offeredJourneys());
}

void JourneysPanelScript::showList(std::vector<Journey> offer, const Journey* open)
{
    clearList();
    availableJourneys = std::move(offer);
    selectedJourneyItem = 0;
    auto kept = open ? std::ranges::find(availableJourneys, open->id, &Journey::id) : availableJourneys.end();
    if (kept != availableJourneys.end()) {
        selectedJourneyItem = static_cast<int>(kept - availableJourneys.begin());
        kept->selectedHeroes = open->selectedHeroes;
        for (int& hero : kept->selectedHeroes)
            if (hero != Journey::emptySeat && !JourneyBook::canTravel(hero)) hero = Journey::emptySeat;
    }
    for (int i = 0; i < static_cast<int>(availableJourneys.size()); ++i)
        entries.push_back(makeEntry(i, i == selectedJourneyItem));
    if (kept != availableJourneys.end()) updateJourneyView();
    journeysList->setProperty("emptyShown", availableJourneys.empty());
    showBulkButton();
}

// The player's choice stands where nothing changed under it: with the same journeys on offer the
// entries only show the balances and the wait as they are now.
void JourneysPanelScript::refreshList()
{
    std::vector<Journey> offer = offeredJourneys();
    if (!std::ranges::equal(offer, availableJourneys, {}, &Journey::id, &Journey::id)) {
        std::optional<Journey> open;
        if (selectedJourneyItem < static_cast<int>(availableJourneys.size()))
            open = availableJourneys[static_cast<std::size_t>(selectedJourneyItem)];
        return showList(std::move(offer), open ? &*open : nullptr);
    }
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i])
            fillEntry(entries[i], availableJourneys[i], static_cast<int>(i) == selectedJourneyItem);
    showBulkButton();
}

void JourneysPanelScript::showBulkButton()
{
    const auto bulkCount = std::ranges::count_if(JourneyBook::shortJourneys,
                                                 [](int id) { return !JourneyBook::isUnavailable(id); });
    bulkButton->setProperty("visible", bulkCount >= bulkMinimum);
    showWaiting();
}

bool JourneysPanelScript::waiting() const
{
    return waitStartCallback || journeyStartUnderWay();
}

void JourneysPanelScript::showWaiting()
{
    const bool wait = waiting();
    if (QQuickItem* entry = openEntry()) entry->setProperty("waiting", wait);
    bulkButton->setInteractable(!wait);
}

QQuickItem* JourneysPanelScript::openEntry() const
{
    return selectedJourneyItem < static_cast<int>(entries.size())
               ? entries[static_cast<std::size_t>(selectedJourneyItem)].data()
               : nullptr;
}

QQuickItem* JourneysPanelScript::makeEntry(int position, bool expanded)
{
    auto entryTemplate = ObjectTemplate::find(expanded ? "JourneyExpanded" : "JourneyEntry");
    QQuickItem* entry = entryTemplate->instantiate(journeysList);
    // Entries keep the list's order: the new one goes to its position.
    QList<QQuickItem*> children = journeysList->childItems();
    if (position + 1 < children.size()) entry->stackBefore(children[position]);
    fillEntry(entry, availableJourneys[static_cast<std::size_t>(position)], expanded);
    auto* pressable =
        expanded ? named<engine::Pressable>(entry, "JourneyAction") : qobject_cast<engine::Pressable*>(entry);
    if (expanded) {
        connect(pressable, &engine::Pressable::clicked, this, &JourneysPanelScript::onJourneyActionBtnClick);
        connect(named<engine::Pressable>(entry, "JourneyRequirementsRow"), &engine::Pressable::clicked, this,
                [this] {
                    SoundManager::PlaySound(SoundType::Button);
                    showRequirements(false);
                });
        for (int seat = 0; seat < rules::journeySeats; ++seat)
            if (auto* s = entry->findChild<engine::Pressable*>(
                    QString::fromStdString(fmt::format("Seat{}", seat + 1))))
                connect(s, &engine::Pressable::clicked, this, [this, seat] { onSeatClick(seat); });
    } else {
        connect(pressable, &engine::Pressable::clicked, this, [this, entry] {
            auto it =
                std::ranges::find_if(entries, [entry](const QPointer<QQuickItem>& e) { return e == entry; });
            if (it != entries.end()) onDetailsClick(static_cast<int>(it - entries.begin()));
        });
    }
    return entry;
}

void JourneysPanelScript::fillEntry(QQuickItem* entry, const Journey& j, bool expanded)
{
    entry->setProperty("objectName", QString::fromStdString(fmt::format("Journey{}", j.id)));
    entry->setProperty("description", QString::fromStdString(j.description));
    entry->setProperty("cost", QString::fromStdString(rules::Util::valToText2(j.cost)));
    entry->setProperty("affordable", Globals::gold() >= j.cost);
    entry->setProperty("time", JourneyViews::timeText(j));
    entry->setProperty("instant", j.isShort);
    if (!expanded) return;
    int stars = JourneyBook::starTotal(j.seated());
    entry->setProperty("stars", QString::fromStdString(fmt::format("{}/{}", stars, j.starReq)));
    entry->setProperty("starsMet", stars >= j.starReq);
    entry->setProperty("requirements", JourneyViews::requirementList(j));
    entry->setProperty("seats", JourneyViews::seatList(j));
    entry->setProperty("rewards", JourneyViews::rewardPreview(j));
    entry->setProperty("launchable", j.state == JourneyState::Launchable);
    entry->setProperty("waiting", waiting());
}

void JourneysPanelScript::onDetailsClick(int i)
{
    if (i == selectedJourneyItem || i < 0 || i >= static_cast<int>(entries.size()) || waitStartCallback)
        return;
    SoundManager::PlaySound(SoundType::Button);
    // The journey that waits on its launch keeps its seats; the others start afresh.
    availableJourneys[static_cast<std::size_t>(selectedJourneyItem)].reset();
    availableJourneys[static_cast<std::size_t>(i)].reset();
    auto replace = [this](int position, bool expanded) {
        QQuickItem* old = entries[static_cast<std::size_t>(position)];
        QQuickItem* made = makeEntry(position, expanded);
        made->stackBefore(old);
        old->setParentItem(nullptr);
        old->deleteLater();
        entries[static_cast<std::size_t>(position)] = made;
    };
    int previous = selectedJourneyItem;
    selectedJourneyItem = i;
    replace(previous, false);
    replace(i, true);
}

void JourneysPanelScript::updateJourneyView()
{
    if (selectedJourneyItem >= static_cast<int>(availableJourneys.size())) return;
    Journey& j = availableJourneys[static_cast<std::size_t>(selectedJourneyItem)];
    j.state = JourneyBook::launchable(j) ? JourneyState::Launchable : JourneyState::Unlaunchable;
    if (QQuickItem* entry = openEntry()) fillEntry(entry, j, true);
}

void JourneysPanelScript::onSeatClick(int seat)
{
    if (waitStartCallback || selectedJourneyItem >= static_cast<int>(availableJourneys.size())) return;
    Journey& j = availableJourneys[static_cast<std::size_t>(selectedJourneyItem)];
    int& seated = j.selectedHeroes[static_cast<std::size_t>(seat)];
    SoundManager::PlaySound(SoundType::Button);
    if (seated != Journey::emptySeat) {
        seated = Journey::emptySeat;
        updateJourneyView();
        return;
    }
    // An empty seat opens the picker; the journey it fills is found again when the pick comes,
    // since the list may have been rebuilt meanwhile.
    JourneyHeroPicker* picker = JourneyHeroPicker::instance();
    if (!picker) return;
    const int id = j.id;
    picker->Open(j, seat, [this, guard = QPointer<JourneysPanelScript>(this), id](int chosenSeat, int hero) {
        if (!guard || waitStartCallback || selectedJourneyItem >= static_cast<int>(availableJourneys.size()))
            return;
        Journey& open = availableJourneys[static_cast<std::size_t>(selectedJourneyItem)];
        if (open.id != id) return;
        open.selectedHeroes[static_cast<std::size_t>(chosenSeat)] = hero;
        updateJourneyView();
    });
}

void JourneysPanelScript::onJourneyActionBtnClick()
{
    if (waitStartCallback || journeyStartUnderWay() ||
        selectedJourneyItem >= static_cast<int>(availableJourneys.size()))
        return;
    Journey& j = availableJourneys[static_cast<std::size_t>(selectedJourneyItem)];
    if (j.state == JourneyState::Launchable) return launch(j);
    auto pick = JourneyBook::autoPick(j);
    if (!pick) return showRequirements(true);
    SoundManager::PlaySound(SoundType::Button);
    std::size_t next = 0;
    for (int k = 0; k < j.reqHeroCount && next < pick->size(); ++k)
        if (j.selectedHeroes[static_cast<std::size_t>(k)] == Journey::emptySeat)
            j.selectedHeroes[static_cast<std::size_t>(k)] = (*pick)[next++];
    updateJourneyView();
}

void JourneysPanelScript::showRequirements(bool missing)
{
    JourneyRequirements* popup = JourneyRequirements::instance();
    if (!popup || selectedJourneyItem >= static_cast<int>(availableJourneys.size())) return;
    const Journey& j = availableJourneys[static_cast<std::size_t>(selectedJourneyItem)];
    const int stars = JourneyBook::starTotal(j.seated());
    popup->Show(missing, QString::fromStdString(fmt::format("{}/{}", stars, j.starReq)), stars >= j.starReq,
                JourneyViews::requirementList(j));
}

void JourneysPanelScript::lockLaunch(bool locked)
{
    waitStartCallback = locked;
    setNavigation(!locked);
    showWaiting();
}

void JourneysPanelScript::launch(Journey& j, std::function<void(bool)> report)
{
    auto refused = [&report](const char* title, const char* text = nullptr) {
        toast(title, text);
        if (report) report(false);
    };
    JourneySlot* slot = JourneyBook::firstAvailableSlot();
    if (!slot) return refused("journeys.no_free_slots", "journeys.no_free_slots.text");
    const bool tutorial = TutorialManager::tutorialStage() == tutorialLaunchStage;
    if (Globals::gold() < j.cost && !tutorial) return refused("journeys.no_gold");
    SoundManager::PlaySound(SoundType::Button);
    lockLaunch(true);
    // The journey and its heroes travel with the request, whatever the list does meanwhile.
    Journey sent = j;
    QPointer<JourneysPanelScript> self(this);
    // The bar and the popups are the scene's: a launch answered once the scene it was tapped in has
    // gone (its report let go in the new one) tells that scene nothing and leaves its bar to it,
    // whose own launch may hold it.
    const std::uint64_t scene = HeldBalances::scene();
    auto freeLaunch = [self, scene] {
        if (self)
            self->lockLaunch(false);
        else if (scene == HeldBalances::scene())
            setNavigation(true);
    };
    auto unlock = [freeLaunch, report] {
        freeLaunch();
        if (report) report(false);
    };
    // The service takes the fee from the gold the report ahead tells it: the journey goes only
    // while that gold and the gold at hand both pay it (the lesson's journey asks none).
    const double fee = tutorial ? 0 : j.cost;
    NetworkHelper::ReportThenBuy(
        fee, NetworkHelper::GoldTaken::byTheService, [] { return Globals::gold(); },
        [self, sent, unlock, freeLaunch, report, tutorial] {
            // A swap asked or answered while the start waited takes a seated hero from the party,
            // on the service before this start when it is asked ahead of it: his seat is emptied
            // for the player to fill again, not sent to a refusal.
            if (!std::ranges::all_of(sent.seated(), &JourneyBook::canTravel)) {
                unlock();
                if (self && self->node() && engine::Node::activeInHierarchy(self->node()))
                    self->showList(offeredJourneys(), &sent);
                return;
            }
            NetworkHelper::StartJourney(
                sent.id, sent.seated(),
                [self, sent, report, tutorial, freeLaunch](OfflineBonusesData::JourneySlotRewards rewards) {
                    freeLaunch();
                    // The start's own id: a report queued ahead of it may leave under a higher one
                    // than any given out when it was asked, before the service paid.
                    started(self, sent, rewards, tutorial, NetworkClient::instance().answeringId());
                    if (report) report(true);
                },
                unlock);
        },
        [unlock, scene](const std::string& error) {
            unlock();
            if (scene != HeldBalances::scene()) return;
            // Gone short since the tap: said as at the tap. The gold there but not yet heard of by
            // the service: a moment later it is.
            if (error == NetworkHelper::shortOfMoney)
                toast("journeys.no_gold");
            else if (error == NetworkHelper::goldUnreported)
                toast("popup.could_not_complete", "popup.try_again");
        });
}

// The start's answer: the fee paid, the journey off the list, and either done at once (a short
// one, its view opened) or away in the first free slot.
void JourneysPanelScript::started(QPointer<JourneysPanelScript> self, Journey sent,
                                  const OfflineBonusesData::JourneySlotRewards& rewards, bool tutorial,
                                  std::uint64_t asked)
{
    // The lesson's journey is free, whatever its fee.
    if (!tutorial) Globals::setGold(std::max(0.0, Globals::gold() - sent.cost));
    if (std::ranges::find(JourneyBook::unavailableJourneys, sent.id) ==
        JourneyBook::unavailableJourneys.end())
        JourneyBook::unavailableJourneys.push_back(sent.id);
    if (sent.isShort) {
        // Paid at its start, the bonus is the player's now. Its view lists the rewards, which reach
        // the counters as they fly there, and its chest opens, as the view closes: the service has
        // counted them already, so a game ended before that finds them in the next start's account.
        sent.state = JourneyState::Completed;
        if (!self) JourneyBook::creditAllButChest(rewards);
        JourneyBook::complete(sent);
        if (self)
            self->openShortView(sent, rewards, asked);
        else
            JourneyBook::openChest(rewards, chestDelay, asked);
    } else if (JourneySlot* free = JourneyBook::firstAvailableSlot()) {
        JourneyBook::occupy(*free, sent, rewards);
        // The player hears when the heroes are back.
        LocalNotificationsService::ScheduleNotification(LocalNotificationsService::NotificationType::JOURNEY,
                                                        sent.id, sent.timeLeft);
    }
    if (self && self->node() && engine::Node::activeInHierarchy(self->node())) self->createJourneysList();
}

namespace {

// A bulk run's journeys, started one at a time; each pays its fee (as far as the gold goes) and its
// rewards. Only the request under way holds the run, so it ends with its last answer or its first
// failure, and holds no panel: each reads from the queue whether a start is under way.
struct BulkRun
{
    std::vector<Journey> journeys;

    static void start(const std::shared_ptr<BulkRun>& run, std::size_t i)
    {
        if (i >= run->journeys.size()) return;
        NetworkHelper::StartJourney(
            run->journeys[i].id, {},
            [run, i](OfflineBonusesData::JourneySlotRewards rewards) {
                const Journey& started = run->journeys[i];
                Globals::setGold(std::max(0.0, Globals::gold() - started.cost));
                JourneyBook::credit(rewards);
                JourneyBook::complete(started, false);
                start(run, i + 1);
            },
            nullptr);
    }
};

// The gems first; the journeys start once the service has taken them.
void startBulkRun(std::vector<Journey> journeys, int gems)
{
    // Its gems are not there for the next purchase while it is on its way.
    const HeldBalances::Held held = Shop::holdGems(gems);
    NetworkHelper::GemsDecrease(
        gems,
        [journeys = std::move(journeys), gems, held]() mutable {
            Shop::releaseGems(held);
            Globals::setGem(std::max(0, Globals::gem() - gems));
            BulkRun::start(std::make_shared<BulkRun>(BulkRun{std::move(journeys)}), 0);
        },
        [held](const std::string&) { Shop::releaseGems(held); });
}

} // namespace

void JourneysPanelScript::onBulkClick()
{
    if (waitStartCallback || journeyStartUnderWay()) return;
    // Quick journeys take no slot, but like any start they need one free.
    if (!JourneyBook::firstAvailableSlot())
        return toast("journeys.no_free_slots", "journeys.no_free_slots.text");
    std::vector<Journey> offer;
    double fees = 0;
    Journey none(1);
    none.reset();
    std::vector<int> free = JourneyBook::freeHeroes(none);
    int stars = JourneyBook::starTotal(free);
    const int rows = static_cast<int>(Config::journeys().size());
    for (int id = 1; id <= rows; ++id) {
        if (JourneyBook::isUnavailable(id)) continue;
        Journey j(id);
        if (!JourneyBook::bulkQualifies(j, free, stars)) continue;
        // The gold must reach the fees of the first nine; beyond them it is taken as far as it goes.
        fees += j.cost;
        if (static_cast<int>(offer.size()) < bulkMinimum - 1 && Globals::gold() < fees)
            return toast("journeys.no_gold");
        offer.push_back(std::move(j));
    }
    if (static_cast<int>(offer.size()) < bulkMinimum)
        return toast("journeys.bulk_none", "journeys.bulk_none.text");
    const int gems = bulkFee(static_cast<int>(offer.size()));
    JourneyBulkCollect* popup = JourneyBulkCollect::instance();
    if (!popup) return;
    const int count = static_cast<int>(offer.size());
    QPointer<JourneysPanelScript> self(this);
    popup->Init(gems, count, [self, offer = std::move(offer), gems]() mutable {
        if (!self || self->waitStartCallback || journeyStartUnderWay()) return;
        if (Shop::gemsAtHand() < gems) return toast("journeys.no_gems");
        startBulkRun(std::move(offer), gems);
        self->showWaiting();
    });
}
