pragma ComponentBehavior: Bound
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
        // It ends under the last row that stands whole in that room, the rows closing up a little
        // first so that more of them do; those that still do not fit lie below, a drag away, as the
        // list's thumb says, and no row stands cut through at rest.
        height: chrome + listHeight
        readonly property real shortest: 700
        readonly property real room: Math.max(stack.shortest, Math.min(1000, place.tallest))
        // What the frame holds besides its rows: the room under the ribbon and the button's.
        readonly property real chrome: rows.y + Theme.gap + collectAll.height + collectAll.anchors.bottomMargin
        readonly property int rowCount: popup.record.rows !== undefined ? popup.record.rows.length : 0
        // A row's full height, and the least it closes up to, its words and picture still clear.
        readonly property real fullRow: 86
        readonly property real leastRow: 70
        readonly property real rowRoom: room - chrome
        readonly property int rowsInSight: Math.max(1, Math.min(rowCount, Math.floor((rowRoom + rows.spacing) / (leastRow + rows.spacing))))
        readonly property real rowHeight: Math.max(leastRow, Math.min(fullRow, Math.floor((rowRoom - (rowsInSight - 1) * rows.spacing) / rowsInSight)))
        readonly property real listHeight: rowsInSight * (rowHeight + rows.spacing) - rows.spacing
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
            id: rows
            objectName: "StackRows"
            x: 36
            y: 64
            // The view reaches a little into the right margin, its thumb beside the rows rather
            // than over them.
            readonly property real gutter: 14
            width: parent.width - 72 + gutter
            height: stack.listHeight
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
                    objectName: "StackRow" + stackRow.modelData.id
                    width: 588
                    height: stack.rowHeight
                    Picture {
                        // A building stands on its foot low in its art: what is drawn of it is
                        // centred in the row, as the words beside it are.
                        readonly property rect ink: Display.artInk(stackRow.modelData.art)
                        readonly property size own: Display.artSize(stackRow.modelData.art)
                        x: 8
                        y: ink.height > 0 && own.height > 0
                           ? (parent.height - (2 * ink.y + ink.height) / own.height * height) / 2 : 2
                        width: height
                        height: parent.height - 4
                        art: stackRow.modelData.art
                        grey: stackRow.modelData.grey
                    }
                    // A row's name or countdown stands on one line, as a list's row reads.
                    Label {
                        x: 100
                        width: 270
                        height: parent.height
                        content: stackRow.modelData.title
                        color: Theme.ink
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.NoWrap
                    }
                    Label {
                        x: 370
                        width: 200
                        height: parent.height
                        content: stackRow.modelData.value
                        color: stackRow.modelData.ready ? Theme.goodOnParchment : Theme.ink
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
