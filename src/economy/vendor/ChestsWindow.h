#pragma once
// The shop's vendor tab: the two essentials' cards, the vendor's chest and drop deals of the shop
// record, and a countdown to the deals' renewal. Built afresh each time the tab shows, and again
// when a new shop record brings other deals.

#include "Behaviour.h"
#include "Essentials.h"
#include "OneInstance.h"
#include "Pressable.h"
#include "ShopData.h"

#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>
#include <QtQml/qqmlregistration.h>

class ChestsWindow : public engine::Behaviour, public OneInstance<ChestsWindow>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Pressable* liberatorCard MEMBER liberatorCard REQUIRED)
    Q_PROPERTY(engine::Pressable* locksmithCard MEMBER locksmithCard REQUIRED)
    Q_PROPERTY(QVariantMap liberator READ liberator NOTIFY changed)
    Q_PROPERTY(QVariantMap locksmith READ locksmith NOTIFY changed)
    Q_PROPERTY(QString newDeal READ newDeal NOTIFY changed)
    Q_PROPERTY(int deals READ deals NOTIFY changed)
    Q_PROPERTY(QVariantList chestCards READ chestCards NOTIFY changed)
    Q_PROPERTY(QVariantList dropCards READ dropCards NOTIFY changed)

public:
    // Liberator cards say they are locked until this tutorial stage.
    static constexpr int liberatorTutorialStage = 30;

    explicit ChestsWindow(QObject* parent = nullptr) : Behaviour(parent) { claimInstance(); }

    void Init();
    void SelectEssential(EssentialType type);
    // The card of the type, at its new saved level, once it has been bought.
    void EssentialNewLevel(EssentialType type);
    // A card's tap, by its number in its row from 1.
    Q_INVOKABLE void BuyChest(int id);
    Q_INVOKABLE void BuyDrop(int id);
    // A new shop record was stored: an open tab whose deals changed is rebuilt, and a purchase
    // popup open over it closed.
    void ShopChanged(const ShopData& before);

    QVariantMap liberator() const { return view(liberator_); }
    QVariantMap locksmith() const { return view(locksmith_); }
    QString newDeal() const { return newDeal_; }
    int deals() const { return static_cast<int>(chestCards_.size() + dropCards_.size()); }
    QVariantList chestCards() const { return chestCards_; }
    QVariantList dropCards() const { return dropCards_; }

    // What a drop card shows: its title, rarity line, value and picture.
    struct DropLook
    {
        QString name;
        QString title;
        QString rarity;
        QString value;
        QString art;
        QString tint;
        // The purchase's category for the analytics: the rarity word (a relics card's hero) and the
        // name, in lower case and never translated.
        std::string category;
    };
    static DropLook dropLook(const ShopData::DropCard& card);

Q_SIGNALS:
    void changed();

protected:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

private:
    static QVariantMap view(const EssentialCard& card);
    engine::Routine NewDealTimer(int time);
    EssentialCard& cardOf(EssentialType type);
    void buildCards();
    // Grants a bought drop card's loot and reports the purchase.
    static void grantDrop(const ShopData::DropCard& card, const DropLook& look);

    engine::Pressable* liberatorCard = nullptr;
    engine::Pressable* locksmithCard = nullptr;
    EssentialCard liberator_;
    EssentialCard locksmith_;
    QString newDeal_;
    QVariantList chestCards_;
    QVariantList dropCards_;
    // The gems at hand the cards were built for.
    int laidGems_ = -1;
};
