/*
 * Turns game events and a regular tick into badges on buttons. The handlers connected in onStart
 * work out which anchors the player isn't looking at and hand them to DrawNotifications, which
 * raises the count of a badge already there or makes a new one. Drawing, showing and removing all
 * find a badge through GetNotification, so they agree on which child it is. The chest and building
 * countdowns gather their anchors in onTickPanels, which is drawn and emptied at the end of the
 * same tick.
 */
#include "ButtonNotificationsAgent.h"

#include "ButtonNotificationScript.h"
#include "ChestsManager.h"
#include "Globals.h"
#include "Hero.h"
#include "HeroKinds.h"
#include "HeroesSelectionScript.h"
#include "JourneyBook.h"
#include "Loop.h"
#include "Main.h"
#include "MissionManager.h"
#include "NetworkHelper.h"
#include "Node.h"
#include "ObjectTemplate.h"
#include "PlayerProfile.h"
#include "ResourceBuildingManager.h"
#include "RewardsTabScript.h"
#include "SavingSystem.h"
#include "StateProbe.h"
#include "Timer.h"
#include "TutorialManager.h"

#include <nlohmann/json.hpp>

namespace {

// The names under which the two notice flags are saved; under a changed name, a flag already saved
// would no longer be found.
const std::string showHeroRankable = "ShowHeroRankable";
const std::string showEclipseAvailable = "ShowEclipseAvailable";
// Each index counts within its own screen's tabs, which is why chests and skills can both be 0.
constexpr int chestsTabIndex = 0;
constexpr int missionsTabIndex = 1;
constexpr int skillsTabIndex = 0;

void setShown(QQuickItem* badge, bool show)
{
    engine::Node::setActive(badge, show);
}

} // namespace

ButtonNotificationScript* ButtonNotificationsAgent::GetNotification(const QQuickItem* button)
{
    // The badge must stay the last child item. With another child added after it, the button would
    // seem to have none, and the next draw would make a second badge.
    if (!button) return nullptr;
    const auto children = button->childItems();
    if (children.isEmpty()) return nullptr;
    return ButtonNotificationScript::of(children.last());
}

void ButtonNotificationsAgent::DrawNotifications(QQuickItem* target, const std::vector<QQuickItem*>& buttons,
                                                 bool show)
{
    static const auto prefab = ObjectTemplate::find(notification);
    const auto make = [](QQuickItem* parent, ButtonNotificationScript::NotificationType type, bool shown) {
        QQuickItem* badge = prefab->instantiate(parent);
        if (ButtonNotificationScript* script = ButtonNotificationScript::of(badge)) script->SetType(type);
        setShown(badge, shown);
    };
    if (target) make(target, ButtonNotificationScript::NotificationType::Exclamation, show);
    // A button listed twice counts twice: the first entry makes a badge that reads 1, the second
    // finds it and raises it to 2. A badge already there keeps its shown or hidden state, since
    // show is applied just to new ones.
    for (QQuickItem* button : buttons) {
        if (!button) continue;
        if (ButtonNotificationScript* badge = GetNotification(button))
            badge->IncreaseCounter();
        else
            make(button, ButtonNotificationScript::NotificationType::Number, show);
    }
}

void ButtonNotificationsAgent::ShowNotification(const QQuickItem* button)
{
    if (ButtonNotificationScript* badge = GetNotification(button)) setShown(badge->node(), true);
}

void ButtonNotificationsAgent::removeNow(const QQuickItem* button)
{
    // Destroyed at once, not later: onRankable draws again in the same call, and an old badge
    // still in place would have its count raised instead of being replaced.
    if (ButtonNotificationScript* badge = GetNotification(button))
        engine::Loop::instance().destroyNow(badge->node());
}

QQuickItem* ButtonNotificationsAgent::itemAt(const QVariantList& items, int i)
{
    // An index outside the list gives null, which the callers pass on or test for, so a list
    // shorter than the slots does no harm.
    return i >= 0 && i < items.size() ? qvariant_cast<QQuickItem*>(items[i]) : nullptr;
}

bool ButtonNotificationsAgent::shown(const QQuickItem* item)
{
    return item && engine::Node::activeInHierarchy(item);
}

void ButtonNotificationsAgent::onCreate()
{
    claimInstance();
    registerStateKeys();
}

void ButtonNotificationsAgent::onDestroy()
{
    releaseInstance();
}

void ButtonNotificationsAgent::onStart()
{
    // Without a timer the countdowns and the eclipse check don't run, while the other handlers
    // still do.
    if (Timer::Instance) Timer::Instance->onTick.connect(hooks_, [this](int) { onTick(); });
    JourneyBook::OnJourneySpeedableForFree.connect(hooks_,
                                                   [this](int slot) { onJourneySpeedableForFree(slot); });
    MissionManager::OnMissionComplete.connect(hooks_, [this](QQuickItem* card) { onMissionComplete(card); });
    Globals::Events::OnManaChange.connect(hooks_, [this](double) { onRankable(); });
    Globals::Events::OnRelicsChange.connect(hooks_, [this](double) { onRankable(); });
    OnFocus.connect(hooks_, [this](QQuickItem* button) { onFocus(button); });
    onTickPanels.clear();
    // Every subscription, this one included, ends with the game.
    Main::onApplicationQuit.connect(hooks_, [this] { hooks_.reset(); });
}

