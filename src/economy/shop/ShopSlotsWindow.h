#pragma once
// The slots tab: four cards selling the next loot, chest, journey and boss slot, and six rows, one
// per roster place, selling one more charge of a hero's active skill. A tap opens the slot
// purchase popup; after a confirmed purchase the card or row shows the next one.

#include "Behaviour.h"
#include "Slots.h"

#include <QtCore/QVariantList>
#include <QtQml/qqmlregistration.h>

class Hero;

class ShopSlotsWindow : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList slotCards READ slotCards NOTIFY changed)
    Q_PROPERTY(QVariantList skillRows READ skillRows NOTIFY changed)

public:
    explicit ShopSlotsWindow(QObject* parent = nullptr) : Behaviour(parent) {}

    static constexpr int rowCount = 6;
    static constexpr int mostCharges = 3;

    // Lays out the cards and rows afresh.
    void Init();
    Q_INVOKABLE void OnClickSlot(int type);
    Q_INVOKABLE void OnClickSkill(int row);

    // A card for a kind with `owned` slots: the number it sells (the last one once maxed), whether
    // it is maxed, its bonus line, its price and whether the gems at hand pay it.
    static QVariantMap slotCard(SlotType type, int owned);
    // The row of a hero's active skill charges.
    static QVariantMap chargeRow(const Hero* hero);
    static QVariantMap lockedRow(int row);

    QVariantList slotCards() const { return slotCards_; }
    QVariantList skillRows() const { return skillRows_; }

Q_SIGNALS:
    void changed();

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    void layCards();
    void SetupChargeItems();
    void ShowSkillLockedMessage(const QVariantMap& row);
    // Marks each row whose price the gems at hand pay.
    static void markAffordable(QVariantList& rows);

    QVariantList slotCards_;
    QVariantList skillRows_;
    // The gems at hand the cards were laid for.
    int laidGems_ = -1;
};
