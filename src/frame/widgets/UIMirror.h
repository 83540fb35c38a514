#pragma once
// A picture that fills its box with mirrored copies of itself, so that a symmetric frame or
// ornament is drawn once and shown whole. Mirrored across, the picture is squeezed into the left
// half and its mirror image fills the right; mirrored down, into the upper half with its mirror
// image below; both ways, four copies fill the four quarters. With neither it is drawn plainly.

#include <QtGui/QImage>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickPaintedItem>

class UIMirror : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // A path under the art folder, as pictures take it.
    Q_PROPERTY(QString art READ art WRITE setArt NOTIFY artChanged)
    Q_PROPERTY(bool mirrorHorizontal READ mirrorHorizontal WRITE setMirrorHorizontal NOTIFY mirrorChanged)
    Q_PROPERTY(bool mirrorVertical READ mirrorVertical WRITE setMirrorVertical NOTIFY mirrorChanged)

public:
    explicit UIMirror(QQuickItem* parent = nullptr);

    QString art() const { return art_; }
    void setArt(const QString& art);
    bool mirrorHorizontal() const { return mirrorHorizontal_; }
    void setMirrorHorizontal(bool on);
    bool mirrorVertical() const { return mirrorVertical_; }
    void setMirrorVertical(bool on);

    void paint(QPainter* painter) override;

    // The box of the unmirrored copy within `box`.
    static QRectF sourceCell(const QRectF& box, bool horizontal, bool vertical);
    // Draws `picture` into `box` as the mirrors say.
    static void drawMirrored(QPainter& painter, const QImage& picture, const QRectF& box, bool horizontal,
                             bool vertical);

Q_SIGNALS:
    void artChanged();
    void mirrorChanged();

private:
    void followScale();
    const QImage& picture(QSize pixels);

    QString art_;
    bool mirrorHorizontal_ = false;
    bool mirrorVertical_ = false;
    // The picture drawn at the size of one copy, kept until the art or the size changes.
    QImage picture_;
    QString pictureArt_;
};
