pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The offer to finish every quick journey at once: how many there are and what all of them cost.
Node {
    id: popup
    objectName: "JourneyBulkCollect"
    anchors.fill: parent
    PopupCover {}

    JourneyBulkCollect { id: script }
    BasePopup { closeButton: close }

    Frame {
        variant: "popup"
        width: 620
        height: 460
        anchors.centerIn: parent
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            width: 440
            title: "journeys.bulk.title"
        }
        CloseButton {
            id: close
            objectName: "JourneyBulkClose"
            x: parent.width - width + 18
            y: -30
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            width: 110
            height: 110
            art: "icons/hourglass.svg"
        }
        Label {
            objectName: "JourneyBulkOffer"
            x: 40
            y: 180
            width: parent.width - 80
            height: 110
            content: script.description
            horizontalAlignment: Text.AlignHCenter
            color: Theme.shine
            font.pixelSize: Theme.body + 2
        }
        Button {
            objectName: "JourneyBulkBuy"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 36
            width: 400
            height: 100
            label: "journeys.bulk.buy"
            price: script.fee
            priceIcon: "icons/gem.svg"
            affordable: script.affordable
            onClicked: script.OnPurchase()
        }
    }
}
