#pragma once
// The character library: a row of three portraits for every hero (its tiers) and every enemy kind
// (its variants). A hero of the party unlocks its tiers up to the one it has reached; an enemy
// unlocks once the player has reached a stage it fights on. A tap on any hero panel, or on an
// unlocked enemy panel, opens the info popup; a locked enemy says it has not been met. Everything
// is rebuilt each time the screen is shown.

#include "Behaviour.h"

#include <QtCore/QVariantList>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <vector>

class HeroPopup;
Q_MOC_INCLUDE("HeroPopup.h")

class LibraryScreen : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HeroPopup* heroPopup MEMBER heroPopup REQUIRED)
    // Each row: "name" and "panels", each panel "level", "unlocked" and "art".
    Q_PROPERTY(QVariantList heroRows READ heroRows NOTIFY changed)
    Q_PROPERTY(QVariantList enemyRows READ enemyRows NOTIFY changed)
    Q_PROPERTY(int heroesUnlocked READ heroesUnlocked NOTIFY changed)
    Q_PROPERTY(int enemiesUnlocked READ enemiesUnlocked NOTIFY changed)
    Q_PROPERTY(int heroPanels READ heroPanels CONSTANT)
    Q_PROPERTY(int enemyPanels READ enemyPanels CONSTANT)

public:
    static constexpr int panelsPerRow = 3;

    explicit LibraryScreen(QObject* parent = nullptr) : Behaviour(parent) {}

    void Refresh();
    void ParseListOfUnlockedEnemies(int stage);
    const std::vector<std::string>& listOfEnemies() const { return listOfEnemies_; }

    Q_INVOKABLE void onHeroPanel(int row, int panel);
    Q_INVOKABLE void onEnemyPanel(int row, int panel);
    void ShowLockedEnemyMessage();

    QVariantList heroRows() const { return heroRows_; }
    QVariantList enemyRows() const { return enemyRows_; }
    int heroesUnlocked() const { return heroesUnlocked_; }
    int enemiesUnlocked() const { return enemiesUnlocked_; }
    int heroPanels() const;
    int enemyPanels() const;

Q_SIGNALS:
    void changed();

protected:
    void onEnable() override;

private:
    int initHeroRow(int row);
    int initEnemyRow(int row);
    void openHeroPopup(const QString& name, int level, bool isHero);

    HeroPopup* heroPopup = nullptr;
    std::vector<std::string> listOfEnemies_;
    QVariantList heroRows_;
    QVariantList enemyRows_;
    int heroesUnlocked_ = 0;
    int enemiesUnlocked_ = 0;
};
