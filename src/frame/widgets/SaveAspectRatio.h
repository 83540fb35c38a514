#pragma once
// Keeps a picture's proportions: sets its node's height from its width so that it matches the
// picture's own size, and, with `changePosition`, raises it by that height above its parent's top
// edge, as the world map lays out its strips. It runs when enabled with `restoreOnEnable`, and
// when the world map asks.

#include "Behaviour.h"

#include <QtCore/QPointer>
#include <QtCore/QSizeF>
#include <QtQml/qqmlregistration.h>

class SaveAspectRatio : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF imageSize MEMBER imageSize NOTIFY settingsChanged)
    Q_PROPERTY(bool restoreOnEnable MEMBER restoreOnEnable NOTIFY settingsChanged)
    Q_PROPERTY(bool changePosition MEMBER changePosition NOTIFY settingsChanged)
    // The item to resize; its own node when none is set.
    Q_PROPERTY(QQuickItem* rectTransform MEMBER rectTransform NOTIFY settingsChanged)

public:
    explicit SaveAspectRatio(QObject* parent = nullptr) : Behaviour(parent) {}

    QSizeF imageSize;
    bool restoreOnEnable = false;
    bool changePosition = false;
    QQuickItem* rectTransform = nullptr;

    // A picture without a size of its own is a fault of its template, and throws.
    Q_INVOKABLE void RestoreOriginalAspectRatio();

Q_SIGNALS:
    void settingsChanged();

protected:
    void onEnable() override;
};
