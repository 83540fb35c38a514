import QtQuick
import Engine
import Brindlemark

// The collect-all popup: every building's store or countdown, and one button that collects
// everything waiting.
Item {
    id: popup
    property var record: ({})
    PopupCover {}
    signal collect()
    signal close()
    anchors.fill: parent
    visible: record.rows !== undefined

    Pressable {
        anchors.fill: parent
        onClicked: popup.close()
        Rectangle { anchors.fill: parent; color: Theme.dim }
    }

    Frame {
        id: stack
        objectName: "ResourceStackPopup"
        variant: "popup"
        width: 660
        // On a short screen the popup takes the room there is at full size and its rows scroll;
        // only a shorter room than `shortest` shrinks it whole, its ribbon and close button included.
        height: Math.max(stack.shortest, Math.min(1000, place.tallest))
        readonly property real shortest: 700
        PopupRoom {
            id: place
            screenHeight: popup.height
            frameHeight: stack.height
        }
        anchors.centerIn: parent
        scale: place.fit
        anchors.verticalCenterOffset: place.offset

        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            width: 460
            title: "map.stack.title"
        }
        CloseButton {
            objectName: "CloseStack"
            x: parent.width - width + 18
            y: -30
            onClicked: popup.close()
        }
        ScrollView {
            objectName: "StackRows"
            x: 36
            y: 64
            // The view reaches a little into the right margin, its thumb beside the rows rather
            // than over them.
            readonly property real gutter: 14
            width: parent.width - 72 + gutter
            height: collectAll.y - y - Theme.gap
            clip: contentHeight > height
            // The thumb stays in sight while more lies below the fold.
            thumbAtRest: true
            spacing: 8
            Repeater {
                model: popup.record.rows !== undefined ? popup.record.rows : []
                delegate: Frame {
                    id: stackRow
                    required property var modelData
                    variant: "card"
                    width: 588
                    height: 86
                    Picture {
                        x: 8
                        y: 2
                        width: 82
                        height: 82
                        art: stackRow.modelData.art
                        grey: stackRow.modelData.grey
                    }
                    Label {
                        x: 100
                        width: 270
                        height: parent.height
                        content: stackRow.modelData.title
                        color: Theme.ink
                        horizontalAlignment: Text.AlignLeft
                    }
                    Label {
                        x: 370
                        width: 200
                        height: parent.height
                        content: stackRow.modelData.value
                        color: stackRow.modelData.ready ? "#1F7A2E" : Theme.ink
                        title: true
                        horizontalAlignment: Text.AlignRight
                    }
                }
            }
        }
        Button {
            id: collectAll
            objectName: "CollectAll"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 44
            width: 380
            label: "map.collect_all"
            onClicked: popup.collect()
        }
    }
}
