import QtQuick
import Engine

// One journey slot: locked, for sale, free, counting down or ready to collect.
Pressable {
    id: slot
    property string look: "locked"
    property string timer: ""
    property bool free: false
    width: 128
    height: 140

    Frame {
        anchors.fill: parent
        variant: slot.look === "ready" ? "parchment" : "well"
    }
    // A shorter slot (a short screen) draws its picture a little smaller and higher.
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16 * slot.height / 140
        width: 64 - (140 - slot.height) / 2
        height: width
        art: slot.look === "locked" || slot.look === "unlock" ? "icons/lock.svg"
             : slot.look === "ready" ? "chests/common-open.svg"
             : slot.look === "progress" ? "icons/hourglass.svg" : "nav/buffs.svg"
        grey: slot.look === "locked" || slot.look === "available"
    }
    Label {
        x: 6
        y: slot.height - 52
        width: parent.width - 12
        height: 40
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        literal: slot.look === "progress"
        content: slot.look === "progress" ? slot.timer
                 : slot.look === "ready" ? "journeys.slot.ready"
                 : slot.look === "unlock" ? "journeys.slot.unlock"
                 : slot.look === "available" ? "journeys.slot.free" : "journeys.slot.locked"
        color: slot.look === "ready" ? Theme.bodyOnParchment : slot.free ? Theme.green : Theme.parchment
        font.pixelSize: Theme.caption
        font.bold: true
    }
}
