import QtQuick
import Engine

// A bar that eases to its value: health, loading, experience. `text` sits on it when given.
Item {
    id: bar
    property real value: 0
    // "gold", "green", "red" or "mana".
    property string fill: "gold"
    property string text: ""
    // Eases to each new value; a bar whose value moves a sliver every frame (a countdown) follows it.
    property bool eased: true
    implicitWidth: 400
    implicitHeight: 36

    readonly property real unit: height / 27
    readonly property real shown: Math.max(0, Math.min(1, value))

    Skin {
        anchors.fill: parent
        art: "ui/bar_frame.svg"
        naturalWidth: 120
        naturalHeight: 27
        slice: [14, 0, 14, 0]
    }
    // A fill shorter than its two end caps would fold over itself, so it is clipped instead.
    Item {
        x: 2.5 * bar.unit
        y: 2.5 * bar.unit
        height: 22 * bar.unit
        width: (bar.width - 5 * bar.unit) * bar.shown
        clip: true
        // Takes no touch: out of the search for a control under each one.
        enabled: false
        visible: bar.shown > 0
        Behavior on width {
            enabled: bar.eased
            NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
        }
        Skin {
            width: Math.max(parent.width, 22 * bar.unit)
            height: parent.height
            art: "ui/bar_fill_" + bar.fill + ".svg"
            naturalWidth: 115
            naturalHeight: 22
            slice: [11, 0, 11, 0]
        }
    }
    Label {
        anchors.fill: parent
        visible: bar.text.length > 0
        content: bar.text
        font.pixelSize: Math.max(Theme.caption, bar.height * 0.6)
        font.weight: Font.Black
        horizontalAlignment: Text.AlignHCenter
        outlined: true
    }
}
