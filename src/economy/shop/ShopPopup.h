#pragma once
// The gem packs in a popup of their own, which the world map opens when a building costs more gems
// than the player has: how many are missing, and every pack with the purchase bonus card. A pack
// bought here closes the popup.

#include "Behaviour.h"
#include "OneInstance.h"
#include "Pressable.h"

#include <QtCore/QVariantList>
#include <QtQml/qqmlregistration.h>

class ShopPopup : public engine::Behaviour, public OneInstance<ShopPopup>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Pressable* closeButton MEMBER closeButton REQUIRED)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QVariantList gemCards READ gemCards NOTIFY changed)
    Q_PROPERTY(QVariantMap bonusCard READ bonusCard NOTIFY changed)

public:
    explicit ShopPopup(QObject* parent = nullptr) : Behaviour(parent) { claimInstance(); }

    // The gems the player lacked for `price`.
    void SetPrice(double price);
    Q_INVOKABLE void purchaseGemPack(int id);

    QString subtitle() const { return subtitle_; }
    QVariantList gemCards() const { return gemCards_; }
    QVariantMap bonusCard() const { return bonusCard_; }

Q_SIGNALS:
    void changed();

protected:
    void onCreate() override;
    void onEnable() override;

private:
    void setMissing(int gems);
    void buildCards();

    engine::Pressable* closeButton = nullptr;
    QString subtitle_;
    QVariantList gemCards_;
    QVariantMap bonusCard_;
};
