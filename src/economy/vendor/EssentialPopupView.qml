import QtQuick
import Engine
import Brindlemark

// An essential's purchase: its picture, what the next level brings in two boxes, and the buy button.
Node {
    id: popup
    objectName: "EssentialPopup"
    readonly property alias script: script
    anchors.fill: parent
    active: false

    EssentialPopup {
        id: script
        buyButton: buy
        closeButton: close
    }

    component BonusBox: Frame {
        id: box
        property string heading: ""
        property string text: ""
        property string art: ""
        variant: "well"
        width: 260
        height: 200
        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 12; width: 72; height: 72; art: box.art }
        Label {
            x: 12; y: 92; width: parent.width - 24; height: 50
            content: box.heading
            literal: true
            title: true
            color: Theme.gold
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            x: 12; y: 142; width: parent.width - 24; height: 44
            content: box.text
            literal: true
            color: Theme.shine
            font.pixelSize: Theme.caption
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Frame {
        variant: "popup"
        width: 640
        height: 900
        anchors.centerIn: parent
        // On a short screen the popup shrinks whole to fit, its ribbon and close button included.
        readonly property real fit: Math.min(1, (popup.height - 40) / (height + 90))
        anchors.verticalCenterOffset: fit < 1 ? 20 : 0
        scale: (popup.active ? 1 : 0.85) * fit
        Behavior on scale { NumberAnimation { duration: 180; easing.type: Easing.OutBack } }
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            width: 440
            title: script.title
        }
        CloseButton {
            id: close
            objectName: "CloseEssentialPopup"
            x: parent.width - width + 18
            y: -30
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 50
            width: 220; height: 220
            art: script.art
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 286
            spacing: 24
            BonusBox { heading: script.leftTitle; text: script.leftText; art: "icons/chest.svg" }
            BonusBox { heading: script.rightTitle; text: script.rightText; art: "icons/hourglass.svg" }
        }
        Label {
            x: 44; y: 506; width: parent.width - 88; height: 90
            content: script.description
            literal: true
            color: Theme.parchment
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            x: 44; y: 600; width: parent.width - 88; height: 44
            content: script.bottomDescription
            literal: true
            title: true
            color: Theme.goldLight
            horizontalAlignment: Text.AlignHCenter
        }
        Button {
            id: buy
            objectName: "BuyEssential"
            ButtonWithSound {}
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 40
            width: 320
            height: 120
            label: "essentials.buy"
            priceIcon: "icons/gem.svg"
            price: script.price
            affordable: script.affordable
        }
    }
}
