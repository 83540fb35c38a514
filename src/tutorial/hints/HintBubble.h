#pragma once
// The frame of the guide's speech bubble: a corner mark on the side of the speaker and a banner
// over the title saying who speaks, in the speaker's colour.

#include "Behaviour.h"
#include "HintPositions.h"

#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

class HintBubble : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    // The banner: it takes "speaker" (a label key) and "tone" (a colour).
    Q_PROPERTY(QQuickItem* titleIcon MEMBER titleIcon REQUIRED)
    Q_PROPERTY(QQuickItem* topLeftBorders MEMBER topLeftBorders REQUIRED)
    Q_PROPERTY(QQuickItem* bottomLeftBorders MEMBER bottomLeftBorders REQUIRED)
    Q_PROPERTY(QQuickItem* topRightBorders MEMBER topRightBorders REQUIRED)
    Q_PROPERTY(QQuickItem* bottomRightBorders MEMBER bottomRightBorders REQUIRED)
    Q_PROPERTY(QQuickItem* downLeftBorders MEMBER downLeftBorders REQUIRED)
    Q_PROPERTY(QQuickItem* downRightBorders MEMBER downRightBorders REQUIRED)

public:
    explicit HintBubble(QObject* parent = nullptr) : Behaviour(parent) {}

    // Shows only the frame of `type` and the banner of `bannerType`; a value outside either list
    // leaves every frame hidden, or the banner as it was.
    void ShowHint(HintType type, HintBannerType bannerType);

private:
    QQuickItem* titleIcon = nullptr;
    QQuickItem* topLeftBorders = nullptr;
    QQuickItem* bottomLeftBorders = nullptr;
    QQuickItem* topRightBorders = nullptr;
    QQuickItem* bottomRightBorders = nullptr;
    QQuickItem* downLeftBorders = nullptr;
    QQuickItem* downRightBorders = nullptr;
};
