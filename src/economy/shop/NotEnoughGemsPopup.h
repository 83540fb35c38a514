#pragma once
// The popup that opens whenever a gem purchase finds too few gems: two gem packs chosen for the
// missing amount, a special offer and a plain one, and a way to the shop. A pack bought here runs
// the refused purchase once more.

#include "Behaviour.h"
#include "OneInstance.h"
#include "Pressable.h"

#include <QtCore/QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <utility>
#include <vector>

struct ShopData;

class NotEnoughGemsPopup : public engine::Behaviour, public OneInstance<NotEnoughGemsPopup>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Pressable* closeButton MEMBER closeButton REQUIRED)
    Q_PROPERTY(engine::Pressable* shopButton MEMBER shopButton REQUIRED)
    Q_PROPERTY(QVariantList offers READ offers NOTIFY changed)
    Q_PROPERTY(int amountOfGems READ amountOfGems NOTIFY changed)

public:
    // Reachable from its making on, while it is still closed.
    explicit NotEnoughGemsPopup(QObject* parent = nullptr) : Behaviour(parent) { claimInstance(); }

    void Show();
    // The missing gems and the purchase to try again after a pack is bought.
    void Init(int amountOfGems, std::function<void()> onSuccess);
    Q_INVOKABLE void purchaseGemPack(int id);
    void GoToShop();
    void Hide();

    // The two cards offered for a shortage, by gem card index: the special offer (labelled) and
    // the plain one, each the smallest with more gems than missing, else the largest.
    static std::pair<int, int> chooseOffers(const ShopData& shop, int amountOfGems);
    // Of two cards offered, the one a player most wants, drawn as the popup's main action: the
    // cheaper of those that cover the shortage (at one price, the one with more gems), else the one
    // with more gems. -1 when neither is a card.
    static int mainOffer(const ShopData& shop, int first, int second, int amountOfGems);

    QVariantList offers() const { return offers_; }
    int amountOfGems() const { return amountOfGems_; }

Q_SIGNALS:
    void changed();

protected:
    void onCreate() override;

private:
    engine::Pressable* closeButton = nullptr;
    engine::Pressable* shopButton = nullptr;
    QVariantList offers_;
    int amountOfGems_ = 0;
    std::function<void()> onSuccessPurchase;
    // Counts the popup's showings, so that a pack granted late retries only the showing it was
    // bought from.
    int showing_ = 0;
};
