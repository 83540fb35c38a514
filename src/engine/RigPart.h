#pragma once
// One part of a rig (an arm, the head, the weapon): a flat child item of its Rig that draws the
// part's picture and is moved by a matrix, so it turns about its pivot and follows its parent part
// while keeping the art's back-to-front order. Its own coordinates are the rig units of the art
// at rest, so an item placed inside it at the staff's tip stays on the tip as the arm swings.

#include "MatrixTransform.h"

#include <QtGui/QImage>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

#include <string>

namespace engine {

class Rig;

class RigPart : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString partId READ partIdText CONSTANT)
    Q_PROPERTY(QPointF pivot READ pivot CONSTANT)

public:
    RigPart(Rig* rig, int index);

    const std::string& partId() const;
    QString partIdText() const { return QString::fromStdString(partId()); }
    int index() const { return index_; }
    // The point it turns about, in rig units of the art at rest.
    QPointF pivot() const;

    // Where a point of the art at rest is now, in the rig's own coordinates and in the scene's.
    Q_INVOKABLE QPointF rigPoint(QPointF restPoint) const;
    Q_INVOKABLE QPointF scenePoint(QPointF restPoint) const;

    // Rest units to the rig's pixels, set by the rig when it is posed.
    const QTransform& matrix() const { return transform_->matrix(); }
    void setMatrix(const QTransform& matrix) { transform_->setMatrix(matrix); }
    // Asks for the picture again after a change of size, tint or flash.
    void refreshArt();

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    Rig* rig_;
    int index_;
    MatrixTransform* transform_;
    QImage image_;
    QImage flash_;
    QRectF imageRect_;
    qreal flashAmount_ = 0;
};

} // namespace engine
