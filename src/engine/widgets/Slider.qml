import QtQuick
import Engine

// A slider: a well with a gold fill and a knob that follows the finger.
SliderBase {
    id: slider
    property color fillColor: Theme.gold
    inset: height / 2
    implicitWidth: 420
    implicitHeight: 64

    Rectangle {
        id: well
        anchors.verticalCenter: parent.verticalCenter
        x: slider.inset / 2
        width: parent.width - slider.inset
        height: 26
        radius: height / 2
        color: Theme.night
        border.color: Theme.ink
        border.width: 3
        Rectangle {
            x: 3
            y: 3
            height: parent.height - 6
            width: Math.max(height, (parent.width - 6) * slider.position)
            radius: height / 2
            visible: slider.position > 0
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.goldLight }
                GradientStop { position: 0.5; color: slider.fillColor }
                GradientStop { position: 1.0; color: Theme.goldDark }
            }
        }
    }
    Rectangle {
        width: slider.height * 0.86
        height: width
        radius: width / 2
        anchors.verticalCenter: parent.verticalCenter
        x: slider.inset + slider.position * (slider.width - 2 * slider.inset) - width / 2
        scale: slider.down ? 1.1 : 1.0
        border.color: Theme.ink
        border.width: Theme.outline
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.goldLight }
            GradientStop { position: 0.4; color: Theme.gold }
            GradientStop { position: 1.0; color: Theme.goldDark }
        }
        Behavior on scale { NumberAnimation { duration: 80 } }
    }
}
