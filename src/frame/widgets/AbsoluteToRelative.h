#pragma once
// Turns a node placed at a fixed point into one placed in proportion to a parent, so that it
// keeps its place on the picture when the parent is resized: the world map's path points use it.
// The anchor is the node's centre as a share of the parent's width and height, from its top left.

#include "Behaviour.h"

#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtCore/QSizeF>
#include <QtQml/qqmlregistration.h>

class AbsoluteToRelative : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* parentTransform READ parentTransform NOTIFY placed)
    Q_PROPERTY(QSizeF parentSize MEMBER parentSize NOTIFY placed)
    Q_PROPERTY(QPointF localPosition MEMBER localPosition NOTIFY placed)
    Q_PROPERTY(QPointF anchor MEMBER anchor NOTIFY placed)

public:
    explicit AbsoluteToRelative(QObject* parent = nullptr) : Behaviour(parent) {}

    QQuickItem* parentTransform() const { return parentTransform_; }
    QSizeF parentSize;
    // The node's centre in the parent, in the parent's own units.
    QPointF localPosition;
    QPointF anchor;

    // Anchors the node in `parent`, or, given none, in its great-grandparent.
    Q_INVOKABLE void Init(QQuickItem* parent);
    void ToRelative();

Q_SIGNALS:
    void placed();

private:
    void followParent();

    QPointer<QQuickItem> parentTransform_;
    QMetaObject::Connection widthFollow_;
    QMetaObject::Connection heightFollow_;
};
