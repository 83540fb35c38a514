import QtQuick
import Engine

// A slider: a track with a fill and a gold knob that follows the finger.
SliderBase {
    id: slider
    // The height the knob is drawn for, centred in the control: a control taller than it takes
    // touches above and below it too.
    property real drawnHeight: height
    inset: drawnHeight * 0.4
    implicitWidth: 420
    implicitHeight: 64

    Skin {
        id: track
        anchors.verticalCenter: parent.verticalCenter
        x: slider.inset - 12
        width: parent.width - 2 * x
        height: 28
        art: "ui/slider_track.svg"
        naturalWidth: 120
        naturalHeight: 26
        slice: [12, 0, 12, 0]
        Skin {
            x: 4 * track.unit
            anchors.verticalCenter: parent.verticalCenter
            height: 14 * track.unit
            width: Math.max(height, (parent.width - 2 * x) * slider.position)
            visible: slider.position > 0
            art: "ui/slider_fill.svg"
            naturalWidth: 112
            naturalHeight: 14
            slice: [8, 0, 8, 0]
        }
    }
    Picture {
        width: slider.drawnHeight * 0.8
        height: width * 52 / 48
        x: slider.inset + slider.position * (slider.width - 2 * slider.inset) - width / 2
        y: slider.height / 2 - height * 24 / 52
        scale: slider.down ? 1.1 : 1.0
        art: "ui/slider_knob.svg"
        Behavior on scale { NumberAnimation { duration: 80 } }
    }
}
