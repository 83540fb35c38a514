import QtQuick
import Engine
import Brindlemark

// The popup of a shop offer: a frame that grows in as it opens, under its title ribbon, with a close
// cross at its corner as a visible way out besides a tap beside it. It opens and closes without a
// sound of its own. What the offer shows goes inside the frame.
Node {
    id: popup
    property PacksPanelScript packs: null
    property string title
    property real ribbonWidth: 460
    property alias frameWidth: frame.width
    property alias frameHeight: frame.height
    property alias closeName: close.objectName
    property alias closeShown: close.visible
    default property alias content: frame.content
    anchors.fill: parent
    active: false

    BasePopup { closeButton: close; playSound: false }

    Frame {
        id: frame
        variant: "popup"
        anchors.centerIn: parent
        scale: popup.active ? 1 : 0.85
        Behavior on scale { NumberAnimation { duration: 180; easing.type: Easing.OutBack } }
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            width: popup.ribbonWidth
            title: popup.title
        }
        CloseButton {
            id: close
            x: parent.width - width + 18
            y: -30
        }
    }
}
