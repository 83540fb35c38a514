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
    PopupCover {}

    EssentialPopup {
        id: script
        buyButton: buy
        closeButton: frame.closeButton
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

    PopupFrame {
        id: frame
        popup: popup
        width: 640
        // A room shorter than the frame (under a notch) takes the room there is above the button,
        // and only a room shorter than `shortest` shrinks it whole.
        height: Math.max(shortest, Math.min(900, frame.roomHeight))
        readonly property real shortest: 824
        title: script.title
        ribbonWidth: 440
        closeName: "CloseEssentialPopup"
        fits: true
        fillsShortScreen: true
        // Its price is in gems: the gem counter stays in sight.
        clearsCounters: true
        leastHeight: frame.shortest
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
