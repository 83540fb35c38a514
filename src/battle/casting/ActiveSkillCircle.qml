import QtQuick
import Engine

// The circle a hero's active skill is aimed with; the enemies inside it are the skill's targets.
Node {
    id: circle
    // Field pixels to a world unit, set as it is made; the radius is 3.2 units.
    property real unit: 24.7
    readonly property real radius: 3.2 * unit
    Rectangle {
        x: -circle.radius
        y: -circle.radius
        width: circle.radius * 2
        height: width
        radius: width / 2
        color: "#33FFF0B0"
        border.color: Theme.gold
        SequentialAnimation on border.width {
            loops: Animation.Infinite
            NumberAnimation { from: 4; to: 8; duration: 450; easing.type: Easing.InOutSine }
            NumberAnimation { from: 8; to: 4; duration: 450; easing.type: Easing.InOutSine }
        }
    }
    Rectangle {
        x: -8
        y: -8
        width: 16
        height: 16
        radius: 8
        color: Theme.goldLight
        border.color: Theme.ink
        border.width: 3
    }
}
