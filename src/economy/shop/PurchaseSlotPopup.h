#pragma once
// The popup that sells one slot or one more skill charge: its picture, what it adds, its price and
// the one button that buys it. It has no shared background, only its own close control.

#include "Behaviour.h"
#include "OneInstance.h"
#include "Pressable.h"
#include "Slots.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <string>

class PurchaseSlotPopup : public engine::Behaviour, public OneInstance<PurchaseSlotPopup>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Pressable* purchaseButton MEMBER purchaseButton REQUIRED)
    Q_PROPERTY(engine::Pressable* closeButton MEMBER closeButton REQUIRED)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString bonus READ bonus NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(int price READ price NOTIFY changed)
    Q_PROPERTY(QString image READ image NOTIFY changed)
    Q_PROPERTY(bool affordable READ affordable NOTIFY changed)

public:
    // Reachable from its making on, while its popup is still closed.
    explicit PurchaseSlotPopup(QObject* parent = nullptr) : Behaviour(parent) { claimInstance(); }

    void Init(int slotId, SlotType type, const std::string& customTitle);
    void InitSkills(int slotId, const std::string& title, const std::string& heroName,
                    const std::string& skill);
    // The button's one action, replacing any earlier one.
    void AddButtonClickEvent(std::function<void()> action);
    void Show();
    void Hide();

    // The texts of a slot: its title, its bonus line and its description, label keys filled with
    // the slot's number and value, in the player's language.
    struct Texts
    {
        QString title;
        QString bonus;
        QString description;
    };
    static Texts textsOf(SlotType type, int slotId, const SlotPopupValues& values);
    static QString imageOf(SlotType type);

    QString title() const { return title_; }
    QString bonus() const { return bonus_; }
    QString description() const { return description_; }
    int price() const { return price_; }
    QString image() const { return image_; }
    bool affordable() const;

Q_SIGNALS:
    void changed();

protected:
    void onCreate() override;

private:
    engine::Pressable* purchaseButton = nullptr;
    engine::Pressable* closeButton = nullptr;
    QString title_;
    QString bonus_;
    QString description_;
    int price_ = 0;
    QString image_;
    std::function<void()> action_;
};
