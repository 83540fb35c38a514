/*
 * Turns the game's numbers into what the profile screen shows and signals when they should be read
 * again. The button compares power and level on enabling and on each clock tick. The profile popup
 * keeps its chosen tab between showings, and signals on each showing so that the name is read
 * afresh. The statistics popup builds its rows when it is shown, and they stay as they were until
 * the next showing.
 */
#include "PlayerProfile.h"

#include "Globals.h"
#include "InGameTutorial.h"
#include "Localizer.h"
#include "NavigationScript.h"
#include "Node.h"
#include "NumberText.h"
#include "Numbers.h"
#include "PopupScript.h"
#include "SavingSystem.h"
#include "SoundManager.h"
#include "StateProbe.h"
#include "Timer.h"
#include "UserProperties.h"

#include <fmt/format.h>

#include <cmath>

void PlayerProfileButton::onCreate()
{
    StateProbe::add(lifetime(), "power", [this] { return StateProbe::Value(power_); });
    connect(button, &engine::Pressable::clicked, this, [this] {
        // The profile takes the place of whatever panel was open.
        if (PopupScript* popups = PopupScript::instance()) {
            // A PopupScript, when there is one, does the opening; closing the panels and
            // activating the popup directly is the fallback.
            popups->ShopPlayerPopup();
            return;
        }
        if (NavigationScript* nav = NavigationScript::instance()) nav->CloseAllPanels();
        engine::Node::setActive(playerPopup, true);
    });
}

void PlayerProfileButton::onEnable()
{
    // Read at once, so that old values do not stand until the first tick.
    refresh();
    // Drops any earlier connection before a new one is made, so that one tick does not run OnTick
    // twice. Without a Timer the button keeps the values just read.
    tick_.reset();
    listening_ = false;
    if (Timer::Instance) {
        Timer::Instance->onTick.connect(tick_, [this](int time) { OnTick(time); });
        listening_ = true;
    }
}

void PlayerProfileButton::onDisable()
{
    tick_.reset();
    listening_ = false;
}

void PlayerProfileButton::OnTick(double)
{
    refresh();
}

void PlayerProfileButton::refresh()
{
    const int power = Globals::playerPower();
    const int level = Globals::playerLevel();
    // Both have to match: a level that rises while the power stays the same still signals.
    if (power == power_ && level == level_) return;
    power_ = power;
    level_ = level;
    Q_EMIT changed();
}

void PlayerPopup::setTab(int tab)
{
    // A tab outside 0 to 1 is ignored and the current one stays.
    if (tab == tab_ || tab < eclipseTab || tab > libraryTab) return;
    tab_ = tab;
    Q_EMIT changed();
}

QString PlayerPopup::playerName() const
{
    // A template is built before the preferences exist when it is only being checked.
    if (!SavingSystem::attached()) return QStringLiteral("Hero");
    return InGameTutorial::shownPlayerName();
}

void PlayerPopup::onEnable()
{
    SoundManager::PlaySound(SoundType::Popup);
    // The name is worked out on each read and setTab signals only for tabs, so this is what makes
    // bindings read a changed name.
    Q_EMIT changed();
}

void PlayerPopup::onDisable()
{
    SoundManager::PlaySound(SoundType::ClosePopup);
}

// A row's place is its only label, since the texts carry no titles. A row added, removed or moved
// here needs the same change in the template's titles, and a new number of rows needs a new
// statistics constant.
std::vector<std::pair<std::string, std::string>> PlayerStatsPopup::values(const UserProperties& records,
                                                                          const Moment& now)
{
    const auto& b = records.baseUserProperties;
    const auto& s = records.sessionUserProperties;
    const auto& o = records.otherStatsProperties;
    // Cuts toward zero and prints the digits in full: 12.9 becomes "12".
    auto whole = [](double v) { return fmt::format("{}", static_cast<long long>(std::trunc(v))); };
    auto shortText = [](double v) { return rules::Util::valToText2(v); };
    using Row = std::pair<std::string, std::string>;
    auto shortRow = [&](double current, double total) { return Row{shortText(current), shortText(total)}; };
    return {
        {whole(now.stage), whole(now.maxStage)},
        shortRow(b.player_current_eclipse_stage, b.player_max_eclipse_stage),
        {now.difficulty, now.maxDifficulty},
        shortRow(b.player_power, b.player_max_power),
        {whole(o.bossesKilled), whole(o.totalBossesKilled)},
        {whole(o.lootGoblinsKilled), whole(o.totalLootGoblinsKilled)},
        shortRow(s.player_current_upgrades_skills, s.player_total_upgrades_skills),
        shortRow(s.player_current_upgrades_runes, s.player_total_upgrades_runes),
        shortRow(s.player_current_upgrades_items, s.player_total_upgrades_items),
        shortRow(s.player_current_rankups_skills, s.player_total_rankups_skills),
        shortRow(s.player_current_rankups_runes, s.player_total_rankups_runes),
        shortRow(s.player_current_rankups_items, s.player_total_rankups_items),
        shortRow(s.player_current_rankups_worldmap, s.player_total_rankups_worldmap),
        shortRow(s.player_current_completed_journeys, s.player_total_completed_journeys),
        shortRow(s.player_current_completed_missions, s.player_total_completed_missions),
        shortRow(s.player_current_completed_quests, s.player_total_completed_quests),
        shortRow(s.current_mana_received, s.total_mana_received),
        shortRow(s.current_dust_received, s.total_dust_received),
        shortRow(s.current_gems_received, s.total_gems_received),
        shortRow(s.current_perk_points_received, s.total_perk_points_received),
        {whole(o.currentRunesCollected), whole(o.totalRunesCollected)},
        {whole(o.currentRelicsCollected), whole(o.totalRelicsCollected)},
        shortRow(o.currentCrystalsCollected, o.totalCrystalsCollected),
        shortRow(s.current_portal_monthly_card_gems_collected, s.total_portal_monthly_card_gems_collected),
        shortRow(s.current_portal_supplies_collected, s.total_portal_supplies_collected),
        shortRow(s.current_portal_loyalty_collected, s.total_portal_loyalty_collected),
        {rules::roundTripText(s.current_chests_collected), whole(s.total_chests_collected)},
    };
}

void PlayerStatsPopup::onEnable()
{
    SoundManager::PlaySound(SoundType::Popup);
    // The difficulty is shown by the name the eclipse screen gives it, in the player's language.
    auto named = [](std::string_view difficulty) {
        // A difficulty text "x" is looked up under the key "eclipse.mode.x".
        return engine::Localizer::instance()
            .tr(QStringLiteral("eclipse.mode.") + QString::fromUtf8(difficulty.data(), difficulty.size()))
            .toStdString();
    };
    // values reads no globals itself: the stages and the translated names reach it through this.
    const Moment now{Globals::stage(), Globals::maxStage(), named(Globals::Difficulty()),
                     named(Globals::MaxDifficulty())};
    // The rows outlive a showing, so without this a second one would list 54 rows instead of 27.
    rows_.clear();
    for (const auto& [current, total] : values(Globals::userProperties(), now))
        rows_.push_back(QVariantMap{{"current", QString::fromStdString(current)},
                                    {"total", QString::fromStdString(total)}});
    // Signalled once, after the last row, so that the screen does not read a half-filled list.
    Q_EMIT changed();
}

void PlayerStatsPopup::onDisable()
{
    SoundManager::PlaySound(SoundType::ClosePopup);
}
