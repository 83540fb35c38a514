#pragma once
// Serves the game's SVG art to templates as "image://art/<path>?tint=#RRGGBBAA&grey=1", drawn
// once for each size asked and cached; "over=<path>,<path>" draws more art over it in the same picture. Tint
// and greyscale happen here, not in shaders, because the software renderer draws no shader effects. The cache
// keeps the pictures asked for last up to a budget: a picture on the screen stays alive in its item whether
// cached or not, so the budget only bounds what is kept for screens that come back (a backdrop at the
// window's size is 2 MB).

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtQuick/QQuickImageProvider>

#include <QtCore/QCache>
#include <QtCore/QMutex>
#include <QtCore/QStringList>

namespace engine {

class ArtProvider : public QQuickImageProvider
{
public:
    // `root` is where the art lives, e.g. ":/art".
    explicit ArtProvider(QString root);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // Draws one SVG file at a size, and the files of `over` on it, stretched alike; an empty size
    // means the first file's own size. Throws when one is missing.
    static QImage render(const QString& file, QSize size, const QStringList& over = {});
    // Multiplies the picture's colours by `tint` (alpha included).
    static void applyTint(QImage& image, QColor tint);
    static void applyGreyscale(QImage& image);

private:
    QString root_;
    QMutex mutex_;
    QCache<QString, QImage> cache_;
};

} // namespace engine
