#include "Display.h"

#include <QtQml/QJSEngine>

namespace engine {

Display& Display::instance()
{
    static Display* display = new Display; // lives as long as the process; QML never owns it
    return *display;
}

Display* Display::create(QQmlEngine*, QJSEngine*)
{
    // Left to QML, the instance would die with the first engine, and a new start has another.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void Display::update(double pixelScale, QMarginsF safeArea, double aspect)
{
    if (pixelScale == pixelScale_ && safeArea == safeArea_ && aspect == aspect_) return;
    pixelScale_ = pixelScale;
    safeArea_ = safeArea;
    aspect_ = aspect;
    Q_EMIT changed();
}

} // namespace engine
