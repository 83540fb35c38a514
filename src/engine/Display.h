#pragma once
// What templates need to know of the screen: how many real pixels a design pixel takes (so art is
// drawn sharp), the safe area, and the screen's shape.

#include <QtCore/QHash>
#include <QtCore/QMarginsF>
#include <QtCore/QObject>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace engine {

class Display : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double pixelScale READ pixelScale NOTIFY changed)
    // Insets of the system's bars and notches, in design pixels.
    Q_PROPERTY(double safeTop READ safeTop NOTIFY changed)
    Q_PROPERTY(double safeBottom READ safeBottom NOTIFY changed)
    Q_PROPERTY(double safeLeft READ safeLeft NOTIFY changed)
    Q_PROPERTY(double safeRight READ safeRight NOTIFY changed)
    // Screen height over width.
    Q_PROPERTY(double aspect READ aspect NOTIFY changed)

public:
    static Display& instance();
    static Display* create(QQmlEngine*, QJSEngine*);

    double pixelScale() const { return pixelScale_; }
    QMarginsF safeArea() const { return safeArea_; }
    double safeTop() const { return safeArea_.top(); }
    double safeBottom() const { return safeArea_.bottom(); }
    double safeLeft() const { return safeArea_.left(); }
    double safeRight() const { return safeArea_.right(); }
    double aspect() const { return aspect_; }
    void update(double pixelScale, QMarginsF safeArea, double aspect);
    // A picture's own size in design pixels (its SVG's size), for pictures shown at native size.
    Q_INVOKABLE QSizeF artSize(const QString& art) const;
    // The part of a picture's art that is drawn on, in the art's own units: art that stands on a
    // foot low in its box (a building) is centred by it. Empty for art that draws nothing.
    Q_INVOKABLE QRectF artInk(const QString& art) const;

Q_SIGNALS:
    void changed();

private:
    Display() = default;
    double pixelScale_ = 1;
    QMarginsF safeArea_;
    double aspect_ = 1334.0 / 750.0;
    mutable QHash<QString, QRectF> ink_;
};

} // namespace engine
