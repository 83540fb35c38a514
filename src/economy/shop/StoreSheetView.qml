import QtQuick
import Engine
import Brindlemark

// The store's sheet, sliding up from the bottom over everything: the product, its price, and the
// plain word that no money is charged.
Node {
    id: sheet
    objectName: "StoreSheet"
    anchors.fill: parent
    active: false
    PopupCover {}

    StoreSheet {
        id: script
        buyButton: buy
        cancelButton: cancel
    }
    Pressable { anchors.fill: parent; Rectangle { anchors.fill: parent; color: Theme.dim } }

    Rectangle {
        id: panel
        anchors.left: parent.left
        anchors.right: parent.right
        height: 560 + Display.safeBottom
        y: sheet.active ? parent.height - height : parent.height
        Behavior on y { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
        color: "#F4F1EA"
        radius: 28
        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; y: 14; width: 90; height: 8; radius: 4; color: "#C9C4B8" }
        Label {
            x: 40; y: 40; width: parent.width - 80; height: 40
            content: "store.sheet.title"
            color: "#3B3B3B"
            font.pixelSize: Theme.body
        }
        Picture { x: 40; y: 100; width: 120; height: 105; art: script.image }
        Label {
            x: 180; y: 104; width: parent.width - 380; height: 48
            content: script.product
            title: true
            color: "#202020"
            font.pixelSize: Theme.rowTitle
        }
        Label {
            x: 180; y: 152; width: parent.width - 380; height: 40
            content: "store.sheet.consumable"
            color: "#6A6A6A"
            font.pixelSize: Theme.caption
        }
        Label {
            x: parent.width - 220; y: 110; width: 180; height: 60
            content: script.price
            literal: true
            title: true
            color: "#202020"
            font.pixelSize: Theme.rowTitle + 4
            horizontalAlignment: Text.AlignRight
        }
        Rectangle {
            x: 40; y: 226; width: parent.width - 80; height: 92; radius: 14
            color: "#E3F1DF"
            border.color: Theme.greenShadow
            border.width: 2
            Label {
                anchors.fill: parent
                anchors.margins: 12
                content: "store.sheet.free"
                color: Theme.greenLabel
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 346
            spacing: 24
            Button {
                id: cancel
                objectName: "StoreCancel"
                variant: "secondary"
                width: 300
                height: 110
                label: "store.sheet.cancel"
            }
            Button {
                id: buy
                objectName: "StoreBuy"
                width: 300
                height: 110
                label: "store.sheet.buy"
            }
        }
    }
}
