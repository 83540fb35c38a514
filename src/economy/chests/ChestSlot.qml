import QtQuick
import Engine
import Brindlemark

// One slot of the chests window, drawn for its state: empty, a waiting chest with its unlock time
// and stage, an unlocking chest with its countdown, a ready chest, the next slot to buy, or locked.
Node {
    id: slot
    property alias item: script
    property int slotIndex: 0
    readonly property int state_: script.chestState
    readonly property string chestArt: script.rarity.length > 0 ? "chests/" + script.rarity + "-closed.svg" : ""
    readonly property color rarityColour: {
        const words = ["common", "uncommon", "rare", "supreme", "epic", "legendary"]
        const i = words.indexOf(script.rarity)
        return i >= 0 ? Theme.rarity[i] : Theme.stone
    }
    width: 214
    height: 220

    ChestSlotItem {
        id: script
        chestButton: button
    }

    Pressable {
        id: button
        objectName: "ChestSlot" + slot.slotIndex
        anchors.fill: parent
        scale: down && slot.state_ >= 1 && slot.state_ <= 4 ? 0.96 : 1

        Frame {
            anchors.fill: parent
            variant: slot.state_ >= 1 && slot.state_ <= 3 ? "card" : "well"
        }
        // The rarity's colour along the top, with its word: a rarity is known by more than hue.
        Rectangle {
            visible: slot.state_ >= 1 && slot.state_ <= 3
            x: 14; y: 12
            width: parent.width - 28
            height: 8
            radius: 4
            color: slot.rarityColour
        }
        Label {
            visible: slot.state_ >= 1 && slot.state_ <= 3
            x: 14; y: 22
            width: parent.width - 28
            height: 28
            content: "chests.rarity." + script.rarity
            color: Theme.bodyOnParchment
            font.pixelSize: Theme.caption
            horizontalAlignment: Text.AlignHCenter
        }
        Image {
            visible: slot.state_ === 3
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30
            width: 170; height: 170
            source: slot.state_ === 3 ? "image://art/chests/" + script.rarity + "-back.svg" : ""
            sourceSize.width: 170
            sourceSize.height: 170
            opacity: 0.8
            NumberAnimation on rotation { from: 0; to: 360; duration: 12000; loops: Animation.Infinite; running: slot.state_ === 3 }
        }
        Picture {
            id: chestPicture
            property real bounce
            visible: slot.state_ >= 1 && slot.state_ <= 3
            anchors.horizontalCenter: parent.horizontalCenter
            y: 42 - bounce
            width: 112; height: 112
            art: slot.state_ === 3 ? "chests/" + script.rarity + "-open.svg" : slot.chestArt
            // A ready chest hops, asking to be opened.
            SequentialAnimation on bounce {
                running: slot.state_ === 3
                loops: Animation.Infinite
                NumberAnimation { from: 0; to: 8; duration: 500; easing.type: Easing.OutQuad }
                NumberAnimation { from: 8; to: 0; duration: 500; easing.type: Easing.InQuad }
            }
        }
        Row {
            visible: slot.state_ === 1 || slot.state_ === 2
            anchors.horizontalCenter: parent.horizontalCenter
            // The unlock time and the stage below it each keep a line of their own.
            y: 152
            spacing: 6
            Picture { art: "icons/hourglass.svg"; width: 30; height: 30; anchors.verticalCenter: parent.verticalCenter }
            Label {
                content: script.timeText
                literal: true
                color: slot.state_ === 2 ? Theme.noteOnParchment : Theme.bodyOnParchment
                font.pixelSize: Theme.body
                width: Math.min(implicitWidth, 150)
                height: 36
            }
        }
        Label {
            visible: slot.state_ === 1
            x: 10; y: 190
            width: parent.width - 20
            height: 24
            content: { Localizer.revision; return Localizer.tr("chests.stage").replace("%1", script.stageNumber) }
            color: Theme.bodyOnParchment
            font.pixelSize: Theme.caption
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            visible: slot.state_ === 2
            x: 10; y: 190
            width: parent.width - 20
            height: 24
            content: "chests.unlocking"
            color: Theme.noteOnParchment
            font.pixelSize: Theme.caption
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            visible: slot.state_ === 3
            x: 10; y: 166
            width: parent.width - 20
            height: 42
            content: "chests.ready"
            color: Theme.green
            outlined: true
            title: true
            font.pixelSize: Theme.rowTitle
            horizontalAlignment: Text.AlignHCenter
        }

        // An empty owned slot says how it fills.
        Picture {
            visible: slot.state_ === 0
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            width: 96; height: 96
            art: "icons/chest.svg"
            grey: true
            opacity: 0.5
        }
        Label {
            visible: slot.state_ === 0
            x: 12; y: 146
            width: parent.width - 24
            height: 56
            content: "chests.empty"
            color: Theme.stone
            font.pixelSize: Theme.caption
            horizontalAlignment: Text.AlignHCenter
        }

        // The next slot to buy, and the locked ones after it.
        Picture {
            visible: slot.state_ === 5
            anchors.horizontalCenter: parent.horizontalCenter
            y: 34
            width: 80; height: 80
            art: "icons/lock.svg"
            grey: true
        }
        // The slot for sale shows its price in gems, red while the gems at hand fall short.
        Row {
            visible: slot.state_ === 4
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            spacing: 8
            Picture {
                art: "icons/gem.svg"
                width: script.price > 0 ? 60 : 80
                height: width
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                objectName: "ChestSlotPrice" + slot.slotIndex
                visible: script.price > 0
                content: String(script.price)
                literal: true
                font.pixelSize: Theme.counter
                font.weight: Font.Black
                outlined: true
                color: script.affordable ? Theme.shine : Theme.unaffordable
                width: implicitWidth
                height: 60
            }
        }
        Label {
            visible: slot.state_ === 4
            x: 12; y: 118
            width: parent.width - 24
            height: 36
            content: "chests.buy_slot"
            color: Theme.gold
            outlined: true
            font.pixelSize: Theme.body
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            visible: slot.state_ === 4 || slot.state_ === 5
            x: 12; y: slot.state_ === 4 ? 154 : 126
            width: parent.width - 24
            height: slot.state_ === 4 ? 54 : 70
            content: slot.state_ === 4 ? (script.unlockDescription.length > 0 ? script.unlockDescription : "chests.buy_slot.text")
                                       : "chests.locked"
            color: Theme.stone
            font.pixelSize: Theme.caption
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
