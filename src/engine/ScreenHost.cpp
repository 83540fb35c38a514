/*
 * Each change of the parent item's size or of the safe area runs one layout pass, which derives
 * scale, size and position together and updates Display before it signals the change.
 */
#include "ScreenHost.h"

#include "Display.h"

#include <QtGui/QMouseEvent>
#include <QtQuick/QQuickWindow>

namespace engine {

ScreenHost::ScreenHost(QQuickItem* windowRoot) : QQuickItem(windowRoot)
{
    setClip(true);
    // Scaling about the default centre would shift the item off the position that relayout sets.
    setTransformOrigin(QQuickItem::TopLeft);
    setAcceptedMouseButtons(Qt::LeftButton);
    connect(windowRoot, &QQuickItem::widthChanged, this, &ScreenHost::relayout);
    connect(windowRoot, &QQuickItem::heightChanged, this, &ScreenHost::relayout);
    relayout();
}

void ScreenHost::setSafeArea(QMarginsF pixels)
{
    safeAreaPixels_ = pixels;
    relayout();
}

void ScreenHost::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void ScreenHost::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void ScreenHost::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void ScreenHost::relayout()
{
    const QQuickItem* window = parentItem();
    // At least 1, since the scale made from these is a divisor below.
    const double w = std::max(1.0, window->width());
    const double h = std::max(1.0, window->height());
    // A window wider than 3:4 shows the game at 3:4, centred.
    const double shownWidth = std::min(w, h * widestAspect);
    // A 1000 by 1000 window shows 750 across: scale 1, height 1000, x 125. One of 375 by 812 gives
    // scale 0.5, height 1624, x 0.
    scale_ = shownWidth / designWidth;
    setScale(scale_);
    setSize(QSizeF(designWidth, h / scale_));
    setPosition(QPointF((w - shownWidth) / 2, 0));
    safeArea_ = safeAreaPixels_ / scale_;
    // The item may not be in a window yet.
    const double dpr = QQuickItem::window() ? QQuickItem::window()->devicePixelRatio() : 1.0;
    Display::instance().update(scale_ * dpr, safeArea_, height() / designWidth);
    Q_EMIT layoutChanged();
}

} // namespace engine
