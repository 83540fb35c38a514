#include "Display.h"

namespace engine {

Display& Display::instance()
{
    static Display* display = new Display; // lives as long as the process; QML never owns it
    return *display;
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
