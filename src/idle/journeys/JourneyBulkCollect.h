#pragma once
// The offer to finish every quick journey at once: how many the free heroes could make and the gem
// fee for all of them. Buying hands the journeys back to the panel, which completes them one by one.

#include "Behaviour.h"
#include "OneInstance.h"

#include <QtCore/QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

class JourneyBulkCollect : public engine::Behaviour, public OneInstance<JourneyBulkCollect>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString fee READ fee NOTIFY changed)
    Q_PROPERTY(bool affordable READ affordable NOTIFY changed)

public:
    explicit JourneyBulkCollect(QObject* parent = nullptr) : Behaviour(parent) {}

    // Opens the offer of `count` journeys for `gemCost` gems; `purchase` runs on the buy button.
    void Init(int gemCost, int count, std::function<void()> purchase);
    // The buy button: the popup closes and the journeys are set going.
    Q_INVOKABLE void OnPurchase();

    QString description() const { return description_; }
    QString fee() const { return QString::number(gemCost_); }
    bool affordable() const;

Q_SIGNALS:
    void changed();

protected:
    void onCreate() override;
    void onDestroy() override;
    void onUpdate() override;

private:
    void redraw();

    int gemCost_ = 0;
    QString description_;
    std::function<void()> purchase_;
    bool shownAffordable_ = false;
};
