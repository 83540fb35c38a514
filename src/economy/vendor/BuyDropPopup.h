#pragma once
// The purchase popup of a vendor's drop card: the drop's picture, name, rarity and amount, the
// price and the buy button, whose one action the vendor tab sets each time it opens the popup. It
// stays open while purchases are on their way, and draws its price against the gems they leave.

#include "Behaviour.h"
#include "ChestsWindow.h"
#include "OneInstance.h"
#include "Pressable.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

class BuyDropPopup : public engine::Behaviour, public OneInstance<BuyDropPopup>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Pressable* purchaseButton MEMBER purchaseButton REQUIRED)
    Q_PROPERTY(engine::Pressable* closeButton MEMBER closeButton REQUIRED)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString rarity READ rarity NOTIFY changed)
    Q_PROPERTY(QString value READ value NOTIFY changed)
    Q_PROPERTY(QString art READ art NOTIFY changed)
    Q_PROPERTY(QString tint READ tint NOTIFY changed)
    Q_PROPERTY(QString price READ price NOTIFY changed)
    Q_PROPERTY(bool affordable READ affordable NOTIFY changed)

public:
    // Known from its making on, as it waits in the popup host, hidden, for the vendor to open it.
    explicit BuyDropPopup(QObject* parent = nullptr) : Behaviour(parent) { claimInstance(); }

    // `id` is the drop's number among the vendor's deals.
    void Init(const ChestsWindow::DropLook& look, int price, int id);
    // Replaces the buy button's action.
    void AddButtonClickEvent(std::function<void()> onClick);

    QString title() const { return look_.title; }
    QString rarity() const { return look_.rarity; }
    QString value() const { return look_.value; }
    QString art() const { return look_.art; }
    QString tint() const { return look_.tint; }
    QString price() const;
    bool affordable() const;
    // Whether it is up on the drop of that number.
    bool shows(int id) const;

Q_SIGNALS:
    void changed();

protected:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

private:
    // Whether the drop shown is being bought: its purchase is on its way.
    bool ownOnItsWay() const;
    void redraw();

    engine::Pressable* purchaseButton = nullptr;
    engine::Pressable* closeButton = nullptr;
    ChestsWindow::DropLook look_;
    int price_ = 0;
    int id_ = 0;
    bool shownAffordable_ = false;
    std::function<void()> onClick_;
};
