import QtQuick
import Engine

// The ribbon that names the stage as its first wave comes on.
Node {
    id: banner
    objectName: "StageBanner"
    property string text: ""
    width: 440
    height: 92
    active: false

    function expand() { grow.restart() }

    Ribbon {
        id: ribbon
        anchors.fill: parent
        title: banner.text
        transformOrigin: Item.Center
    }
    SequentialAnimation {
        id: grow
        NumberAnimation { target: ribbon; property: "scale"; from: 0.2; to: 1.08; duration: 220; easing.type: Easing.OutBack }
        NumberAnimation { target: ribbon; property: "scale"; to: 1; duration: 120 }
        PauseAnimation { duration: 900 }
        NumberAnimation { target: ribbon; property: "opacity"; from: 1; to: 0; duration: 300 }
        PropertyAction { target: ribbon; property: "opacity"; value: 1 }
    }
}
