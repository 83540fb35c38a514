#pragma once
// What templates need to know of the screen: how many real pixels a design pixel takes (so art is
// drawn sharp), the safe area, and the screen's shape.

#include <QtCore/QMarginsF>
#include <QtCore/QObject>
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
    Q_PROPERTY(QMarginsF safeArea READ safeArea NOTIFY changed)
    // Screen height over width.
    Q_PROPERTY(double aspect READ aspect NOTIFY changed)

public:
    static Display& instance();
    static Display* create(QQmlEngine*, QJSEngine*) { return &instance(); }

    double pixelScale() const { return pixelScale_; }
    QMarginsF safeArea() const { return safeArea_; }
    double aspect() const { return aspect_; }
    void update(double pixelScale, QMarginsF safeArea, double aspect);

Q_SIGNALS:
    void changed();

private:
    double pixelScale_ = 1;
    QMarginsF safeArea_;
    double aspect_ = 1334.0 / 750.0;
};

} // namespace engine
