#pragma once
// The requirements of the journey on offer, in a popup of their own: the stars its heroes must add
// up to and each requirement with its picture, ticked once a seated hero meets it. It opens from the
// journey's requirement row, and by itself when the automatic pick finds no heroes that will do,
// then saying so.

#include "Behaviour.h"
#include "OneInstance.h"

#include <QtCore/QString>
#include <QtCore/QVariantList>
#include <QtQml/qqmlregistration.h>

class JourneyRequirements : public engine::Behaviour, public OneInstance<JourneyRequirements>
{
    Q_OBJECT
    QML_ELEMENT
    // Opened because the automatic pick found nothing.
    Q_PROPERTY(bool missing READ missing NOTIFY changed)
    // "seated/needed" stars, and whether the seated heroes have them.
    Q_PROPERTY(QString stars READ stars NOTIFY changed)
    Q_PROPERTY(bool starsMet READ starsMet NOTIFY changed)
    // Each requirement a record: "text" (a label key), "art", "met".
    Q_PROPERTY(QVariantList requirements READ requirements NOTIFY changed)

public:
    explicit JourneyRequirements(QObject* parent = nullptr) : Behaviour(parent) {}

    void Show(bool missing, const QString& stars, bool starsMet, const QVariantList& requirements);

    bool missing() const { return missing_; }
    QString stars() const { return stars_; }
    bool starsMet() const { return starsMet_; }
    QVariantList requirements() const { return requirements_; }

Q_SIGNALS:
    void changed();

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    bool missing_ = false;
    QString stars_;
    bool starsMet_ = false;
    QVariantList requirements_;
};
