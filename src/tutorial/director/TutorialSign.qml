pragma ComponentBehavior: Bound
import QtQuick
import Engine

// The opening battle's large sign over the enemies: a ring that pulses outwards with its word,
// "TAP!" for single taps, "HOLD!" for a finger kept down, whose ring fills as if charging.
Item {
    id: sign
    property bool hold: false
    // The room of the word, which may reach over the disc's rim where the sign is drawn small.
    property real wordWidth: width * 0.46 - 20
    width: 260
    height: 260

    Repeater {
        model: 2
        delegate: Rectangle {
            id: ring
            required property int index
            anchors.centerIn: parent
            width: sign.width * 0.55
            height: width
            radius: width / 2
            color: "transparent"
            border.color: sign.hold ? Theme.mana : Theme.gold
            border.width: 10
            SequentialAnimation on scale {
                running: sign.visible
                loops: Animation.Infinite
                PauseAnimation { duration: ring.index * 450 }
                NumberAnimation { from: 0.6; to: 1.8; duration: 900; easing.type: Easing.OutQuad }
                PauseAnimation { duration: (1 - ring.index) * 450 }
            }
            SequentialAnimation on opacity {
                running: sign.visible
                loops: Animation.Infinite
                PauseAnimation { duration: ring.index * 450 }
                NumberAnimation { from: 1; to: 0; duration: 900; easing.type: Easing.OutQuad }
                PauseAnimation { duration: (1 - ring.index) * 450 }
            }
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: sign.width * 0.46
        height: width
        radius: width / 2
        color: sign.hold ? "#C01B2646" : "#C02B1A1C"
        border.color: sign.hold ? Theme.mana : Theme.gold
        border.width: 6
    }
    Label {
        anchors.centerIn: parent
        // A longer word ("HALTEN!") shrinks to stay on the disc rather than spill over the ring.
        width: sign.wordWidth
        height: 70
        content: sign.hold ? "tutorial.sign.hold" : "tutorial.sign.tap"
        title: true
        outlined: true
        color: Theme.shine
        font.pixelSize: Theme.screenTitle
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
    }
}
