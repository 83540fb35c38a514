import QtQuick
import Engine

// The rune over a held finger that fires Merlin's burst; it shows the bolts left or the rest.
Node {
    id: launcher
    property string status
    Picture {
        art: "fx/merlin-launcher.svg"
        width: 72
        height: 72
        x: -36
        y: -36
        RotationAnimation on rotation { from: 0; to: 360; duration: 2400; loops: Animation.Infinite }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -78
        content: launcher.status
        literal: true
        font.pixelSize: 28
        outlined: true
    }
}
