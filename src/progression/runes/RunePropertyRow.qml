import QtQuick
import Engine

// One property of a rune: once identified, its text in its rarity's colour; before that only what is
// known of it, in a plain frame, with the free or the gem button that identifies it.
Item {
    id: row
    property var property: ({})
    // The property's place in its rune; named apart from a delegate's own `index`.
    property int position: 0
    property bool interactive: true
    // The rank-up popup identifies for free only.
    property bool gemsAllowed: true
    // Names the identify button; the replace popup shows two runes.
    property string buttonName: "Identify"
    signal identify(int position)
    width: 600
    height: 64
    readonly property int state_: property.state !== undefined ? property.state : 0
    readonly property int rarity_: property.rarity !== undefined ? property.rarity : -1
    readonly property bool canIdentify: interactive && (state_ === 1 || (state_ === 2 && gemsAllowed))
    // The height its words take at their size, with a margin above and below: a narrow row grows
    // to it rather than press a long property's lines against its frame.
    readonly property real wordsHeight: words.implicitHeight + 2 * wordsMargin
    readonly property int wordsMargin: 8

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: Theme.slateDark
        border.width: 3
        border.color: row.rarity_ >= 0 ? Theme.rarity[row.rarity_] : Theme.steel
    }
    Picture {
        id: rarityMark
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(36, row.height - 16)
        height: width
        art: row.rarity_ >= 0 ? "runes/star-" + ["common", "uncommon", "rare", "supreme", "epic", "legendary"][row.rarity_] + ".svg"
                              : "icons/question.svg"
        opacity: row.rarity_ >= 0 ? 1 : 0.6
    }
    Label {
        id: words
        x: rarityMark.x + rarityMark.width + 8
        width: (row.canIdentify ? parent.width - identifyButton.width - 14 : parent.width - 8) - x
        height: parent.height
        literal: true
        content: row.property.text || ""
        color: row.state_ === 3 ? Theme.rarity[row.rarity_ >= 0 ? row.rarity_ : 0] : Theme.steel
        opacity: row.state_ === 3 ? 1 : 0.8
        font.pixelSize: Theme.caption
    }
    Button {
        id: identifyButton
        objectName: row.buttonName + row.position
        visible: row.canIdentify
        x: parent.width - width - 8
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(200, row.width * 0.36)
        // As tall as a touch target where the row has room for one.
        height: Math.min(Theme.touchTarget, row.height - 6)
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