bool ButtonNotificationsAgent::heroesOnScreen() const
{
    return shown(navContent) && shown(heroesPanel);
}

bool ButtonNotificationsAgent::rewardsOnScreen() const
{
    return shown(navContent) && shown(rewardsPanel);
}

bool ButtonNotificationsAgent::profileShown() const
{
    return shown(playerProfileScreen);
}

int ButtonNotificationsAgent::profileTab() const
{
    return playerProfileTabScript ? playerProfileTabScript->tab() : 0;
}

void ButtonNotificationsAgent::onFocus(QQuickItem* button)
{
    if (ButtonNotificationScript* badge = GetNotification(button))
        engine::Loop::instance().destroyLater(badge->node());
}

void ButtonNotificationsAgent::onTick()
{
    const auto& eclipse = Globals::eclipseData();
    // Stage 51 is the first that passes. notifiedEclipse is set only when checkEclipse gets as far
    // as drawing, so a check that returns early is made again on the next tick.
    if (!notifiedEclipse && eclipse && eclipse->UntilNextEclipse == 0 && Globals::stage() > eclipseFromStage)
        checkEclipse();
    if (!shown(worldMapPopup)) countBuildings();
    countChests();
    // An anchor may be listed several times here: two chests that run out in one tick while
    // Rewards is closed raise its navigation badge by 2.
    if (!onTickPanels.empty()) {
        DrawNotifications(nullptr, onTickPanels, true);
        onTickPanels.clear();
    }
}

// A building's timer runs only while the map is closed, so a full building lights the map's button
// after the player has left it.
void ButtonNotificationsAgent::countBuildings()
{
    // Entry 0 is passed over. A timer is announced at 0 and then rests at -1: one that stands at 2
    // goes to 1, then 0, and on the third tick lights the map and drops to -1, so it is announced
    // once.
    for (int id = 1; id < ResourceBuildingManager::numberOfBuildings; ++id) {
        int& left = ResourceBuildingManager::eventTimers[static_cast<std::size_t>(id)];
        if (left == 0) onTickPanels.push_back(worldMap);
        if (left >= 0) --left;
    }
}

void ButtonNotificationsAgent::countChests()
{
    // These run on whatever is open. A chest that runs out while the player looks at the chests
    // tab lights nothing, and isn't announced later either, as its timer has moved on to -1.
    for (int& left : ChestsManager::eventTimers) {
        if (left == 0) {
            // The two tests are separate: with Rewards closed but the chests tab still selected in
            // it, only the navigation button is lit.
            if (!rewardsOnScreen()) onTickPanels.push_back(rewardsNavFake);
            if (RewardsTabScript::selectedTabIndex != chestsTabIndex) onTickPanels.push_back(chestsTab);
        }
        if (left >= 0) --left;
    }
}

void ButtonNotificationsAgent::checkEclipse()
{
    if (TutorialManager::tutorialStage() < eclipseTutorialStage) return;
    if (!SavingSystem::LoadBool(showEclipseAvailable, true)) return;
    // A player already on the eclipse tab needs no badge. Neither flag is touched here, so the
    // notice is still to come if they leave the tab while the eclipse can be entered.
    if (profileShown() && profileTab() == PlayerPopup::eclipseTab) return;
    notifiedEclipse = true;
    std::vector<QQuickItem*> list;
    if (!profileShown()) list.push_back(playerProfileIcon);
    if (profileTab() != PlayerPopup::eclipseTab) list.push_back(eclipseTab);
    DrawNotifications(enterEclipse, list, true);
    // notifiedEclipse lasts as long as this object; the saved flag also holds the notice back
    // after a restart, until it is set to true again.
    SavingSystem::SaveBool(showEclipseAvailable, false);
}

