#include "BotLongGame.h"

#include "CommandLine.h"
#include "Globals.h"
#include "Hero.h"
#include "Main.h"
#include "NetworkClient.h"
#include "PaceRecord.h"
#include "PlayFailure.h"
#include "ScriptLine.h"
#include "ServerControl.h"
#include "Session.h"
#include "SimulatedTime.h"
#include "Skill.h"
#include "StateProbe.h"
#include "TutorialManager.h"
#include "TutorialRules.h"

#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

namespace bot {

namespace {

// Three taps a second; the checks of every screen twice a minute.
constexpr double tapEvery = 1.0 / 3;
constexpr double choresEvery = 30;
// The runes and the world map take a long round of taps: a player looks at them now and then.
constexpr double slowChoresEvery = 5 * 60;
constexpr int runeSlots = 6;
// Seconds a player waits at most for a rune's rank-up to be answered.
constexpr int runeAnswerWait = 10;
constexpr int mapAreas = 9;
constexpr int mapBuildings = 9;
// The drag that brings the lands below the stage's into sight, in shares of the window, some four
// fifths of a land at 450x800, the finger held still before it lifts so that the map does not glide
// past them.
constexpr QPointF mapDragFrom{0.5, 0.8};
constexpr QPointF mapDragTo{0.5, 0.3};
constexpr double mapDragHold = 0.3;
constexpr int mapDragsAtMost = 2 * mapAreas;
// A player who has stood this long on one stage goes through the eclipse, once it is open.
constexpr double eclipseAfter = 5 * 60;
// Gold that has bought no level for this long no longer carries the party.
constexpr double levelsStoppedAfter = 10 * 60;
// A third of a day's hour on one stage is a wall a player stops waiting at.
constexpr double longWall = 20 * 60;
constexpr double reportEvery = 30 * 60;
constexpr double earlyReportEvery = 5 * 60;
// How often the server's account is read for the balances the screen does not sum up.
constexpr double serverLookEvery = 10;
// The balances the service keeps and the game shows as they are. With nothing under way between
// them they agree but for a moment (a chest on show counts once it is closed); a difference that
// outlasts this much play is a credit lost or paid twice.
const char* const keptByTheService[] = {"gems", "perkPoints"};
constexpr double differenceOutlasts = 30;
// The crosses of the shop's offers, which the player never buys.
const char* const offerClosers[] = {"CloseBundle", "CloseMonthlyCard", "ClosePurchaseBonus"};
constexpr int heroSlots = 6;
constexpr int chestSlots = 4;
constexpr int journeySlots = 5;
constexpr int perkRows = 8;
constexpr int activeSkills = 6;
constexpr int skillRows = 6;

// A price as the screen shows it, "950", "6.00K" or "4.00M"; none past the suffixes a player
// reads at a glance.
std::optional<double> shownPrice(const QString& text)
{
    static const std::pair<QChar, double> suffixes[] = {{u'K', 1e3}, {u'M', 1e6}, {u'B', 1e9}, {u'T', 1e12}};
    // German and Russian write "6,00K".
    QString digits = text.trimmed().replace(u',', u'.');
    double factor = 1;
    for (const auto& [suffix, value] : suffixes)
        if (digits.endsWith(suffix)) {
            factor = value;
            digits.chop(1);
        }
    bool ok = false;
    const double number = digits.toDouble(&ok);
    return ok ? std::optional(number * factor) : std::nullopt;
}

// The balance a price icon names, or none for a price the bot does not weigh.
std::optional<double> balanceFor(const QString& priceIcon)
{
    if (priceIcon.endsWith(QStringLiteral("coin.svg"))) return Globals::gold();
    if (priceIcon.endsWith(QStringLiteral("mana.svg"))) return Globals::mana();
    if (priceIcon.endsWith(QStringLiteral("dust.svg"))) return Globals::dust();
    if (priceIcon.endsWith(QStringLiteral("gem.svg"))) return Globals::gem();
    return std::nullopt;
}

} // namespace

bool LongGame::usable(QQuickItem* item) const
{
    if (!player_.shown(item)) return false;
    const QVariant interactable = item->property("interactable");
    if (interactable.isValid() && !interactable.toBool()) return false;
    const QVariant affordable = item->property("affordable");
    return !affordable.isValid() || affordable.toBool();
}

bool LongGame::tap(const QString& name)
{
    if (!press(name)) return false;
    pause();
    return true;
}

bool LongGame::press(const QString& name)
{
    if (!usable(player_.find(name))) return false;
    // A lesson that began meanwhile has the player's attention: the round stops there.
    if (TutorialManager::tutorialStage() != tutorial::finished &&
        (player_.shown(player_.find(QStringLiteral("TutorialSpeech"))) ||
         player_.shown(player_.find(QStringLiteral("TutorialPointer")))))
        return false;
    try {
        runner_.runLine(ScriptLine::parse(0, "tap " + name.toStdString()));
    } catch (const PlayFailure&) {
        // Covered by something: a player's tap would land elsewhere, so none is made.
        return false;
    }
    return true;
}

double LongGame::levelsOwed() const
{
    QQuickItem* panel = player_.find(QStringLiteral("SkillsPanel"));
    const QObject* script = panel ? panel->property("script").value<QObject*>() : nullptr;
    const Hero* hero =
        script ? Main::GetHero(script->property("heroName").toString().toStdString()) : nullptr;
    double owed = 0;
    if (hero)
        for (const Skill* skill : hero->skills())
            if (skill) owed += skill->GetTotalCost();
    return owed;
}

bool LongGame::spend(const QString& name)
{
    QQuickItem* item = player_.find(name);
    if (!usable(item) || item->property("locked").toBool()) return false;
    // Controls that do not grey themselves out when short are judged by the price they show.
    const std::optional<double> price = shownPrice(item->property("price").toString());
    const std::optional<double> balance = balanceFor(item->property("priceIcon").toString());
    if (price && balance && *price > *balance) return false;
    // Buy all pays for every level it buys out of the gold at hand. Late in the road a level costs
    // less than the last digit of that balance, which then does not fall at all: what the levels
    // cost is counted from their prices instead.
    const bool levels = name == QStringLiteral("BuyAll");
    const double owed = levels ? levelsOwed() : 0;
    if (!press(name)) return false;
    if (levels) {
        const double paid = std::max(0.0, owed - levelsOwed());
        pace_.paid("gold", paid);
        if (paid > 0) lastLevelBought_ = played_;
    }
    pause();
    return true;
}

void LongGame::pause()
{
    const double before = session_.time().monotonicSeconds();
    session_.play(tapEvery);
    played_ += session_.time().monotonicSeconds() - before;
    sample();
}

void LongGame::sample()
{
    PaceRecord::Sample now;
    now.played = played_;
    now.day = day_;
    now.tutorialStage = TutorialManager::tutorialStage();
    // The opening battle is fought on a stage of its own; the road begins after it.
    const bool opening =
        now.tutorialStage != tutorial::finished && now.tutorialStage <= tutorial::lastRestartedOpeningStage;
    now.maxStage = opening ? 0 : Globals::maxStage();
    now.stage = opening ? 0 : Globals::stage();
    auto read = [](const char* key) {
        return StateProbe::has(key) ? StateProbe::read(key) : StateProbe::Value();
    };
    const StateProbe::Value eclipse = read("eclipse");
    now.eclipse = eclipse.is_boolean() && eclipse.get<bool>();
    if (const StateProbe::Value stage = read("eclipseStage"); stage.is_number())
        now.eclipseStage = stage.get<int>();
    for (const char* key : {"gold", "mana", "dust", "gems"})
        if (const StateProbe::Value value = read(key); value.is_number())
            now.balances[key] = value.get<double>();
    // Relics and perk points the game shows only hero by hero: the server's account has them all.
    ServerControl* server = session_.server();
    if (server && played_ - lastServerLook_ >= serverLookEvery) {
        lastServerLook_ = played_;
        const auto view = server->view();
        if (server->settled() && NetworkClient::instance().idle()) watchAgreement(view);
        if (view.contains("perkPoints") && view["perkPoints"].is_number())
            serverBalances_["perkPoints"] = view["perkPoints"].get<double>();
        // Relics are kept by hero and kind: their sum is what a player has.
        if (view.contains("relics") && view["relics"].is_object()) {
            double relics = 0;
            for (const auto& [kind, count] : view["relics"].items())
                if (count.is_number()) relics += count.get<double>();
            serverBalances_["relics"] = relics;
        }
    }
    now.balances.insert(serverBalances_.begin(), serverBalances_.end());
    if (now.eclipse && !inEclipse_) highestAtLastEclipse_ = pace_.maxStage();
    inEclipse_ = now.eclipse;
    pace_.sample(now);
}

void LongGame::watchAgreement(const nlohmann::ordered_json& account)
{
    for (const char* key : keptByTheService) {
        const StateProbe::Value shown = StateProbe::has(key) ? StateProbe::read(key) : StateProbe::Value();
        // The game keeps perk points as a real number, the account as a whole one.
        if (!shown.is_number() || !account.contains(key) || !account[key].is_number()) continue;
        if (shown.get<double>() == account[key].get<double>()) {
            differentSince_.erase(key);
            continue;
        }
        // Timed from the first look that found them apart since they last agreed.
        const double since = differentSince_.try_emplace(key, played_).first->second;
        if (played_ - since >= differenceOutlasts)
            throw PlayFailure(
                fmt::format("the game has shown {} {} where the account holds {}, apart for {:.0f} s of play",
                            shown.dump(), key, account[key].dump(), played_ - since));
    }
}

void LongGame::castReady()
{
    for (int i = 1; i <= activeSkills; ++i) {
        QQuickItem* button = player_.find(QStringLiteral("ActiveSkill%1").arg(i));
        if (!usable(button)) continue;
        const QVariantMap view = button->property("view").toMap();
        if (view.value(QStringLiteral("usable")).toBool()) tap(button->objectName());
    }
}

void LongGame::closeAll()
{
    static const char* const collectors[] = {"CollectWelcomeBack", "ClaimEclipse", "OpenChestTap",
                                             "CollectAll"};
    for (const char* name : collectors)
        if (tap(QString::fromLatin1(name))) collected();
    // Every popup's own way out, the panels' last.
    static const char* const closers[] = {
        "CloseAdPopup",   "CloseChestPopup",   "CloseEssentialPopup", "CloseHeroInfo",
        "CloseItemPopup", "CloseNoConnection", "CloseNotEnoughGems",  "CloseNotEnoughResources",
        "CloseOptions",   "ClosePlayer",       "ClosePurchaseSlot",   "CloseRankUp",
        "CloseRunePopup", "CloseStack",        "CloseStats",          "CloseUpgrade",
        "CloseVideo",     "CloseWorldMap",     "CloseLanguages",      "SlotViewClose",
        "EclipseLater",   "EndEclipseNo",      "BackFromRankUp",      "JourneyRequirementsClose",
        "ClosePanel"};
    for (int round = 0; round < 3; ++round) {
        bool closed = false;
        for (const char* name : closers)
            closed = tap(QString::fromLatin1(name)) || closed;
        if (!closed) return;
    }
}

void LongGame::tick()
{
    if (player_.act()) {
        lastLessonTap_ = played_;
        pause();
        return;
    }
    if (tap(QStringLiteral("OpenChestTap"))) return collected();
    if (tap(QStringLiteral("ClaimEclipse"))) return collected();
    // An offer that opens by itself may lie over a reward still to be taken, which steps aside
    // under it: a player who buys nothing in the store closes it by its cross.
    for (const char* offer : offerClosers)
        if (tap(QString::fromLatin1(offer))) return;
    if (tap(QStringLiteral("CollectWelcomeBack"))) return collected();
    // Inside a lesson the player follows the guide; the screens it opens are left to it.
    const int step = TutorialManager::tutorialStage();
    const bool lessonOn =
        step != tutorial::finished &&
        (!betweenLessons(step) || player_.shown(player_.find(QStringLiteral("TutorialPointer"))));
    // Inside a lesson a player waits a few seconds for the next word or the hand between taps: a
    // hand that shows only once the player rests would never come for one who taps on. The
    // opening battle's fight is its lesson.
    const bool opening = step >= 0 && step < tutorial::chestsLesson;
    if (lessonOn && !opening && played_ - lastLessonTap_ < lessonPatience) {
        pause();
        return;
    }
    castReady();
    if (!lessonOn && played_ - lastChores_ >= choresEvery) {
        lastChores_ = played_;
        chores();
        return;
    }
    if (lessonOn) lastLessonTap_ = played_;
    player_.play();
    pause();
}

void LongGame::chores()
{
    closeAll();
    // A boss left behind is fought again whenever the party may have grown; one being fought is not
    // given up: the same button reads LEAVE then.
    if (QQuickItem* boss = player_.find(QStringLiteral("ChallengeBoss"));
        boss && usable(boss) && boss->property("label").toString() == QStringLiteral("battle.fight"))
        tap(boss->objectName());
    heroes();
    chests();
    missions();
    journeys();
    // A panel still on its way out may cover the map's button: the map waits for the next round.
    if (played_ - lastSlowChores_ >= slowChoresEvery) {
        closeAll();
        if (worldMap()) lastSlowChores_ = played_;
    }
    eclipse();
    closeAll();
}

void LongGame::heroes()
{
    if (!tap(QStringLiteral("HeroesTab"))) return;
    // A hero's runes screen left open comes back over the heroes screen, its slots and levels under
    // it: a player puts it away first.
    tap(QStringLiteral("RunesBack"));
    // The screen opens on the tab it was left on, the perks after the last round or their lesson:
    // the levels are bought on the skills tab.
    tap(QStringLiteral("SkillsTab"));
    const double nextHero = hireHeroes();
    const bool lookAtRunes = played_ - lastRunesLook_ >= slowChoresEvery;
    if (lookAtRunes) lastRunesLook_ = played_;
    // Buy all spends the gold on one hero, so each round begins with the next hero: the last one
    // hired is levelled too, and not only from what the others leave.
    levelFrom_ = (levelFrom_ + 1) % heroSlots;
    // What the round leaves unbought, for the pace record: the cheapest level out of reach, and the
    // heroes with every skill at its cap, who wait for their next star.
    std::optional<double> cheapestLevel;
    std::set<QString> hired;
    std::vector<int> shortOfRelics;
    int capped = 0;
    for (int turn = 0; turn < heroSlots; ++turn) {
        const int slot = (levelFrom_ + turn) % heroSlots;
        if (!tap(QStringLiteral("HeroSlot%1").arg(slot))) continue;
        tap(QStringLiteral("BackToRoster"));
        for (int round = 0; round < 3 && spend(QStringLiteral("BuyAll")); ++round) {
        }
        if (const std::optional<bool> atCaps = skillsAtCaps(cheapestLevel, hired)) capped += *atCaps ? 1 : 0;
        const Star star = rankUp(false);
        if (star == Star::shortOfRelics) shortOfRelics.push_back(slot);
        if (star == Star::paid) lastStarPaid_ = played_;
        if (lookAtRunes && tap(QStringLiteral("RunesTab"))) {
            if (tap(QStringLiteral("RunesButton"))) {
                session_.play(1);
                runes();
                tap(QStringLiteral("RunesBack"));
            }
            tap(QStringLiteral("SkillsTab"));
        }
    }
    auto gold = [](std::optional<double> amount) {
        return amount ? fmt::format("{:.3g}", *amount) : std::string("-");
    };
    // The gold a minute since the round before, against which the prices weigh.
    const double earned = pace_.earned("gold");
    const double perMinute =
        played_ > lastHeroesRound_ ? (earned - goldAtLastRound_) / (played_ - lastHeroesRound_) * 60 : 0;
    lastHeroesRound_ = played_;
    goldAtLastRound_ = earned;
    pace_.lacking(fmt::format("gold {} ({} a minute), cheapest level {}, next hero {}, {} of {} heroes at "
                              "their caps",
                              gold(Globals::gold()), gold(perMinute), gold(cheapestLevel),
                              gold(nextHero > 0 ? std::optional(nextHero) : std::nullopt), capped,
                              hired.size()));
    partyAtCaps_ = !hired.empty() && capped == static_cast<int>(hired.size());
    // Held at a wall with every hero waiting for his star, a player buys the relics one of them
    // lacks with gems rather than let an eclipse take his levels: the star stays, the levels would
    // not.
    heldAtRound_ = heldAtWall();
    if (partyAtCaps_ && heldAtRound_) buyRelicsForAStar(shortOfRelics);
    perks();
    tap(QStringLiteral("ClosePanel"));
}

double LongGame::hireHeroes()
{
    // One bought whenever it can be. A player does not sit on his gold for the next one while
    // levels are there to buy: held back from them, a party stands still for minutes at a time.
    double nextHero = 0;
    for (int slot = 1; slot < heroSlots; ++slot) {
        if (!tap(QStringLiteral("HeroSlot%1").arg(slot))) continue;
        // An empty slot opens its offer only once the gold pays for it; short of that, the tap shows a
        // toast with its price.
        QQuickItem* buy = player_.find(QStringLiteral("BuyHero"));
        if (player_.shown(buy))
            spend(QStringLiteral("BuyHero"));
        else if (nextHero == 0)
            nextHero = priceInToast().value_or(0);
        tap(QStringLiteral("BackToRoster"));
    }
    return nextHero;
}

void LongGame::buyRelicsForAStar(const std::vector<int>& shortOfRelics)
{
    for (int slot : shortOfRelics)
        if (tap(QStringLiteral("HeroSlot%1").arg(slot))) {
            tap(QStringLiteral("BackToRoster"));
            if (rankUp(true) != Star::boughtRelics) continue;
            lastStarPaid_ = played_;
            partyAtCaps_ = false;
            return;
        }
}

LongGame::Star LongGame::rankUp(bool buyMissing)
{
    // A hero at his caps opens his rank-up view by himself when chosen.
    if (!tap(QStringLiteral("OpenRankUp")) && !usable(player_.find(QStringLiteral("RankUpHero"))))
        return Star::none;
    tap(QStringLiteral("RankUpHero"));
    // With the mana out of reach the resources are blocked; the gems may still pay the whole price.
    bool paying = spend(QStringLiteral("PayWithResources"));
    if (!paying) {
        session_.play(1);
        paying = spend(QStringLiteral("PayWithGems"));
    }
    session_.play(1);
    // Short of relics, the payment offers the missing ones for gems, and pays the star once they
    // are bought.
    const bool shortOfRelics = player_.shown(player_.find(QStringLiteral("ExchangeBuy")));
    const bool bought = shortOfRelics && buyMissing && spend(QStringLiteral("ExchangeBuy"));
    if (bought) session_.play(2);
    // A payment short of gold, mana or gems opens its shortage over the view: declined, or it would
    // cover every control of the round after it.
    tap(QStringLiteral("CloseNotEnoughResources"));
    tap(QStringLiteral("CloseNotEnoughGems"));
    tap(QStringLiteral("CloseRankUp"));
    tap(QStringLiteral("BackFromRankUp"));
    if (bought) return Star::boughtRelics;
    if (shortOfRelics) return Star::shortOfRelics;
    return paying ? Star::paid : Star::none;
}

bool LongGame::heldAtWall() const
{
    // The first eclipse is the one its lesson leads into.
    const int tutorialStage = TutorialManager::tutorialStage();
    if (tutorialStage != tutorial::finished && tutorialStage < tutorial::perksLesson) return false;
    return pace_.stalledFor(played_) >= eclipseAfter;
}

std::optional<double> LongGame::priceInToast() const
{
    // The newest toast is the last one made; an older one may still be fading out before it.
    QQuickItem* newest = nullptr;
    std::function<void(QQuickItem*)> search = [&](QQuickItem* item) {
        if (item->objectName() == QStringLiteral("Toast")) newest = item;
        for (QQuickItem* child : item->childItems())
            search(child);
    };
    search(session_.window().contentItem());
    if (!player_.shown(newest) ||
        newest->property("title").toString() != QStringLiteral("heroes.not_enough_gold"))
        return std::nullopt;
    // "Get 25.0M gold to unlock Elaine and Edith.": the one word that reads as a price.
    for (const QString& word : newest->property("description").toString().split(u' ', Qt::SkipEmptyParts))
        if (const std::optional<double> price = shownPrice(word)) return price;
    return std::nullopt;
}

std::optional<bool> LongGame::skillsAtCaps(std::optional<double>& cheapestLevel, std::set<QString>& seen)
{
    // A slot not yet hired leaves the tab on the hero shown before: each hero of the party counts once.
    QQuickItem* panel = player_.find(QStringLiteral("SkillsPanel"));
    const QObject* script = panel ? panel->property("script").value<QObject*>() : nullptr;
    const QString hero = script ? script->property("heroName").toString() : QString();
    if (!script || !script->property("party").toStringList().contains(hero) || !seen.insert(hero).second)
        return std::nullopt;
    bool atCaps = true;
    for (int row = 1; row <= skillRows; ++row) {
        QQuickItem* levelUp = player_.find(QStringLiteral("LevelUp%1").arg(row));
        const std::optional<double> price =
            levelUp ? shownPrice(levelUp->property("price").toString()) : std::nullopt;
        if (!price) continue;
        atCaps = false;
        if (!levelUp->property("affordable").toBool() && (!cheapestLevel || *price < *cheapestLevel))
            cheapestLevel = price;
    }
    return atCaps;
}

void LongGame::perks()
{
    if (!tap(QStringLiteral("PerksTab"))) return;
    // The points go round the rows, a left and a right node each, so that all of them grow.
    for (int tries = 0; tries < perkRows * 2; ++tries) {
        const int row = perkRow_ / 2;
        const bool left = perkRow_ % 2 == 0;
        perkRow_ = (perkRow_ + 1) % (perkRows * 2);
        if (!tap(QStringLiteral("Perk%1%2").arg(row).arg(left ? "Left" : "Right"))) continue;
        if (!spend(QStringLiteral("PerkWithMana"))) return;
        session_.play(1);
    }
}

void LongGame::runes()
{
    // An empty slot takes the first rune of its kind from the bag (a double tap wears it); a worn
    // rune is upgraded with gold and ranked up with mana as far as the balances go.
    for (int slot = 1; slot <= runeSlots; ++slot) {
        const QString worn = QStringLiteral("Worn%1").arg(slot);
        if (!usable(player_.find(worn))) {
            if (!tap(QStringLiteral("RuneSlot%1").arg(slot))) continue;
            const QString first = QStringLiteral("InventoryRune0");
            if (tap(first)) tap(first);
            session_.play(1);
        }
        if (!tap(worn)) continue;
        for (int round = 0; round < 3 && spend(QStringLiteral("UpgradeRune")); ++round)
            session_.play(1);
        if (tap(QStringLiteral("RankUpRune"))) {
            spend(QStringLiteral("ConfirmRankUp"));
            // The rank-up waits for the service, its button greyed meanwhile; the popup closes
            // when it is answered, and no sooner.
            for (int wait = 0; wait < runeAnswerWait; ++wait) {
                session_.play(1);
                QQuickItem* confirm = player_.find(QStringLiteral("ConfirmRankUp"));
                if (!player_.shown(confirm) || confirm->property("interactable").toBool()) break;
            }
            tap(QStringLiteral("CloseRunePopup"));
        }
    }
}

bool LongGame::worldMap()
{
    // The buildings pay in gold, mana and dust and are paid in them: every area and level the
    // balances reach is bought, and whatever a building holds is collected by its tap.
    if (!tap(QStringLiteral("WorldMapButton"))) return false;
    // The map scrolls to the stage's area as it opens, and a chest that came meanwhile is taken.
    session_.play(1);
    takeChest();
    if (tap(QStringLiteral("CollectAll"))) collected();
    tap(QStringLiteral("CloseStack"));
    // The map opens on the stage's land with the next land's sign in sight. Past the first land
    // there are lands below it too: the bot looks at what the map shows, then drags the lands below
    // into sight one after another, looking at each, until the map goes no further.
    std::set<int> visited;
    visitMap(visited);
    for (int drag = 0; drag < mapDragsAtMost && stageArea() > 0; ++drag) {
        const double before = mapScroll();
        player_.dragFrom(player_.windowPoint(mapDragFrom), player_.windowPoint(mapDragTo), mapDragHold);
        session_.play(1);
        if (mapScroll() == before) break;
        visitMap(visited);
    }
    tap(QStringLiteral("CloseWorldMap"));
    return true;
}

int LongGame::stageArea()
{
    QQuickItem* view = player_.find(QStringLiteral("WorldMapView"));
    return view ? view->property("currentArea").toInt() : 0;
}

double LongGame::mapScroll()
{
    QQuickItem* map = player_.find(QStringLiteral("WorldMapScroll"));
    return map ? map->property("contentY").toDouble() : 0;
}

void LongGame::visitMap(std::set<int>& visited)
{
    for (int area = 1; area <= mapAreas; ++area)
        spend(QStringLiteral("UnlockArea%1").arg(area));
    for (int building = 1; building <= mapBuildings; ++building) {
        if (visited.count(building) || !tap(QStringLiteral("Building%1").arg(building))) continue;
        visited.insert(building);
        // A tap on a building with something in store collects it and opens nothing. The battle's
        // own drops meanwhile hide what it brought, so it is not counted as a collection.
        if (!player_.shown(player_.find(QStringLiteral("BuildingUpgradePopup")))) continue;
        QQuickItem* confirm = player_.find(QStringLiteral("ConfirmUpgrade"));
        // A second tap on a scaffold offers its speed-up for gems: no, thanks.
        const bool speedUp =
            confirm && confirm->property("variant").toString() == QStringLiteral("secondary");
        if (!speedUp && spend(QStringLiteral("ConfirmUpgrade"))) session_.play(1);
        tap(QStringLiteral("CloseUpgrade"));
    }
}

void LongGame::takeChest()
{
    // An open chest plays its opening: taps hurry it, the last one takes the loot.
    for (int hurry = 0; hurry < 20 && player_.shown(player_.find(QStringLiteral("OpenChestWindow"))); ++hurry)
        if (tap(QStringLiteral("OpenChestTap"))) collected();
}

void LongGame::chests()
{
    if (!tap(QStringLiteral("RewardsTab"))) return;
    tap(QStringLiteral("ChestsTab"));
    for (int slot = 0; slot < chestSlots; ++slot) {
        if (!tap(QStringLiteral("ChestSlot%1").arg(slot))) continue;
        if (tap(QStringLiteral("ChestStartUnlock"))) collected();
        takeChest();
        tap(QStringLiteral("CloseChestPopup"));
    }
}

void LongGame::missions()
{
    if (!tap(QStringLiteral("MissionsTab"))) return;
    QList<QString> collect;
    std::function<void(QQuickItem*)> search = [&](QQuickItem* item) {
        if (item->objectName().startsWith(QStringLiteral("CollectMission")) && usable(item))
            collect.push_back(item->objectName());
        for (QQuickItem* child : item->childItems())
            search(child);
    };
    search(session_.window().contentItem());
    for (const QString& name : collect)
        if (tap(name)) collected();
    tap(QStringLiteral("ClosePanel"));
}

void LongGame::journeys()
{
    if (!tap(QStringLiteral("BuffsTab"))) return;
    for (int slot = 1; slot <= journeySlots; ++slot) {
        if (!tap(QStringLiteral("JourneySlot%1").arg(slot))) continue;
        // Collect!, or a speed-up that is free in its last half hour.
        if (tap(QStringLiteral("SlotViewAction"))) collected();
        tap(QStringLiteral("SlotViewAction"));
        // A locked slot offers itself for gems instead: no, thanks.
        tap(QStringLiteral("ClosePurchaseSlot"));
        tap(QStringLiteral("SlotViewClose"));
    }
    // The next journey on offer: opened, then sent with the party the game proposes.
    if (tap(QStringLiteral("JourneyAction"))) {
        tap(QStringLiteral("JourneyAction"));
        tap(QStringLiteral("PickHero0"));
        // No free hero meets what the journey asks: the popup that says so is closed, or it would
        // cover every control of the rounds after it.
        tap(QStringLiteral("JourneyRequirementsClose"));
    }
    tap(QStringLiteral("ClosePanel"));
}

void LongGame::eclipse()
{
    // The heroes round before it may have come a few seconds short of the wall: the eclipse waits
    // for the next one, which buys the relics a star lacks if the gems pay them.
    if (!heldAtWall() || !heldAtRound_) return;
    // A star paid a moment ago opens levels that have not yet had the time to carry the party: a
    // player gives them a few minutes before he lets an eclipse take them.
    if (played_ - lastStarPaid_ < eclipseAfter) return;
    // An eclipse takes the levels and the gold and pays a few perk points: a player goes through it
    // when the levels have stopped carrying him. That is when every hero waits at his caps for his
    // next star, whose relics the climb back brings; or when he stands higher than at the last
    // eclipse and his gold has bought no level for a while, the levels priced beyond what the wall
    // pays. A player who still buys levels keeps climbing, and one who has come no higher than at
    // the last eclipse would only meet the same wall again tomorrow. Higher than then, a player who
    // has stood a third of his day's hour on one stage goes through it all the same.
    const bool newHighest = Globals::maxStage() > highestAtLastEclipse_;
    const bool levelsStopped = played_ - lastLevelBought_ >= levelsStoppedAfter;
    const bool longAtWall = pace_.stalledFor(played_) >= longWall;
    if (!partyAtCaps_ && !(newHighest && (levelsStopped || longAtWall))) return;
    if (!tap(QStringLiteral("ProfileButton"))) return;
    tap(QStringLiteral("EclipseProfileTab"));
    if (tap(QStringLiteral("EnterEclipse"))) {
        if (!tap(QStringLiteral("EclipseStartFree"))) tap(QStringLiteral("EclipseLater"));
    }
    closeAll();
}

std::string LongGame::partyLine() const
{
    // What holds a party back at a wall: each hero's stars and main skill's level in its rank, the
    // gold, mana and gems at hand (the gems pay a star's missing relics at a wall), and the relics
    // held of each kind.
    std::string line =
        fmt::format("  gold {:.3g} mana {:.3g} gems {} |", Globals::gold(), Globals::mana(), Globals::gem());
    const StateProbe::Value heroes = StateProbe::read("heroes");
    for (const auto& hero : heroes)
        if (hero.contains("Type") && hero.contains("StarLvl") && hero.contains("Levels") &&
            !hero["Levels"].empty()) {
            const std::string name = hero["Type"].get<std::string>();
            line += fmt::format(" {} {}:{}*{}", name, hero.value("Phase", 1), hero["StarLvl"].get<int>(),
                                hero["Levels"][0].get<int>());
            // A hero on the field shows his blow and his health: what a tier's door is weighed by.
            if (Hero* fighter = Main::GetHero(name))
                line += fmt::format(" ({:.2g}/{:.2g})", fighter->getDamage().DoubleVal(),
                                    fighter->getMaxHealth().DoubleVal());
        }
    if (ServerControl* server = session_.server()) {
        const auto view = server->view();
        if (view.contains("relics") && view["relics"].is_object()) {
            line += " | relics";
            for (const auto& [kind, count] : view["relics"].items())
                if (count.is_number() && count.get<double>() > 0)
                    line += fmt::format(" {} {}", kind, count.get<double>());
        }
    }
    return line;
}

void LongGame::playFor(double seconds, int day)
{
    day_ = day;
    const double end = played_ + seconds;
    while (played_ < end) {
        tick();
        if (played_ - lastReport_ >= (played_ < PaceRecord::firstHour ? earlyReportEvery : reportEvery)) {
            lastReport_ = played_;
            out_ << fmt::format("{:8.1f} h  day {:3}  stage {:5}  highest {:5}  tutorialStage {}",
                                played_ / 3600, day_, Globals::stage(), pace_.maxStage(),
                                TutorialManager::tutorialStage())
                 << partyLine() << std::endl;
        }
    }
}

int playLong(const CommandLine& options, Session& session, std::ostream& out)
{
    constexpr double hour = 60 * 60;
    constexpr double day = 24 * hour;
    PaceRecord pace;
    LongGame game(session, pace, out);
    if (options.days > 0) {
        for (int d = 1; d <= options.days; ++d) {
            if (d > 1) session.relaunch(day - hour);
            game.playFor(hour, d);
            // The figures so far, so that a long run read half way says as much as it can.
            out << "day " << d << " " << pace.json() << std::endl;
            if (pace.maxStage() >= PaceRecord::farStage) break;
        }
    } else {
        game.playFor(options.hours * hour, 1);
    }
    pace.print(out);
    out << StateProbe::snapshot().dump() << std::endl;
    out << pace.json() << std::endl;
    return 0;
}

} // namespace bot
