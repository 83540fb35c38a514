#pragma once
// Serves the game's SVG art to templates as "image://art/<path>?tint=#RRGGBBAA&grey=1", drawn
// once for each size asked and cached. Tint and greyscale happen here, not in shaders, because
// the software renderer draws no shader effects.

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtQuick/QQuickImageProvider>

#include <QtCore/QHash>
#include <QtCore/QMutex>

namespace engine {

class ArtProvider : public QQuickImageProvider
{
public:
    // `root` is where the art lives, e.g. ":/art".
    explicit ArtProvider(QString root);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // Draws one SVG file at a size; an empty size means its own size. Throws when it is missing.
    static QImage render(const QString& file, QSize size);
    // Multiplies the picture's colours by `tint` (alpha included).
    static void applyTint(QImage& image, QColor tint);
    static void applyGreyscale(QImage& image);

private:
    QString root_;
    QMutex mutex_;
    QHash<QString, QImage> cache_;
};

} // namespace engine
