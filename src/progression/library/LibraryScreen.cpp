/*
 * Builds the rows of hero and enemy portraits and opens the info popup when one is tapped. Refresh
 * works out which enemies have been met, rebuilds both lists while adding up the unlocked panels,
 * and then signals changed once. The tap handlers read the name and the unlocked flag back from
 * those built rows, so a tap follows what was last built rather than the game state of the moment.
 * Panel indices count from 0, levels from 1.
 */
#include "LibraryScreen.h"

#include "CharacterSheet.h"
#include "Config.h"
#include "Globals.h"
#include "Hero.h"
#include "HeroPopup.h"
#include "Main.h"
#include "Node.h"
#include "PopupScript.h"
#include "SavingSystem.h"
#include "Vocabulary.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* goblinUnlockedKey = "Goblin_loot_unlocked";

// The file name is in lower case and counts tiers from 0: Celeste at level 1 gives
// portraits/celeste-0.svg.
std::string portrait(std::string name, int level)
{
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return fmt::format("portraits/{}-{}.svg", name, level - 1);
}

QVariantMap panel(int level, bool unlocked, const std::string& art)
{
    return {{"level", level}, {"unlocked", unlocked}, {"art", QString::fromStdString(art)}};
}

} // namespace

int LibraryScreen::heroPanels() const
{
    return static_cast<int>(rules::Util::heroNames.size()) * panelsPerRow;
}

int LibraryScreen::enemyPanels() const
{
    // The boss row has two kinds: Mordred and the loot goblin.
    return static_cast<int>(rules::Util::enemyTiers.size()) * panelsPerRow - 1;
}

void LibraryScreen::onEnable()
{
    Refresh();
}

void LibraryScreen::Refresh()
{
    // The list of met enemies comes first because initEnemyRow searches it. Rows and counts are
    // cleared next, since the row builders append their row and return only its own count.
    ParseListOfUnlockedEnemies(Globals::maxStage());
    heroRows_.clear();
    enemyRows_.clear();
    heroesUnlocked_ = 0;
    enemiesUnlocked_ = 0;
    for (int row = 0; row < static_cast<int>(rules::Util::heroNames.size()); ++row)
        heroesUnlocked_ += initHeroRow(row);
    for (int row = 0; row < static_cast<int>(rules::Util::enemyTiers.size()); ++row)
        enemiesUnlocked_ += initEnemyRow(row);
    Q_EMIT changed();
}

void LibraryScreen::ParseListOfUnlockedEnemies(int stage)
{
    listOfEnemies_ =
        library::enemiesMet(Config::stages(), stage, SavingSystem::LoadBool(goblinUnlockedKey, false));
}

int LibraryScreen::initHeroRow(int row)
{
    const std::string name(rules::Util::GetHeroName(row));
    // Where hero is null, its tiers stay locked unless showAllHeroes is set. With phase 1, panels
    // 0 and 1 unlock and the row returns 2.
    const Hero* hero = Main::GetHero(name);
    int unlockedCount = 0;
    QVariantList panels;
    for (int j = 0; j < panelsPerRow; ++j) {
        // An evolved hero has reached the tiers up to its phase.
        const bool unlocked = Globals::showAllHeroes || (hero && j <= hero->phase);
        panels.push_back(panel(j + 1, unlocked, portrait(name, j + 1)));
        if (unlocked) ++unlockedCount;
    }
    heroRows_.push_back(QVariantMap{{"name", QString::fromStdString(name)}, {"panels", panels}});
    return unlockedCount;
}

int LibraryScreen::initEnemyRow(int row)
{
    const std::string letter(rules::Util::GetEnemyTier(row));
    int unlockedCount = 0;
    QVariantList panels;
    for (int j = 0; j < panelsPerRow; ++j) {
        const std::string key = library::enemyPanelKey(row, j);
        if (key.empty()) continue; // the boss row has two kinds only
        // This is an exact match, so enemyPanelKey and enemiesMet must spell a name alike.
        const bool met = std::find(listOfEnemies_.begin(), listOfEnemies_.end(), key) != listOfEnemies_.end();
        const bool unlocked = Globals::showAllEnemies || met;
        panels.push_back(panel(j + 1, unlocked, library::enemyPanelArt(row, j)));
        if (unlocked) ++unlockedCount;
    }
    enemyRows_.push_back(QVariantMap{{"name", QString::fromStdString(letter)}, {"panels", panels}});
    return unlockedCount;
}

void LibraryScreen::onHeroPanel(int row, int panelIndex)
{
    // Before the first Refresh there are no rows, so a tap is dropped. The panel index needs no
    // check because HeroPopup::Init clamps the level to 1 to 3.
    if (row < 0 || row >= heroRows_.size()) return;
    // A hero not yet reached still shows what it will be.
    openHeroPopup(heroRows_[row].toMap().value("name").toString(), panelIndex + 1, true);
}

void LibraryScreen::onEnemyPanel(int row, int panelIndex)
{
    if (row < 0 || row >= enemyRows_.size()) return;
    const QVariantMap rowMap = enemyRows_[row].toMap();
    const QVariantList panels = rowMap.value("panels").toList();
    // Checked against the row's own panels, since the boss row has fewer than panelsPerRow.
    if (panelIndex < 0 || panelIndex >= panels.size()) return;
    if (!panels[panelIndex].toMap().value("unlocked").toBool()) {
        ShowLockedEnemyMessage();
        return;
    }
    openHeroPopup(rowMap.value("name").toString(), panelIndex + 1, false);
}

void LibraryScreen::ShowLockedEnemyMessage()
{
    if (PopupScript* popups = PopupScript::instance())
        popups->ShowInfoPopup(QStringLiteral("library.enemy_locked.title"),
                              QStringLiteral("library.enemy_locked.text"));
}

void LibraryScreen::openHeroPopup(const QString& name, int level, bool isHero)
{
    // For an enemy, name is the row's tier letter, which Init turns into table keys together with
    // the level.
    if (!heroPopup) return;
    engine::Node::setActive(heroPopup->node(), true);
    heroPopup->Init(name, level, isHero);
}
