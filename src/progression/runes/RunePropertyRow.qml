import QtQuick
import Engine

// One property of a rune: its text in its rarity's colour once identified, a price to identify it
// while it is shown but not known, or the level at which its step ends while it is still hidden.
Item {
    id: row
    property var property: ({})
    // The property's place in its rune; named apart from a delegate's own `index`.
    property int position: 0
    property bool interactive: true
    signal identify(int position)
    width: 600
    height: 64
    readonly property int state_: property.state !== undefined ? property.state : 0

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: Theme.slateDark
        border.width: 3
        border.color: Theme.rarity[row.property.rarity || 0]
    }
    Label {
        x: 18
        width: row.interactive && row.state_ === 2 ? parent.width - 230 : parent.width - 36
        height: parent.height
        content: row.state_ === 0 ? "runes.property.hidden" : row.property.text
        color: row.state_ === 3 ? Theme.rarity[row.property.rarity || 0] : Theme.steel
        opacity: row.state_ === 3 ? 1 : 0.7
        font.pixelSize: Theme.caption
    }
    Button {
        objectName: "Identify" + row.position
        visible: row.interactive && (row.state_ === 2 || row.state_ === 1)
        x: parent.width - width - 8
        anchors.verticalCenter: parent.verticalCenter
        width: 200
        height: 58
        variant: "secondary"
        label: row.state_ === 1 ? "runes.identify" : ""
        labelSize: Theme.caption
        Row {
            visible: row.state_ === 2
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -5
            spacing: 6
            Picture { art: "icons/gem.svg"; width: 34; height: 34; anchors.verticalCenter: parent.verticalCenter }
            Label { literal: true; content: row.property.cost || ""; outlined: true; font.pixelSize: Theme.price; width: implicitWidth; height: 34 }
        }
        onClicked: row.identify(row.position)
    }
}
