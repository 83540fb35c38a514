#pragma once
// A transform of an item by any 2D matrix. Rig parts and animated items carry one, which lets a
// part be turned, moved and stretched about its pivot while staying a flat child of its rig, so
// the parts draw back to front as the art orders them whatever their parents are.

#include <QtGui/QTransform>
#include <QtQuick/QQuickItem>

namespace engine {

class MatrixTransform : public QQuickTransform
{
public:
    // Appends itself to `item`, which owns it.
    explicit MatrixTransform(QQuickItem* item);

    const QTransform& matrix() const { return matrix_; }
    // Moves the item only when the matrix really changes.
    void setMatrix(const QTransform& matrix);

    void applyTo(QMatrix4x4* matrix) const override;

private:
    QTransform matrix_;
};

} // namespace engine
