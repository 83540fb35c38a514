#pragma once
// Lays the game out in design pixels whatever the window: 750 design pixels across, as tall as the
// window's shape allows, scaled to fit. From 3:4 to 9:21 the scene fills the window; a wider window
// shows the portrait game centred, with dark bars at the sides.

#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

namespace engine {

class ScreenHost : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the window makes the one host")
    Q_PROPERTY(double scale READ designScale NOTIFY layoutChanged)
    // Insets of the system's bars and notches, in design pixels.
    Q_PROPERTY(QMarginsF safeArea READ safeArea NOTIFY layoutChanged)

public:
    static constexpr double designWidth = 750;
    static constexpr double designHeight = 1334;
    // The widest shape that still fills the window: 3 wide to 4 tall.
    static constexpr double widestAspect = 3.0 / 4.0;

    explicit ScreenHost(QQuickItem* windowRoot);

    double designScale() const { return scale_; }
    QMarginsF safeArea() const { return safeArea_; }
    void setSafeArea(QMarginsF pixels);
    // Screen height over width, as the battlefield's background fit uses it.
    double aspect() const { return height() / designWidth; }

Q_SIGNALS:
    void layoutChanged();

protected:
    // A press that no control takes, on the battlefield most of all, ends with the host: holding it,
    // the host is the one handed the release, which no other item takes (Qt still walks the items
    // once more at the release, for their pointer handlers). The game hears every touch from the
    // window before this, and no control misses a touch that it would have had.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void relayout();

    double scale_ = 1;
    QMarginsF safeArea_;
    QMarginsF safeAreaPixels_;
};

} // namespace engine
