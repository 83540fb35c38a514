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
    // With `clearsCounters`, its room begins under the top panel's counters as far as a frame of
    // `leastHeight` still stands there at full size (see PopupRoom).
    property bool clearsCounters: false
    property real leastHeight: height
    readonly property real fit: place.fit
    // The tallest frame that stands at full size: a popup whose list can scroll takes no more.
    readonly property real roomHeight: place.tallest
    // As tall under the counters, whatever the frame's own height: what a frame whose height
    // follows the room (and is its own least height) measures by.
    readonly property real clearRoomHeight: place.tallestClear
    PopupRoom {
        id: place
        screenHeight: frame.popup ? frame.popup.height : 0
        frameHeight: frame.height
        shrinks: frame.fits && frame.popup !== null
        fillsRoom: frame.fillsShortScreen
        clearsCounters: frame.clearsCounters
        leastHeight: frame.leastHeight
    }
    variant: "popup"
    anchors.centerIn: parent
    anchors.verticalCenterOffset: place.offset
    // Only the opening springs: a new fit, which moves the frame at once, scales it at once too,
    // so that a frame grown taller never stands for a moment at its old size past the room's top.
    property real spring: popup && popup.active ? 1 : 0.85
    Behavior on spring { NumberAnimation { duration: 180; easing.type: Easing.OutBack } }
    scale: spring * fit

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
