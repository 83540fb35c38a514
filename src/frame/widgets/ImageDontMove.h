#pragma once
// Holds a picture still while the panels around it move, letting it follow one node alone: at
// the end of every frame it stands where it started, shifted by as much as `parentTransform` has
// moved since then.

#include "Behaviour.h"

#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>

class ImageDontMove : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* parentTransform MEMBER parentTransform REQUIRED)

public:
    explicit ImageDontMove(QObject* parent = nullptr) : Behaviour(parent) {}

    // Positions on the screen, in the scene's coordinates.
    QPointF startPosition;
    QPointF startParentPosition;
    QPointF parentShift;

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    static QPointF scenePosition(const QQuickItem* item);

    QQuickItem* parentTransform = nullptr;
};
