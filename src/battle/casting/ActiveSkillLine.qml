pragma ComponentBehavior: Bound
import QtQuick
import Engine

// Arthur's aim: the path of his slash from where he stands toward the finger.
Node {
    id: line
    // Field pixels to a world unit, set as it is made; the path is 14 units long and 3.2 wide.
    property real unit: 24.7
    readonly property real span: 14 * unit
    readonly property real breadth: 3.2 * unit
    Rectangle {
        y: -line.breadth / 2
        width: line.span
        height: line.breadth
        radius: height / 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#66FFF0B0" }
            GradientStop { position: 1; color: "#10FFF0B0" }
        }
        border.color: Theme.gold
        border.width: 4
    }
    Repeater {
        model: [-40, 40]
        Rectangle {
            required property int modelData
            x: line.span - 36
            y: -4
            width: 44
            height: 12
            radius: 6
            color: Theme.gold
            border.color: Theme.ink
            border.width: 3
            transformOrigin: Item.Right
            rotation: modelData
        }
    }
}
