#pragma once
// The shop's vendor tab: the two essentials' cards, the vendor's chest and drop deals of the shop
// record, and a countdown to the deals' renewal. Built afresh each time the tab shows.

#include "Behaviour.h"
#include "Essentials.h"
#include "Pressable.h"

#include <QtCore/QVariantMap>
#include <QtQml/qqmlregistration.h>

class ChestsWindow : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Pressable* liberatorCard MEMBER liberatorCard REQUIRED)
    Q_PROPERTY(engine::Pressable* locksmithCard MEMBER locksmithCard REQUIRED)
    Q_PROPERTY(QVariantMap liberator READ liberator NOTIFY changed)
    Q_PROPERTY(QVariantMap locksmith READ locksmith NOTIFY changed)
    Q_PROPERTY(QString newDeal READ newDeal NOTIFY changed)
    Q_PROPERTY(int deals READ deals NOTIFY changed)

public:
    // Liberator cards say they are locked until this tutorial stage.
    static constexpr int liberatorTutorialStage = 30;

    explicit ChestsWindow(QObject* parent = nullptr) : Behaviour(parent) {}

    void Init();
    void SelectEssential(EssentialType type);
    // The card of the type, at its new saved level, once it has been bought.
    void EssentialNewLevel(EssentialType type);

    QVariantMap liberator() const { return view(liberator_); }
    QVariantMap locksmith() const { return view(locksmith_); }
    QString newDeal() const { return newDeal_; }
    int deals() const { return deals_; }

Q_SIGNALS:
    void changed();

protected:
    void onCreate() override;
    void onEnable() override;

private:
    static QVariantMap view(const EssentialCard& card);
    engine::Routine NewDealTimer(int time);
    EssentialCard& cardOf(EssentialType type);

    engine::Pressable* liberatorCard = nullptr;
    engine::Pressable* locksmithCard = nullptr;
    EssentialCard liberator_;
    EssentialCard locksmith_;
    QString newDeal_;
    int deals_ = 0;
};
