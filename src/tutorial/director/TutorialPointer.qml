import QtQuick
import Engine

// The guide's hand: its fingertip on the point it is placed at, nodding towards it. While it
// shows a drag it presses there and slides upwards, over and over; a swipe slides it across; a
// hold keeps it pressed while a ring round the fingertip fills and starts again.
Item {
    id: pointer
    objectName: "TutorialPointer"
    property bool drag: false
    // Where a drag goes from the point; none goes straight up.
    property point dragBy: Qt.point(0, 0)
    readonly property bool dragAcross: dragBy.x !== 0 || dragBy.y !== 0
    // A swipe across: 1 to the left, -1 to the right, 0 none.
    property int swipe: 0
    // A finger kept down: the hand rests on the point and a ring fills round it.
    property bool held: false
    // The hand hangs above the point, its finger downwards, where there is no room below it.
    property bool fromAbove: false
    // Back to the point whenever the drag or the swipe ends.
    onDragChanged: if (!drag) { lift.x = 0; lift.y = 0 }
    onSwipeChanged: if (swipe === 0) slide.x = 0
    width: 1
    height: 1

    // The ring of a hold, drawn round the fingertip.
    Rectangle {
        visible: pointer.held
        anchors.centerIn: parent
        width: 120
        height: 120
        radius: 60
        color: "transparent"
        border.color: Theme.mana
        border.width: 8
        SequentialAnimation on scale {
            running: pointer.visible && pointer.held
            loops: Animation.Infinite
            NumberAnimation { from: 0.4; to: 1.2; duration: 1000; easing.type: Easing.OutQuad }
            PauseAnimation { duration: 200 }
        }
        SequentialAnimation on opacity {
            running: pointer.visible && pointer.held
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0.2; duration: 1000 }
            PauseAnimation { duration: 200 }
        }
    }

    Item {
        id: slide
        rotation: pointer.fromAbove ? 180 : 0
        SequentialAnimation on x {
            loops: Animation.Infinite
            running: pointer.visible && pointer.swipe !== 0
            NumberAnimation { from: 0; to: 0; duration: 250 }
            NumberAnimation { from: 0; to: -260 * pointer.swipe; duration: 800; easing.type: Easing.InOutQuad }
            PauseAnimation { duration: 300 }
        }

        Item {
            id: lift
            SequentialAnimation on y {
                loops: Animation.Infinite
                running: pointer.visible && pointer.drag
                NumberAnimation { from: 0; to: 0; duration: 300 }
                NumberAnimation { from: 0; to: pointer.dragAcross ? pointer.dragBy.y : -340; duration: 900; easing.type: Easing.InOutQuad }
                PauseAnimation { duration: 300 }
            }
            SequentialAnimation on x {
                loops: Animation.Infinite
                running: pointer.visible && pointer.drag && pointer.dragAcross
                NumberAnimation { from: 0; to: 0; duration: 300 }
                NumberAnimation { from: 0; to: pointer.dragBy.x; duration: 900; easing.type: Easing.InOutQuad }
                PauseAnimation { duration: 300 }
            }

            Picture {
                objectName: "TutorialHand"
                art: "tutorial/hand.svg"
                width: 96
                height: 120
                // The fingertip lies at (48, 4) of 120 x 150, scaled to this size. The nod touches
                // the point and draws back less than half a small button's height, so that the
                // finger is on its control at either end.
                x: -38
                SequentialAnimation on y {
                    loops: Animation.Infinite
                    running: pointer.visible && !pointer.drag && !pointer.held
                    NumberAnimation { from: -3; to: 16; duration: 420; easing.type: Easing.OutQuad }
                    NumberAnimation { from: 16; to: -3; duration: 420; easing.type: Easing.InQuad }
                }
            }
        }
    }
}
