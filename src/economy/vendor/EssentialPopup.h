#pragma once
// The purchase popup of an essential: its picture, the two boxes of what the next level brings, the
// price and the buy button. A purchase raises the saved level and refreshes the card. It stays open
// while purchases are on their way, and draws its price against the gems they leave.

#include "Behaviour.h"
#include "Essentials.h"
#include "OneInstance.h"
#include "Pressable.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

class EssentialPopup : public engine::Behaviour, public OneInstance<EssentialPopup>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Pressable* buyButton MEMBER buyButton REQUIRED)
    Q_PROPERTY(engine::Pressable* closeButton MEMBER closeButton REQUIRED)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString art READ art NOTIFY changed)
    Q_PROPERTY(QString leftTitle READ leftTitle NOTIFY changed)
    Q_PROPERTY(QString leftText READ leftText NOTIFY changed)
    Q_PROPERTY(QString rightTitle READ rightTitle NOTIFY changed)
    Q_PROPERTY(QString rightText READ rightText NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString bottomDescription READ bottomDescription NOTIFY changed)
    Q_PROPERTY(QString price READ price NOTIFY changed)
    Q_PROPERTY(bool affordable READ affordable NOTIFY changed)

public:
    // Known from its making on, as it waits in the popup host, hidden, for the vendor to open it.
    explicit EssentialPopup(QObject* parent = nullptr) : Behaviour(parent) { claimInstance(); }

    void Init(const EssentialCard& card, std::function<void()> onBuy);
    void BuyEssential();

    QString title() const;
    QString art() const;
    QString leftTitle() const;
    QString leftText() const;
    QString rightTitle() const;
    QString rightText() const;
    QString description() const;
    QString bottomDescription() const;
    QString price() const { return QString::number(card_.price); }
    bool affordable() const;

Q_SIGNALS:
    void changed();

protected:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

private:
    // Whether the essential shown is being bought: its purchase is on its way.
    bool ownOnItsWay() const;
    void redraw();

    engine::Pressable* buyButton = nullptr;
    engine::Pressable* closeButton = nullptr;
    EssentialCard card_;
    bool shownAffordable_ = false;
    std::function<void()> onBuyCallback;
};
