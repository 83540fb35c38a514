pragma ComponentBehavior: Bound
import QtQuick
import Engine

// A bundle's face: its backdrop with the hero on the left, the name, what it holds, how much more
// it is worth, its price and the time the offer has left.
Item {
    id: face
    property var bundle: ({})
    property string timeText: ""
    property bool showPrice: true

    Picture {
        anchors.fill: parent
        art: face.bundle.background || ""
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: Theme.gold
        border.width: 4
        radius: 12
    }
    Picture {
        x: 0
        y: parent.height * 0.08
        width: parent.height * 0.92
        height: parent.height * 0.92
        art: face.bundle.hero || ""
    }
    // A veil under the name and what it holds, so that they read over the bright sky of the art;
    // dark enough that the castle's towers behind the words do not show through their last line.
    Rectangle {
        x: words.x - 10
        y: words.y - 6
        width: words.width + 16
        // Down to just above the rewards, 6 below the words.
        height: description.y + description.height + 9
        radius: 12
        color: Qt.rgba(Theme.night.r, Theme.night.g, Theme.night.b, 0.9)
    }
    Column {
        id: words
        x: parent.width * 0.38
        y: 14
        width: parent.width * 0.6
        spacing: 6
        Label {
            width: parent.width
            height: 40
            content: face.bundle.title || ""
            title: true
            outlined: true
            color: Theme.goldLight
            font.pixelSize: Theme.rowTitle
        }
        Label {
            id: description
            width: parent.width
            height: 50
            content: face.bundle.description || ""
            outlined: true
            font.pixelSize: Theme.caption
        }
        Row {
            spacing: 8
            Repeater {
                model: face.bundle.rewards || []
                delegate: Frame {
                    id: reward
                    required property var modelData
                    variant: "well"
                    width: 86
                    height: 86
                    Picture {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -8
                        width: 58
                        height: 58
                        art: reward.modelData.art || ""
                        tint: reward.modelData.tint || ""
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: parent.height - 30
                        width: parent.width - 6
                        height: 28
                        content: reward.modelData.value || ""
                        literal: true
                        horizontalAlignment: Text.AlignHCenter
                        outlined: true
                        font.pixelSize: Theme.caption
                    }
                }
            }
        }
    }
    // How much more the bundle is worth than its price.
    Rectangle {
        visible: (face.bundle.multiplier || "").length > 0
        x: parent.width - width - 16
        y: parent.height - height - 14
        width: 96
        height: 52
        radius: 14
        rotation: 8
        color: Theme.royal
        border.color: Theme.goldLight
        border.width: 3
        Label {
            anchors.fill: parent
            anchors.margins: 4
            content: face.bundle.multiplier || ""
            literal: true
            title: true
            outlined: true
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.rowTitle
        }
    }
    Row {
        x: parent.width * 0.38
        y: parent.height - 52
        spacing: 14
        visible: face.showPrice
        Label {
            content: face.bundle.price || ""
            literal: true
            color: Theme.shine
            outlined: true
            title: true
            font.pixelSize: Theme.price + 4
            width: implicitWidth
            height: 40
        }
        Row {
            spacing: 6
            visible: face.timeText.length > 0
            Picture { art: "icons/hourglass.svg"; width: 30; height: 30; anchors.verticalCenter: parent.verticalCenter }
            Label {
                content: face.timeText
                literal: true
                color: Theme.goldLight
                outlined: true
                width: implicitWidth
                height: 40
            }
        }
    }
}
