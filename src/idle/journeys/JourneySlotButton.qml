import QtQuick
import Engine

// One journey slot: locked, for sale, free, counting down or ready to collect. The slot for sale
// shows its price in gems, red while the gems at hand fall short; a locked one says that the one
// before it is bought first.
Pressable {
    id: slot
    property string look: "locked"
    property string timer: ""
    property bool free: false
    // The gems the slot for sale asks; 0 for the first slot, which opens free.
    property int price: 0
    property bool affordable: true
    readonly property bool priced: look === "unlock" && price > 0
    // The locked slot's words take two lines: the picture above them gives way on a short slot.
    readonly property bool twoLines: look === "locked"
    readonly property real pictureTop: 16 * height / 140
    readonly property real wordsY: twoLines ? height - 50 : height - 52
    width: 128
    height: 140

    Frame {
        anchors.fill: parent
        variant: slot.look === "ready" ? "parchment" : "well"
    }
    // A shorter slot (a short screen) draws its picture a little smaller and higher.
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: slot.pictureTop
        width: slot.twoLines ? Math.min(64 - (140 - slot.height) / 2, slot.wordsY - 2 - slot.pictureTop)
                             : 64 - (140 - slot.height) / 2
        height: width
        art: slot.look === "locked" || slot.look === "unlock" ? "icons/lock.svg"
             : slot.look === "ready" ? "chests/common-open.svg"
             : slot.look === "progress" ? "icons/hourglass.svg" : "nav/buffs.svg"
        grey: slot.look === "locked" || slot.look === "available"
    }
    Label {
        visible: !slot.priced
        x: 6
        y: slot.wordsY
        width: parent.width - 12
        height: slot.twoLines ? 48 : 40
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        literal: slot.look === "progress"
        content: slot.look === "progress" ? slot.timer
                 : slot.look === "ready" ? "journeys.slot.ready"
                 : slot.look === "unlock" ? "journeys.slot.unlock"
                 : slot.look === "available" ? "journeys.slot.free" : "journeys.slot.after"
        color: slot.look === "ready" ? Theme.bodyOnParchment : slot.free ? Theme.green : Theme.parchment
        font.pixelSize: Theme.caption
        font.bold: true
    }
    Rectangle {
        visible: slot.priced
        enabled: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: slot.height - 46
        width: parent.width - 12
        height: 36
        radius: 18
        color: Theme.night
        border.color: Theme.ink
        border.width: 2
        Row {
            anchors.centerIn: parent
            spacing: 4
            Picture { art: "icons/gem.svg"; width: 24; height: 24; anchors.verticalCenter: parent.verticalCenter }
            Label {
                objectName: slot.objectName.replace("Slot", "SlotPrice")
                content: String(slot.price)
                literal: true
                font.pixelSize: Theme.price
                font.weight: Font.Black
                color: slot.affordable ? Theme.shine : Theme.unaffordable
                width: Math.min(implicitWidth, slot.width - 48)
                height: 32
            }
        }
    }
}
