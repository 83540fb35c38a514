/*
 * Clips a picture or a flat colour to a pie whose angle follows the fill, and keeps the picture
 * rendered at the item's current size between paints.
 */
#include "RadialFill.h"

#include "ArtProvider.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace engine {

RadialFill::RadialFill(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &RadialFill::changed, this, [this] { update(); });
}

void RadialFill::setSource(const QString& source)
{
    if (source == source_) return;
    source_ = source;
    // Dropped so that the next paint renders the new source even at an unchanged size.
    image_ = {};
    Q_EMIT changed();
}

void RadialFill::setFill(double fill)
{
    fill = std::clamp(fill, 0.0, 1.0);
    if (fill == fill_) return;
    fill_ = fill;
    Q_EMIT changed();
}

void RadialFill::paint(QPainter* painter)
{
    if (fill_ <= 0) return;
    const QRectF box = boundingRect();
    QPainterPath pie;
    pie.moveTo(box.center());
    // The ellipse is three times the box's size, so the pie reaches the box's corners; a fill of
    // 0.25 sweeps 90 degrees clockwise from the top.
    pie.arcTo(box.adjusted(-box.width(), -box.height(), box.width(), box.height()), 90, -360 * fill_);
    pie.closeSubpath();
    painter->setClipPath(pie);
    static const QString prefix = QStringLiteral("image://art/");
    if (source_.startsWith(prefix)) {
        if (image_.size() != box.size().toSize())
            image_ = ArtProvider::render(QStringLiteral(":/art/") + source_.mid(prefix.size()),
                                         box.size().toSize());
        painter->drawImage(box.topLeft(), image_);
    } else {
        painter->fillRect(box, color_);
    }
}

} // namespace engine
