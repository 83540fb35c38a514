import QtQuick
import Engine
import Brindlemark

// The ad dragon: a little red dragon that glides in from the left over the battlefield, turns and
// flies off. It comes in from beyond the left edge, level with its flight path.
Node {
    id: dragon
    objectName: "AdDragon"
    property bool facingLeft: false
    x: -20.41 * 24.7
    y: -17.48 * 24.7
    z: 40
    Item {
        id: body
        x: -width / 2
        y: -height / 2
        width: 150
        height: 110
        transform: Scale { origin.x: body.width / 2; xScale: dragon.facingLeft ? -1 : 1 }
        Picture {
            id: picture
            anchors.fill: parent
            art: "fx/dragon.svg"
            SequentialAnimation on y {
                loops: Animation.Infinite
                NumberAnimation { from: -6; to: 6; duration: 600; easing.type: Easing.InOutSine }
                NumberAnimation { from: 6; to: -6; duration: 600; easing.type: Easing.InOutSine }
            }
        }
        Pressable {
            id: tapArea
            objectName: "DragonTap"
            anchors.fill: parent
        }
    }
    Dragon { col: tapArea }
}
