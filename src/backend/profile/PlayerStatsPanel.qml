pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The statistics popup of the options screen: each statistic now and over the whole account.
Node {
    id: popup
    objectName: "PlayerStatsPopup"
    anchors.fill: parent
    active: false
    PopupCover {}

    PlayerStatsPopup { id: stats }

    Pressable {
        objectName: "StatsDim"
        anchors.fill: parent
        onClicked: popup.active = false
        Rectangle { anchors.fill: parent; color: Theme.dim }
    }
    Frame {
        variant: "popup"
        width: 680
        // As tall as the safe area leaves room for, its ribbon included, and in that room's middle.
        height: Math.min(1180, popup.height - Display.safeTop - Display.safeBottom - 120)
        anchors.centerIn: parent
        anchors.verticalCenterOffset: (Display.safeTop - Display.safeBottom) / 2
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            width: 440
            title: "stats.title"
        }
        CloseButton {
            objectName: "CloseStats"
            x: parent.width - width + 18
            y: -30
            onClicked: popup.active = false
        }
        Row {
            x: 40
            y: 64
            width: parent.width - 80
            Item { width: parent.width * 0.5; height: 40 }
            Label { width: parent.width * 0.25; height: 40; content: "stats.now"; color: Theme.gold; horizontalAlignment: Text.AlignRight; font.pixelSize: Theme.caption }
            Label { width: parent.width * 0.25; height: 40; content: "stats.best"; color: Theme.gold; horizontalAlignment: Text.AlignRight; font.pixelSize: Theme.caption }
        }
        Frame {
            variant: "well"
            x: 30
            y: 110
            width: parent.width - 60
            height: parent.height - y - 36
            ScrollView {
                objectName: "StatsList"
                anchors.fill: parent
                anchors.margins: 16
                spacing: 0
                Repeater {
                    model: stats.rows
                    Item {
                        id: entry
                        required property int index
                        required property var modelData
                        width: parent ? parent.width : 0
                        height: 44
                        Rectangle { anchors.fill: parent; color: "#14FFFFFF"; visible: entry.index % 2 === 0; radius: 6 }
                        Label { x: 10; width: parent.width * 0.5 - 10; height: parent.height; content: "stats.row." + entry.index; color: Theme.steel; font.pixelSize: Theme.caption }
                        Label { x: parent.width * 0.5; width: parent.width * 0.24; height: parent.height; content: entry.modelData.current; literal: true; horizontalAlignment: Text.AlignRight; font.pixelSize: Theme.caption }
                        Label { x: parent.width * 0.75; width: parent.width * 0.24 - 8; height: parent.height; content: entry.modelData.total; literal: true; horizontalAlignment: Text.AlignRight; font.pixelSize: Theme.caption }
                    }
                }
            }
        }
    }
}
