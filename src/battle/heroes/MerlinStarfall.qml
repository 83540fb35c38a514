import QtQuick
import Engine

// The portal of Merlin's active skill, from which his stream of bolts pours for twenty seconds.
Node {
    Picture {
        art: "fx/merlin-starfall.svg"
        width: 120
        height: 120
        x: -60
        y: -60
        RotationAnimation on rotation { from: 0; to: -360; duration: 3000; loops: Animation.Infinite }
        SequentialAnimation on scale {
            loops: Animation.Infinite
            NumberAnimation { from: 0.92; to: 1.06; duration: 600; easing.type: Easing.InOutSine }
            NumberAnimation { from: 1.06; to: 0.92; duration: 600; easing.type: Easing.InOutSine }
        }
    }
}
