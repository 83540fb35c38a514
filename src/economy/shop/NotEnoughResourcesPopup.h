#pragma once
// The popup that sells missing gold, mana, dust or a hero's relics for gems: it asks the service
// what each missing amount costs, and on the player's word exchanges them one by one, each paid on
// its own answer. The caller's action runs once everything has arrived; a retry buys only what is
// still missing.

#include "Behaviour.h"
#include "OneInstance.h"
#include "Pressable.h"

#include "Vocabulary.h"

#include <QtCore/QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <string>
#include <vector>

class NotEnoughResourcesPopup : public engine::Behaviour, public OneInstance<NotEnoughResourcesPopup>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Pressable* buyButton MEMBER buyButton REQUIRED)
    Q_PROPERTY(engine::Pressable* closeButton MEMBER closeButton REQUIRED)
    Q_PROPERTY(QVariantList items READ items NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString priceText READ priceText NOTIFY changed)
    Q_PROPERTY(bool buyable READ buyable NOTIFY changed)
    Q_PROPERTY(bool locked READ locked NOTIFY changed)

public:
    // Reachable from its making on, while it is still closed.
    explicit NotEnoughResourcesPopup(QObject* parent = nullptr) : Behaviour(parent) { claimInstance(); }

    // How far the mana a player has ever collected reaches: six times over.
    static constexpr double exchangeLimit = 6;

    void Show();
    void Hide();
    // The full price in a currency; what is missing of it is sold.
    void Init(rules::Currency currency, double amount, std::function<void()> callback);
    // The missing mana and relics of a hero's rank-up; the caller adds its action after.
    void Init(const QString& relicArt, const std::string& heroName, double manaAmount, int relicsAmount);
    void addOnSuccess(std::function<void()> action);
    void BuyItems();

    // The missing part of a price, whole and rounded up, so that the purchase is never short.
    static double missing(double price, double balance);

    QVariantList items() const { return items_; }
    QString subtitle() const { return subtitle_; }
    QString priceText() const { return priceText_; }
    bool buyable() const { return waiting_ == 0 && !impossibleToBuy && !wants_.empty(); }
    bool locked() const { return impossibleToBuy; }

Q_SIGNALS:
    void changed();

protected:
    void onCreate() override;

private:
    struct Want
    {
        std::string resource;
        std::string type;
        double amount = 0;
        int gems = 0;
        bool quoted = false;
        bool bought = false;
    };
    void reset();
    void want(const std::string& resource, const std::string& type, double amount, const QString& art);
    void quote(std::size_t index);
    void finishIfDone();
    int gemsPrice() const;

    engine::Pressable* buyButton = nullptr;
    engine::Pressable* closeButton = nullptr;
    QVariantList items_;
    QString subtitle_;
    QString priceText_;
    std::vector<Want> wants_;
    bool impossibleToBuy = false;
    double amountOfManaToCollect = 0;
    int waiting_ = 0;
    bool buying_ = false;
    // Bumped at each opening, so answers of an earlier one are ignored.
    int opening_ = 0;
    std::vector<std::function<void()>> onSuccess;
};
