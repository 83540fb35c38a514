#pragma once
// Put inside the screen behind a button: each time the screen is shown, the button's badge goes,
// and the hidden badges it names are shown. focus() does the same for a button that is tapped.

#include "Behaviour.h"

#include <QtCore/QVariantList>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

class ButtonFocus : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* button MEMBER button)
    // Anchors whose hidden badges come into view with the screen.
    Q_PROPERTY(QVariantList reveal MEMBER reveal)

public:
    explicit ButtonFocus(QObject* parent = nullptr) : Behaviour(parent) {}

    Q_INVOKABLE void focus(QQuickItem* tapped);

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    QQuickItem* button = nullptr;
    // Shown, and not hidden again within the same frame, as a screen that opens on another tab is.
    bool shown_ = false;
    QVariantList reveal;
};
