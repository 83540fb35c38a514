#pragma once
// A picture shown as a clock-wise pie from twelve o'clock: cooldowns and timers. Drawn with the
// painter, so it looks the same in the software renderer.

#include <QtGui/QImage>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickPaintedItem>

namespace engine {

class RadialFill : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // "image://art/..." or a plain colour fill when empty.
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
    // 0 shows nothing, 1 the whole picture.
    Q_PROPERTY(double fill READ fill WRITE setFill NOTIFY changed)

public:
    explicit RadialFill(QQuickItem* parent = nullptr);
    QString source() const { return source_; }
    void setSource(const QString& source);
    double fill() const { return fill_; }
    void setFill(double fill);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    QString source_;
    QImage image_;
    QColor color_ = QColor(20, 28, 48, 170);
    double fill_ = 1;
};

} // namespace engine
