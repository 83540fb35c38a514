#include "Display.h"

#include "ArtProvider.h"

#include <QtSvg/QSvgRenderer>

#include <QtQml/QJSEngine>

#include <algorithm>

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

namespace {

// The art's file, without the query that tints or greys it.
QString artFile(const QString& art)
{
    const qsizetype query = art.indexOf(QLatin1Char('?'));
    return QStringLiteral(":/art/") + (query < 0 ? art : art.left(query));
}

} // namespace

QSizeF Display::artSize(const QString& art) const
{
    const QSvgRenderer renderer(artFile(art));
    return renderer.isValid() ? QSizeF(renderer.defaultSize()) : QSizeF();
}

QRectF Display::artInk(const QString& art) const
{
    if (art.isEmpty()) return {};
    const QString file = artFile(art);
    if (auto known = ink_.constFind(file); known != ink_.constEnd()) return *known;
    // Drawn once at its own size, one pixel to a unit, which places a row's picture closely enough.
    // Missing art draws nothing here; the picture that names it says so.
    QImage image;
    try {
        image = ArtProvider::render(file, {});
    } catch (const std::exception&) {
        return {};
    }
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0) continue;
            top = std::min(top, y);
            bottom = y;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    const QRectF ink = bottom >= 0 ? QRectF(left, top, right - left + 1, bottom - top + 1) : QRectF();
    ink_.insert(file, ink);
    return ink;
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
