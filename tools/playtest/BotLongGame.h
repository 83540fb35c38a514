#pragma once
// The long game: a player who plays through the real controls, three taps a second, and keeps the
// party going between taps as a player who checks every screen would: skills when ready, every
// affordable level, hero and rank, chests, journeys, missions, eclipses at a wall. It buys nothing
// in the store.

#include "BotPlayer.h"
#include "PaceRecord.h"
#include "ScriptRunner.h"

#include <QtCore/QString>

#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QQuickItem;
class Session;
struct CommandLine;

namespace bot {

class LongGame
{
public:
    LongGame(Session& session, PaceRecord& pace, std::ostream& out)
        : session_(session), player_(session), pace_(pace), runner_(session, ScriptRunner::nowhere()),
          out_(out)
    {}

    // Plays `seconds` of the day's play.
    void playFor(double seconds, int day);
    double played() const { return played_; }
    // The round of every screen a player makes between fights: the party, chests, missions,
    // journeys, and an eclipse at a wall.
    void chores();
    // Every active skill that is ready, cast.
    void castReady();

private:
    bool usable(QQuickItem* item) const;
    // A tap on a control the screen shows and that takes it, at a player's pace.
    bool tap(const QString& name);
    // The same tap, without the pause after it.
    bool press(const QString& name);
    // The gold the levels of the hero the skills tab shows still ask, up to his rank's caps.
    double levelsOwed() const;
    // Every purchase of the long game: a tap on a control that is neither locked nor priced beyond
    // the balance its price is paid from.
    bool spend(const QString& name);
    void pause();
    void tick();
    void closeAll();
    void heroes();
    // The heroes for hire, each bought whenever the gold pays for it; the price of the first one
    // out of reach, for the pace record's line, or 0.
    double hireHeroes();
    // The relics that the first of these slots' heroes lacks for his star, bought with gems where
    // they pay, and the star with them.
    void buyRelicsForAStar(const std::vector<int>& shortOfRelics);
    // The price the last toast names for an empty slot that the gold does not reach, if it shows.
    std::optional<double> priceInToast() const;
    // Whether the hero the skills tab shows has every skill at its cap, none if he is not hired or
    // was counted already; the cheapest level beyond the gold at hand is kept.
    std::optional<bool> skillsAtCaps(std::optional<double>& cheapestLevel, std::set<QString>& seen);
    // What became of the chosen hero's next star: none (no rank-up on offer, or nothing to pay it
    // with), paid, waiting for relics, or paid with relics bought with gems.
    enum class Star
    {
        none,
        paid,
        shortOfRelics,
        boughtRelics
    };
    // Opens the chosen hero's rank-up view, if he waits at his caps, and pays his star; short of
    // relics, with gems for the missing ones when buyMissing.
    Star rankUp(bool buyMissing);
    // Whether the player has stood long enough on one stage to think of an eclipse.
    bool heldAtWall() const;
    void perks();
    void runes();
    // False when the map could not be opened.
    bool worldMap();
    // The land of the stage that the open map stands on, counted from 0.
    int stageArea();
    // How far the open map is scrolled, to see whether a drag still moves it.
    double mapScroll();
    // Unlocks the areas it can and upgrades or collects each building shown that is not yet visited.
    void visitMap(std::set<int>& visited);
    void chests();
    // The chest window, if one is open, tapped through to its loot.
    void takeChest();
    void missions();
    void journeys();
    void eclipse();
    void sample();
    // Ends the run once a balance the service keeps has differed from what the game shows at every
    // look for half a minute of play, each look made with nothing queued or under way.
    void watchAgreement(const nlohmann::ordered_json& account);
    std::string partyLine() const;
    void collected() { pace_.event(played_); }

    Session& session_;
    Player player_;
    PaceRecord& pace_;
    ScriptRunner runner_;
    std::ostream& out_;
    double played_ = 0;
    int day_ = 1;
    double lastChores_ = -1e9;
    double lastSlowChores_ = -1e9;
    double lastReport_ = 0;
    int perkRow_ = 0;
    int levelFrom_ = 0;
    double lastLessonTap_ = -1e9;
    double lastRunesLook_ = -1e9;
    double lastServerLook_ = -1e9;
    double lastHeroesRound_ = 0;
    double goldAtLastRound_ = 0;
    // Whether the last heroes round found every hero of the party at his caps, with no level left
    // to buy before his next star.
    bool partyAtCaps_ = false;
    // Whether that round already stood at a wall: the round buys a star's missing relics there,
    // and no eclipse comes before a round has had the chance to.
    bool heldAtRound_ = false;
    // When the gold last bought a level, and when a star was last paid.
    double lastLevelBought_ = 0;
    double lastStarPaid_ = -1e9;
    // The highest stage the profile showed when the last eclipse began, and whether one is on.
    int highestAtLastEclipse_ = 0;
    bool inEclipse_ = false;
    std::map<std::string, double> serverBalances_;
    std::map<std::string, double> differentSince_;
};

// The long game of --hours or --days, then the pace of it.
int playLong(const CommandLine& options, Session& session, std::ostream& out);

} // namespace bot
