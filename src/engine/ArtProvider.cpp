#include "ArtProvider.h"

#include "Log.h"
#include "Markup.h"

#include <QtCore/QCache>
#include <QtCore/QFile>
#include <QtCore/QMutex>
#include <QtCore/QThreadPool>
#include <QtCore/QUrlQuery>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>

#include <algorithm>

namespace engine {

namespace {

// The cache's budget and a picture's cost in it, in KiB of pixels.
constexpr qsizetype cacheBudgetKiB = 24 * 1024;
// The size an image asks for when it names none: the art's own.
constexpr QSize ownSizeAsked(-1, -1);

qsizetype costOf(const QImage& image)
{
    return std::max<qsizetype>(1, image.sizeInBytes() / 1024);
}

} // namespace

// The pictures drawn and kept, shared with the work drawn ahead.
struct ArtProvider::Store
{
    QString root;
    QMutex mutex;
    QCache<QString, QImage> cache{cacheBudgetKiB};

    // A picture drawn ahead that fails is neither logged nor kept: the game thread asks for it
    // again, and says so there.
    QImage picture(const QString& id, QSize requestedSize, bool ahead = false);
};

namespace {

thread_local QStringList drawnHere;

} // namespace

std::weak_ptr<ArtProvider::Store>& ArtProvider::latest()
{
    static std::weak_ptr<Store> store;
    return store;
}

ArtProvider::ArtProvider(QString root)
    : QQuickImageProvider(QQuickImageProvider::Image), store_(std::make_shared<Store>())
{
    store_->root = std::move(root);
    latest() = store_;
}

namespace {

QSvgRenderer& valid(QSvgRenderer& renderer, const QString& file)
{
    if (!renderer.isValid()) throw std::runtime_error("no art at " + file.toStdString());
    return renderer;
}

bool opaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255) return false;
    }
    return true;
}

} // namespace

QImage ArtProvider::render(const QString& file, QSize size, const QStringList& over)
{
    QSvgRenderer renderer(file);
    valid(renderer, file);
    QSize own = renderer.defaultSize();
    if (size.isEmpty())
        size = own;
    else if (size.width() <= 0)
        size.setWidth(size.height() * own.width() / std::max(1, own.height()));
    else if (size.height() <= 0)
        size.setHeight(size.width() * own.height() / std::max(1, own.width()));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter);
    for (const QString& layer : over) {
        QSvgRenderer above(layer);
        valid(above, layer).render(&painter);
    }
    painter.end();
    // Layers that cover the whole picture leave nothing behind it to show: without an alpha
    // channel the scene graph draws it without blending.
    if (!over.isEmpty() && opaque(image)) image = image.convertToFormat(QImage::Format_RGB32);
    return image;
}

void ArtProvider::applyTint(QImage& image, QColor tint)
{
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int r = tint.red(), g = tint.green(), b = tint.blue(), a = tint.alpha();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            QRgb p = line[x];
            line[x] = qRgba(qRed(p) * r * a / 65025, qGreen(p) * g * a / 65025, qBlue(p) * b * a / 65025,
                            qAlpha(p) * a / 255);
        }
    }
}

void ArtProvider::applyGreyscale(QImage& image)
{
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            QRgb p = line[x];
            // Premultiplied, so the grey stays within the alpha.
            int grey = (qRed(p) * 11 + qGreen(p) * 16 + qBlue(p) * 5) / 32;
            line[x] = qRgba(grey, grey, grey, qAlpha(p));
        }
    }
}

QImage ArtProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QImage image = store_->picture(id, requestedSize);
    if (size) *size = image.size();
    return image;
}

namespace {

// A single worker, beside the game thread: what is drawn ahead is drawn in turn. Unlike Qt's own
// pool, which the application drains as it goes, nothing but the providers waits for it.
struct AheadWorker : QThreadPool
{
    AheadWorker() { setMaxThreadCount(1); }
};
Q_GLOBAL_STATIC(AheadWorker, aheadWorker)

} // namespace

