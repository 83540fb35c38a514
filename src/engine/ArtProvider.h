#pragma once
// Serves the game's SVG art to templates as "image://art/<path>?tint=#RRGGBBAA&grey=1", drawn
// once for each size asked and cached ("keep=0" leaves a picture out of the cache); "over=<path>,<path>"
// draws more art over it in the same picture. Tint and greyscale happen here, not in shaders, because the
// software renderer draws no shader effects. The cache keeps the pictures asked for last up to a budget: a
// picture on the screen stays alive in its item whether cached or not, so the budget only bounds what is kept
// for screens that come back (a backdrop at the window's size is 2 MB). A screen whose first frame would draw
// many pictures may have them drawn ahead, on a worker thread, into the same cache.

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtQuick/QQuickImageProvider>

#include <QtCore/QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace engine {

class ArtProvider : public QQuickImageProvider
{
public:
    // `root` is where the art lives, e.g. ":/art". The provider made last is the one that
    // `drawAhead` draws for.
    explicit ArtProvider(QString root);
    // Waits for what is being drawn ahead.
    ~ArtProvider() override;

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // Draws pictures (an id as templates name it, and the size they will ask for) into the cache on
    // a worker thread, for a screen whose first frame would otherwise draw them.
    static void drawAhead(std::vector<std::pair<QString, QSize>> pictures);
    // Returns once everything asked to be drawn ahead is drawn.
    static void waitForDrawnAhead();
    // The pictures ("id@WxH") this thread has drawn since it last asked.
    static QStringList takeDrawnHere();

    // Draws one SVG file at a size, and the files of `over` on it, stretched alike; an empty size
    // means the first file's own size. Throws when one is missing.
    static QImage render(const QString& file, QSize size, const QStringList& over = {});
    // Multiplies the picture's colours by `tint` (alpha included).
    static void applyTint(QImage& image, QColor tint);
    static void applyGreyscale(QImage& image);

private:
    struct Store;
    // The store of the provider made last.
    static std::weak_ptr<Store>& latest();

    std::shared_ptr<Store> store_;
};

} // namespace engine
