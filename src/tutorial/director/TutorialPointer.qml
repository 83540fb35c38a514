import QtQuick
import Engine

// The guide's hand: its fingertip on the point it is placed at, nodding towards it.
Item {
    id: pointer
    objectName: "TutorialPointer"
    width: 1
    height: 1

    Picture {
        id: hand
        art: "tutorial/hand.svg"
        width: 96
        height: 120
        // The fingertip lies at (48, 4) of 120 x 150, scaled to this size.
        x: -38
        SequentialAnimation on y {
            loops: Animation.Infinite
            running: pointer.visible
            NumberAnimation { from: 4; to: 30; duration: 420; easing.type: Easing.OutQuad }
            NumberAnimation { from: 30; to: 4; duration: 420; easing.type: Easing.InQuad }
        }
    }
}
