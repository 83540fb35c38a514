/*
 * Renders the art once at the size of a single copy, caches that image and draws it up to four
 * times, flipped as the mirrors ask. Setters and size or display changes only request a repaint;
 * paint() works out the cell and its pixel size, and picture() renders again when the art or that
 * size differs from the cached one.
 */
#include "UIMirror.h"

#include "ArtProvider.h"
#include "Display.h"
#include "Log.h"

#include <QtGui/QPainter>

#include <cmath>

namespace {
constexpr const char* artRoot = ":/art/";
constexpr double half = 0.5;
} // namespace

UIMirror::UIMirror(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, &UIMirror::followScale);
    connect(this, &QQuickItem::heightChanged, this, &UIMirror::followScale);
    connect(&engine::Display::instance(), &engine::Display::changed, this, &UIMirror::followScale);
}

void UIMirror::setArt(const QString& art)
{
    if (art == art_) return;
    art_ = art;
    Q_EMIT artChanged();
    update();
}

void UIMirror::setMirrorHorizontal(bool on)
{
    if (on == mirrorHorizontal_) return;
    mirrorHorizontal_ = on;
    Q_EMIT mirrorChanged();
    update();
}

void UIMirror::setMirrorVertical(bool on)
{
    if (on == mirrorVertical_) return;
    mirrorVertical_ = on;
    Q_EMIT mirrorChanged();
    update();
}

void UIMirror::followScale()
{
    // Painted at the screen's own density, so the copies are as sharp as any other picture.
    const double scale = std::max(1.0, engine::Display::instance().pixelScale());
    // Rounded up so that a fraction of a pixel still gets room: 100.3 wide at scale 1.5 needs
    // 150.45 and gets 151.
    setTextureSize(
        QSize(static_cast<int>(std::ceil(width() * scale)), static_cast<int>(std::ceil(height() * scale))));
    update();
}

QRectF UIMirror::sourceCell(const QRectF& box, bool horizontal, bool vertical)
{
    return {box.topLeft(),
            QSizeF(box.width() * (horizontal ? half : 1.0), box.height() * (vertical ? half : 1.0))};
}

void UIMirror::drawMirrored(QPainter& painter, const QImage& picture, const QRectF& box, bool horizontal,
                            bool vertical)
{
    const QRectF cell = sourceCell(box, horizontal, vertical);
    // The unflipped copy first, then across, then down, then both ways.
    const int flips[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (const auto& flip : flips) {
        const bool across = flip[0] < 0, down = flip[1] < 0;
        // With only the horizontal mirror on, the first two passes draw and the two downward ones
        // are skipped.
        if ((across && !horizontal) || (down && !vertical)) continue;
        // A flipped copy is the unflipped one reflected in the box's middle line.
        const QPointF centre(cell.center().x() + (across ? cell.width() : 0.0),
                             cell.center().y() + (down ? cell.height() : 0.0));
        painter.save();
        // With the origin at the copy's centre, a negative scale flips the picture in place. In a
        // box 100 wide mirrored across, the cell is 50 wide, so the centres lie at x 25 and 75.
        painter.translate(centre);
        painter.scale(flip[0], flip[1]);
        painter.drawImage(QRectF(-cell.width() / 2, -cell.height() / 2, cell.width(), cell.height()),
                          picture);
        painter.restore();
    }
}

const QImage& UIMirror::picture(QSize pixels)
{
    if (pictureArt_ != art_ || picture_.size() != pixels) {
        // Art that is missing is reported once for each size, not on every frame drawn.
        pictureArt_ = art_;
        // If render throws, this blank image stays cached under the new art and size, so the next
        // paint matches it and does not try again.
        picture_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        picture_.fill(Qt::transparent);
        picture_ = engine::ArtProvider::render(QString::fromLatin1(artRoot) + art_, pixels);
    }
    return picture_;
}

void UIMirror::paint(QPainter* painter)
{
    // An empty box would also make the divisions by its width and height below meaningless.
    if (art_.isEmpty() || width() <= 0 || height() <= 0) return;
    // Exceptions stop here: this is called from the scene graph, which knows none.
    engine::guarded("UIMirror", [&] {
        const QRectF box(0, 0, width(), height());
        const QRectF cell = sourceCell(box, mirrorHorizontal_, mirrorVertical_);
        const QSize texture = textureSize().isEmpty() ? box.size().toSize() : textureSize();
        // The cell takes its share of the texture: half of a box 100 wide on a texture of 200
        // pixels gives 100. At least one pixel each way keeps the image from being empty.
        const QSize pixels(
            std::max(1, static_cast<int>(std::ceil(cell.width() * texture.width() / box.width()))),
            std::max(1, static_cast<int>(std::ceil(cell.height() * texture.height() / box.height()))));
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        drawMirrored(*painter, picture(pixels), box, mirrorHorizontal_, mirrorVertical_);
    });
}
