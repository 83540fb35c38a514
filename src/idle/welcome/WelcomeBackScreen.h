#pragma once
// The report of what the party earned while the game was closed: the stages passed, the bosses
// beaten, a grid of loot cells and a row of hero charge cells. Each cell may offer one extra bonus
// for a rewarded video; empty loot cells sell the next loot slot in place, the bosses cell the next
// boss slot. Collect closes it, finishes an eclipse that quitting cut short, and starts the fight.

#include "Behaviour.h"
#include "NetworkHelper.h"
#include "OfflineBonusesData.h"

#include <QtCore/QVariantList>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <vector>

enum class ProgressItemState
{
    Active = 0,
    ReadyForUnlock = 1,
    Locked = 2
};

using BonusType = NetworkHelper::BonusType;

class WelcomeBackScreen : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    // Each cell a record: "id", "name", "value", "target", "art", "tint", "state", "multiplicator", "bonus",
    // "bonusText", "used".
    Q_PROPERTY(QVariantMap stageCell READ stageCell NOTIFY changed)
    Q_PROPERTY(QVariantMap bossesCell READ bossesCell NOTIFY changed)
    Q_PROPERTY(QVariantList lootCells READ lootCells NOTIFY changed)
    Q_PROPERTY(QVariantList chargeCells READ chargeCells NOTIFY changed)

public:
    explicit WelcomeBackScreen(QObject* parent = nullptr) : Behaviour(parent) {}

    static constexpr int chargeCellCount = 6;
    static constexpr int cellsPerRow = 3;
    // Up to this many cells, the last row is completed with the next slot to buy and locked ones.
    static constexpr int completedRowsUpTo = 8;

    struct Cell
    {
        int id = 0;
        std::string name;
        // -1 is an empty slot.
        double value = 0;
        double target = 0;
        QString art;
        // The art's tint: a crystal's rarity; empty for the others.
        QString tint;
        ProgressItemState state = ProgressItemState::Active;
        bool multiplicator = false;
        bool bonus = false;
        QString bonusText;
        bool used = false;
        // A locked charge cell: the roster place whose hero would bring its charges.
        int place = 0;
    };

    // The states of the empty cells that follow gold and the report's loot: owned empty slots until
    // the grid holds the loot slots plus one, then, in a grid of at most eight, the next slot to buy
    // and locked ones to fill the row.
    static std::vector<ProgressItemState> emptyCells(int filledCells, int lootSlots);

    // The roster places, Merlin's aside, that none of the party holds, in roster order: the locked
    // charge cells name the heroes who would fill them.
    static std::vector<int> placesToRecruit(const std::vector<int>& heldPlaces);

    // The charges left after an ad's charge boost of k: as many more as k rounds to, never past the
    // hero's charge slots.
    static int chargesAfterBoost(int slots, int remaining, float k);

    // Builds the cells from the report; runs every time the screen is shown.
    void Init();
    const std::vector<Cell>& loot() const { return loot_; }
    const std::vector<Cell>& charges() const { return charges_; }
    const Cell& stage() const { return stage_; }
    const Cell& bosses() const { return bosses_; }

    Q_INVOKABLE void OnExtraBonusClick(int type, int id);
    Q_INVOKABLE void UnlockItem(int id);
    Q_INVOKABLE void ItemLocked(int type, int id);
    Q_INVOKABLE void BuyBossSlot();
    Q_INVOKABLE void CollectAll();
    // Grants a bonus once its video has been watched.
    void TakeBonus(BonusType type, int id);

    QVariantMap stageCell() const;
    QVariantMap bossesCell() const;
    QVariantList lootCells() const;
    QVariantList chargeCells() const;

Q_SIGNALS:
    void changed();

protected:
    void onEnable() override;

private:
    // The report's three rows, made afresh: the stages and the bosses, the loot cells, the heroes'
    // charge cells.
    void fillStages();
    void fillLoot();
    void fillCharges();
    // The ad's bonus on a loot cell, asked of the service, and on a hero's charge cell, laid at
    // once; false where the cell is none or has had its bonus.
    bool askLootBonus(int id);
    bool takeChargeBonus(int id);
    static QVariantMap record(const Cell& cell);
    Cell& lootCell(int id, const std::string& name, double value, ProgressItemState state,
                   bool multiplicator = false);
    void ItemReadyToUnlock(int index);
    // A bought loot slot opens its cell and puts the next one on sale.
    void lootSlotBought(int id);
    void finish();
    // Whether the collect finishes a run that quitting cut short before the fight starts.
    static bool eclipseToFinish();
    void addStages(int stages);

    Cell stage_;
    Cell bosses_;
    std::vector<Cell> loot_;
    std::vector<Cell> charges_;
    // The stages an ad added while a cut-short run waits to be finished, put on after it.
    int pendingStages_ = 0;
    // The stages an ad added at once, while the report held back what they start.
    bool stagesTaken_ = false;
    bool collecting_ = false;
};