void ArtProvider::drawAhead(std::vector<std::pair<QString, QSize>> pictures)
{
    std::shared_ptr<Store> store = latest().lock();
    if (!store || pictures.empty()) return;
    aheadWorker->start([store, pictures = std::move(pictures)] {
        for (const auto& [id, size] : pictures)
            store->picture(id, size, true);
    });
}

void ArtProvider::waitForDrawnAhead()
{
    aheadWorker->waitForDone();
}

ArtProvider::~ArtProvider()
{
    // The drawing paints with the application's painters and fonts. The QML engine, and this
    // provider with it, goes before the application does: drawing left to the end of the process
    // would run on while the application and the statics it draws with are torn down.
    if (aheadWorker.exists() && !aheadWorker.isDestroyed()) aheadWorker->waitForDone();
}

QStringList ArtProvider::takeDrawnHere()
{
    return std::exchange(drawnHere, {});
}

QImage ArtProvider::Store::picture(const QString& id, QSize requestedSize, bool ahead)
{
    const QString key = id + QLatin1Char('@') + QString::number(requestedSize.width()) + QLatin1Char('x') +
                        QString::number(requestedSize.height());
    {
        QMutexLocker lock(&mutex);
        if (const QImage* found = cache.object(key)) return *found;
    }
    const qsizetype queryAt = id.indexOf(QLatin1Char('?'));
    const QString path = queryAt < 0 ? id : id.left(queryAt);
    const QUrlQuery query(queryAt < 0 ? QString() : id.mid(queryAt + 1));
    // Pieces that cannot ask for a size themselves (nine-sliced borders) name it in the query.
    QSize size0 = requestedSize;
    if (query.hasQueryItem(QStringLiteral("w")))
        size0 = QSize(query.queryItemValue(QStringLiteral("w")).toInt(),
                      query.queryItemValue(QStringLiteral("h")).toInt());
    // A layout that settles an item's width before its height asks for its picture first at no
    // height (or width), and a moment later at its real size: the first ask gets a blank picture
    // rather than a drawing that nobody sees, which would double the cost of a screen's first frame.
    if ((size0.width() <= 0) != (size0.height() <= 0)) {
        QImage blank(1, 1, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        return blank;
    }
    // Before its layout has run at all, a picture asks at no size (the art's own size is asked
    // as -1 by -1): it gets a blank of the art's own size, which sizes an item that takes its
    // size from its picture, and the drawing waits for the size it is shown at. Drawn, a
    // backdrop at its own size took 4 MB and the time of a screen-sized drawing, for nobody.
    if (size0.width() <= 0 && size0.height() <= 0 && size0 != ownSizeAsked) {
        const QSize own = QSvgRenderer(root + QLatin1Char('/') + path).defaultSize();
        // Art that cannot be read is drawn below, which says so.
        if (!own.isEmpty()) {
            QImage blank(own, QImage::Format_ARGB32_Premultiplied);
            blank.fill(Qt::transparent);
            return blank;
        }
    }
    QImage image;
    try {
        QStringList over;
        for (const QString& layer : query.queryItemValue(QStringLiteral("over"), QUrl::FullyDecoded)
                                        .split(QLatin1Char(','), Qt::SkipEmptyParts))
            over.append(root + QLatin1Char('/') + layer);
        image = render(root + QLatin1Char('/') + path, size0, over);
        if (query.hasQueryItem(QStringLiteral("tint")))
            applyTint(image, Markup::gameColour(query.queryItemValue(QStringLiteral("tint"))));
        if (query.queryItemValue(QStringLiteral("grey")) == QLatin1String("1")) applyGreyscale(image);
    } catch (const std::exception& e) {
        if (ahead) return {};
        Log::error(e.what(), "art provider");
        image = QImage(std::max(1, requestedSize.width()), std::max(1, requestedSize.height()),
                       QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    drawnHere.append(key);
    if (query.queryItemValue(QStringLiteral("keep")) == QLatin1String("0")) return image;
    QMutexLocker lock(&mutex);
    cache.insert(key, new QImage(image), costOf(image));
    return image;
}

} // namespace engine