void ButtonNotificationsAgent::onRankable()
{
    removeNow(heroesNavFake);
    removeNow(skillsTab);
    if (TutorialManager::tutorialStage() < heroesTutorialStage) return;
    if (!SavingSystem::LoadBool(showHeroRankable, true)) return;
    const bool skillsOnScreen = heroesOnScreen() && HeroesSelectionScript::selectedTabIndex == skillsTabIndex;
    // Past this line skillsOnScreen is false, so the slot exclamations drawn in the loop are made
    // hidden.
    if (skillsOnScreen) return;
    std::vector<QQuickItem*> list;
    bool found = false;
    for (int i = 0; i < HeroesSelectionScript::slotCount; ++i) {
        const int type = HeroesSelectionScript::heroSelectionSlots[static_cast<std::size_t>(i)];
        // A negative entry is a slot without a hero.
        if (type < 0) continue;
        Hero* hero = Main::GetHero(std::string(rules::heroName(type)));
        if (!hero) {
            // The report carries the slot's position, the whole roster and the names of the heroes
            // that do exist, with null for a null entry, so the mismatch can be read from it.
            nlohmann::ordered_json slots = HeroesSelectionScript::heroSelectionSlots;
            nlohmann::ordered_json heroes = nlohmann::ordered_json::array();
            for (Hero* h : Main::GetAllHeroes())
                heroes.push_back(h ? nlohmann::ordered_json(h->name()) : nullptr);
            NetworkHelper::NotifyError("ButtonNotificationsAgent.HeroRankable",
                                       "Pos=" + std::to_string(i) + ",Slots=" + slots.dump() +
                                           ",Heroes=" + heroes.dump());
            return;
        }
        if (!HeroesSelectionScript::RankUpAffordable(type)) continue;
        // One entry per hero makes the count: two heroes who can rank up while the heroes screen
        // is closed list both anchors twice, and each badge reads 2.
        if (!heroesOnScreen()) list.push_back(heroesNavFake);
        list.push_back(skillsTab);
        QQuickItem* slot = itemAt(heroSlots, i);
        // DrawNotifications makes an exclamation on its target without looking for an older one,
        // so that one has to go first. The selected slot loses its badge here and gets no new one.
        removeNow(slot);
        // The skills tab shows a hidden slot badge when it opens.
        if (i != HeroesSelectionScript::selectedSlot && slot) DrawNotifications(slot, {}, skillsOnScreen);
        found = true;
    }
    // Cleared only once the check has run through: one that stops on a missing hero is tried again
    // at the next change, rather than having used up the only notice until the next rank-up.
    if (found) SavingSystem::SaveBool(showHeroRankable, false);
    DrawNotifications(nullptr, list, true);
}

void ButtonNotificationsAgent::onMissionComplete(QQuickItem* card)
{
    if (TutorialManager::tutorialStage() < heroesTutorialStage) return;
    if (rewardsOnScreen() && RewardsTabScript::selectedTabIndex == missionsTabIndex) return;
    std::vector<QQuickItem*> list;
    if (!rewardsOnScreen()) list.push_back(rewardsNavFake);
    // Listed even when it is the selected tab, because at this point that can only be so with
    // Rewards closed.
    list.push_back(missionsTab);
    DrawNotifications(card, list, true);
}

void ButtonNotificationsAgent::onJourneySpeedableForFree(int slot)
{
    QQuickItem* button = itemAt(journeySlots, slot);
    // One exclamation at a time on a slot: the next is drawn once the player has seen this one.
    if (!button || GetNotification(button)) return;
    // With the Buffs panel hidden the badges are drawn at any tutorial step. With the panel shown,
    // they are drawn only from heroesTutorialStage on, and only while the navigation content is
    // hidden.
    const bool buffsHidden = !shown(buffsPanel);
    if (buffsHidden || (TutorialManager::tutorialStage() >= heroesTutorialStage && !shown(navContent)))
        DrawNotifications(button, {buffsNavFake}, true);
}

void ButtonNotificationsAgent::registerStateKeys()
{
    // Each anchor's badge as it reads, "" for none; a hidden badge is put in brackets.
    StateProbe::add(lifetime(), "badges", [this] {
        const auto textOf = [](const QQuickItem* button) {
            const ButtonNotificationScript* badge = GetNotification(button);
            if (!badge) return std::string();
            const std::string text = badge->text().toStdString();
            // A hidden exclamation reads "(!)", a shown count of two "2".
            return badge->node()->property("active").toBool() ? text : "(" + text + ")";
        };
        StateProbe::Value v = StateProbe::Value::object();
        v["heroes"] = textOf(heroesNavFake);
        v["buffs"] = textOf(buffsNavFake);
        v["rewards"] = textOf(rewardsNavFake);
        v["missions"] = textOf(missionsTab);
        v["chests"] = textOf(chestsTab);
        v["skills"] = textOf(skillsTab);
        v["profile"] = textOf(playerProfileIcon);
        v["eclipse"] = textOf(eclipseTab);
        v["enterEclipse"] = textOf(enterEclipse);
        v["worldMap"] = textOf(worldMap);
        StateProbe::Value slots = StateProbe::Value::array();
        for (int i = 0; i < heroSlots.size(); ++i)
            slots.push_back(textOf(itemAt(heroSlots, i)));
        v["heroSlots"] = slots;
        StateProbe::Value journeys = StateProbe::Value::array();
        for (int i = 0; i < journeySlots.size(); ++i)
            journeys.push_back(textOf(itemAt(journeySlots, i)));
        v["journeySlots"] = journeys;
        return v;
    });
}

#include "moc_ButtonNotificationsAgent.cpp"
