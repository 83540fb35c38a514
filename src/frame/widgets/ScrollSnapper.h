#pragma once
// Brings its node fully into the view of the scroll view around it: when enabled, it scrolls a
// share (`dragRatio`) of the way each frame until the node is inside, or the step has shrunk to
// `minDistance`, and then disables itself. It starts disabled; a screen enables it, as a perk row
// does while one of its perks is selected. A node taller than the view is brought to its top.

#include "Behaviour.h"

#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>

class ScrollSnapper : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double dragRatio MEMBER dragRatio NOTIFY settingsChanged)
    Q_PROPERTY(double minDistance MEMBER minDistance NOTIFY settingsChanged)

public:
    explicit ScrollSnapper(QObject* parent = nullptr) : Behaviour(parent) {}

    double dragRatio = 1.0;
    double minDistance = 0.1;

    // How far the view scrolls this frame to bring the node in: positive scrolls the content up.
    // `top` is the node's distance below the view's top, `height` its height, `viewHeight` the view's.
    static double stepFor(double top, double height, double viewHeight, double ratio);

Q_SIGNALS:
    void settingsChanged();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    // The scroll view: a Flickable among the node's ancestors; it is its own viewport.
    QPointer<QQuickItem> scrollRect;
};
