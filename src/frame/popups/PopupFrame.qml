import QtQuick
import Engine

// The frame of a popup: it springs open with its popup, under its title ribbon, with a close cross
// at its top right corner when it is given the cross's name. With `fits`, a popup taller than a short
// screen shrinks whole, its ribbon and cross included, rather than lose its foot.
Frame {
    id: frame
    property Node popup: null
    property alias title: ribbon.title
    property alias ribbonWidth: ribbon.width
    property alias closeName: close.objectName
    readonly property alias closeButton: close
    property bool fits: false
    // With `fillsShortScreen` as well, it shrinks only into the room it needs: from just under the
    // screen's top edge, its ribbon included, to just above the foot, both inside the safe area.
    property bool fillsShortScreen: false
    readonly property real ribbonRise: 40
    readonly property real edgeClear: 10
    readonly property real fit: !fits || !popup ? 1
                                : fillsShortScreen ? Math.min(1, (popup.height - Display.safeTop - Display.safeBottom - 2 * edgeClear)
                                                                 / (height + ribbonRise))
                                                   : Math.min(1, (popup.height - 40) / (height + 90))
    variant: "popup"
    anchors.centerIn: parent
    // It stands in the screen's middle (a shrunk one a little lower, or at the top of its room),
    // moved only as far as keeps its ribbon's top and its foot inside the safe area; where both
    // cannot hold, the top wins, with the close button.
    readonly property real screenHeight: popup ? popup.height : 0
    readonly property real middle: fit < 1 && !fillsShortScreen ? screenHeight / 2 + 20 : screenHeight / 2
    anchors.verticalCenterOffset: Math.max(Display.safeTop + edgeClear + (height / 2 + ribbonRise) * fit,
                                           Math.min(middle, screenHeight - Display.safeBottom - edgeClear - height / 2 * fit))
                                  - screenHeight / 2
    scale: (popup && popup.active ? 1 : 0.85) * fit
    Behavior on scale { NumberAnimation { duration: 180; easing.type: Easing.OutBack } }

    Ribbon {
        id: ribbon
        objectName: "PopupRibbon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -40
        width: 460
    }
    CloseButton {
        id: close
        visible: objectName !== ""
        x: parent.width - width + 18
        y: -30
    }
}
