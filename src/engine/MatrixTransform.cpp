/*
 * Holds a 2D matrix for Qt Quick: setMatrix() stores it and calls update(), and Qt reads it
 * through applyTo().
 */
#include "MatrixTransform.h"

#include <QtGui/QMatrix4x4>

namespace engine {

MatrixTransform::MatrixTransform(QQuickItem* item) : QQuickTransform(item)
{
    appendToItem(item);
}

void MatrixTransform::setMatrix(const QTransform& matrix)
{
    if (matrix == matrix_) return;
    matrix_ = matrix;
    update();
}

void MatrixTransform::applyTo(QMatrix4x4* matrix) const
{
    *matrix *= QMatrix4x4(matrix_);
}

} // namespace engine
