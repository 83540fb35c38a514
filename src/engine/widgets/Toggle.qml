import QtQuick
import Engine

// An on/off switch: a slider from 0 to 1 that snaps to its nearer end when let go.
SliderBase {
    id: toggle
    minimum: 0
    maximum: 1
    inset: height / 2
    implicitWidth: 124
    implicitHeight: 64

    Rectangle {
        id: track
        anchors.fill: parent
        anchors.margins: 4
        radius: height / 2
        color: toggle.position > 0.5 ? Theme.green : Theme.slateDark
        border.color: Theme.ink
        border.width: Theme.outline
        Behavior on color { ColorAnimation { duration: 120 } }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 6
            radius: height / 2
            color: "transparent"
            border.color: Theme.ink
            border.width: 1
            opacity: 0.25
        }
    }
    Rectangle {
        id: knob
        width: toggle.height
        height: toggle.height
        radius: width / 2
        x: toggle.position * (toggle.width - width)
        border.color: Theme.ink
        border.width: Theme.outline
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.shine }
            GradientStop { position: 1.0; color: Theme.steel }
        }
        Behavior on x { enabled: !toggle.down; NumberAnimation { duration: 110; easing.type: Easing.OutCubic } }
    }
}
