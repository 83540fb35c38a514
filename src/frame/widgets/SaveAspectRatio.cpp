/*
 * Derives a node's height from its current width and the picture's proportions; the width itself
 * is never changed.
 */
#include "SaveAspectRatio.h"

#include <QtQuick/QQuickItem>

#include <cmath>
#include <stdexcept>

namespace {
// Sizes this close are the same size: layout arithmetic leaves crumbs.
constexpr double sameSize = 1e-5;

bool differs(double a, double b)
{
    return std::abs(a - b) > sameSize;
}
} // namespace

void SaveAspectRatio::onEnable()
{
    if (restoreOnEnable) RestoreOriginalAspectRatio();
}

void SaveAspectRatio::RestoreOriginalAspectRatio()
{
    QQuickItem* rect = rectTransform ? rectTransform : node();
    if (!rect) return;
    if (imageSize.width() <= 0 || imageSize.height() <= 0)
        throw std::logic_error("SaveAspectRatio has no picture size to keep");
    const double width = rect->width();
    // A node already at the picture's own size is left alone, its y included.
    if (!differs(width, imageSize.width()) && !differs(rect->height(), imageSize.height())) return;
    // A 400 by 100 picture in a node 200 wide gives a height of 50.
    const double height = width * imageSize.height() / imageSize.width();
    rect->setHeight(height);
    if (changePosition) rect->setY(-height);
}
