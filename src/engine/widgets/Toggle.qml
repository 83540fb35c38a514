import QtQuick
import Engine

// An on/off switch: a slider from 0 to 1 whose knob follows the finger. With `flipOnTap` it
// stands only at its ends and a tap anywhere on it flips it, as a player expects of a switch;
// without, it is the free slider that ExtendedToggle snaps.
SliderBase {
    id: toggle
    minimum: 0
    maximum: 1
    property bool flipOnTap: false
    wholeNumbers: flipOnTap
    // The press moves the knob to the finger's half; a finger let go on the half where the knob
    // started has not moved it, and flips it.
    property real valueAtPress: 0
    onDownChanged: if (down) valueAtPress = value
    onDragEnded: if (flipOnTap && value === valueAtPress) value = 1 - value
    // The switch as drawn, centred in the control: a control taller than it takes touches above
    // and below it too.
    property real drawnHeight: height
    inset: drawnHeight / 2
    implicitWidth: 124
    implicitHeight: 66

    Item {
        id: drawn
        anchors.verticalCenter: parent.verticalCenter
        width: toggle.width
        height: toggle.drawnHeight
        Picture {
            anchors.fill: parent
            art: "ui/toggle_track_off.svg"
            fillMode: Image.Stretch
        }
        Picture {
            anchors.fill: parent
            art: "ui/toggle_track_on.svg"
            fillMode: Image.Stretch
            opacity: toggle.position
        }
        Picture {
            id: knob
            // The knob's centre sits 28 of 58 units in from either end.
            readonly property real centreInset: drawn.height * 28 / 58
            width: drawn.height * 52 / 58
            height: drawn.height * 56 / 58
            x: centreInset + toggle.position * (drawn.width - 2 * centreInset) - width / 2
            y: drawn.height * 28 / 58 - height * 26 / 56
            art: "ui/toggle_knob.svg"
            Behavior on x { enabled: !toggle.down; NumberAnimation { duration: 110; easing.type: Easing.OutCubic } }
        }
    }
}
