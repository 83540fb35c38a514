import QtQuick
import Engine

// One cell of the welcome-back report: a picture, a name and a value; a slot to buy or a locked
// one; and the button of its extra bonus, with the used mark once it is claimed.
//
// A narrow cell is a card: its name heads it, so that the names of a row stand in line whatever
// each card holds below. Without a button its picture fills the card above its figure; with one
// the picture and the figure stand side by side in the room above the button, or, on a card too
// narrow for both (a hero's charges), the figure stands on the picture's lower corner as the count
// of a stack, the picture as wide as the card. A wide cell (the stages) has its picture down its
// left and its words beside it.
Frame {
    id: cell
    property var record: ({})
    property bool wide: false
    // In a short room the cell is shorter, and its parts close up.
    property bool compact: false
    signal bonus()
    signal unlock()
    signal locked()
    variant: "card"
    readonly property int state_: record.state !== undefined ? record.state : 0
    // A locked cell's words: what it is and what opens it.
    property string lockedText: ""
    // The bonus button is a full touch target at the card's foot.
    readonly property int bonusHeight: Theme.touchTarget
    readonly property bool shown: state_ === 0
    readonly property bool hasBonus: record.bonus === true && shown
    readonly property bool hasArt: record.art !== undefined && record.art !== ""
    // An owned slot that the time away left empty.
    readonly property bool emptySlot: shown && !hasArt && (record.name === undefined || record.name === "")

    // The card's face, inside its rim and above the lip along its foot.
    readonly property real margin: 8
    readonly property real faceFoot: height - 14
    // A locked cell's words keep clear of the rim on a loot card, where a long Russian line ran
    // into it; a skill's narrow card has no room to spare for a hero's name.
    readonly property real lockedInset: width >= 150 ? margin + 4 : 6
    readonly property real nameTop: compact ? 6 : 10
    readonly property real nameHeight: 28
    // What lies under the name: down to the button when there is one, else to the face's foot.
    readonly property real bodyTop: nameTop + nameHeight + 2
    readonly property real bodyFoot: hasBonus ? bonusButton.y - 2 : faceFoot - (compact ? 2 : 6)
    // The largest picture a narrow card draws: a row of cards may ask for less, so that a card
    // whose button takes its foot draws as large a picture as its neighbours.
    readonly property real largestArt: 96
    property real artLimit: largestArt
    readonly property real figureHeight: 40
    readonly property real badgeHeight: 32
    // Side by side, the picture keeps at least this much of the card's width.
    readonly property real sideArt: 64
    readonly property bool badged: !wide && hasBonus && width - 2 * margin - gap - value.implicitWidth < sideArt
    readonly property bool sideBySide: !wide && hasBonus && !badged
    readonly property real gap: 6
    // The figure's own width beside the picture, at most what leaves the picture half the card.
    readonly property real figureWidth: Math.min(value.implicitWidth, (width - 2 * margin - gap) / 2)
    // A narrow card without a button: the picture as large as the width and the figure below
    // allow. With a button: as tall as the room above it, and as wide as the figure beside it
    // leaves.
    readonly property real artSize: wide ? Math.min(120, faceFoot - 2 * margin)
                                  : badged ? Math.max(0, Math.min(artLimit, width - 2 * margin, bodyFoot - bodyTop))
                                  : sideBySide ? Math.max(0, Math.min(sideArt, bodyFoot - bodyTop,
                                                                      width - 2 * margin - gap - figureWidth))
                                  : Math.max(0, Math.min(artLimit, width - 2 * margin, bodyFoot - bodyTop - figureHeight))
    // The picture and the figure stand together in the middle of the room they share.
    readonly property real stackTop: bodyTop + (bodyFoot - bodyTop - artSize - figureHeight) / 2
    readonly property real pairWidth: artSize + gap + figureWidth

    Picture {
        id: picture
        objectName: cell.objectName + "Picture"
        visible: cell.shown && cell.hasArt
        x: cell.wide ? 16 : cell.sideBySide ? (cell.width - cell.pairWidth) / 2 : (cell.width - width) / 2
        y: cell.wide ? (cell.faceFoot - height) / 2 + 2
           : cell.sideBySide || cell.badged ? cell.bodyTop + (cell.bodyFoot - cell.bodyTop - height) / 2
           : cell.stackTop
        width: cell.artSize
        height: width
        art: cell.hasArt ? cell.record.art : ""
        tint: cell.record.tint ?? ""
    }
    Label {
        visible: cell.shown
        // A hero's name in Russian needs the narrow card's whole face.
        x: cell.wide ? picture.x + picture.width + 16 : 4
        y: cell.nameTop
        width: cell.width - x - (cell.wide ? cell.margin : 4)
        height: cell.nameHeight
        content: cell.record.name !== undefined ? cell.record.name : ""
        color: Theme.bodyOnParchment
        font.pixelSize: Theme.caption
        horizontalAlignment: cell.wide ? Text.AlignLeft : Text.AlignHCenter
    }
    Label {
        id: value
        objectName: "Value"
        visible: cell.shown
        x: cell.wide ? picture.x + picture.width + 16
           : cell.sideBySide ? picture.x + picture.width + cell.gap
           : cell.badged ? picture.x + 2 : cell.margin
        y: cell.wide || cell.sideBySide ? cell.bodyTop
           : cell.badged ? picture.y + picture.height - height + 4 : picture.y + picture.height
        width: cell.wide ? cell.width - x - cell.margin
               : cell.sideBySide ? cell.width - x - cell.margin
               : cell.badged ? picture.width - 4 : cell.width - 2 * cell.margin
        height: cell.wide || cell.sideBySide ? cell.bodyFoot - cell.bodyTop
                : cell.badged ? cell.badgeHeight : cell.figureHeight
        content: cell.record.target !== undefined && cell.wide
                 ? cell.record.value + " ▶ " + cell.record.target : (cell.record.value !== undefined ? cell.record.value : "")
        literal: true
        title: true
        // The figure stands out from the name; beside a button it keeps to the room left. On the
        // picture it is outlined in ink, at the picture's right.
        font.pixelSize: cell.hasBonus && !cell.wide ? Theme.body : Theme.rowTitle
        outlined: cell.badged
        color: cell.badged ? Theme.shine : cell.record.used ? Theme.noteOnParchment : Theme.ink
        horizontalAlignment: cell.wide || cell.sideBySide ? Text.AlignLeft
                             : cell.badged ? Text.AlignRight : Text.AlignHCenter
    }
    // An owned slot with nothing in it: a hollow where its loot would lie, which says so.
    Rectangle {
        visible: cell.emptySlot
        x: cell.margin + 4
        y: cell.nameTop + 2
        width: cell.width - 2 * x
        height: (cell.hasBonus ? bonusButton.y - 4 : cell.faceFoot - 6) - y
        radius: 12
        color: "#146B3F28"
        border.color: "#406B3F28"
        border.width: 2
        Label {
            anchors.fill: parent
            anchors.margins: 8
            content: "welcome.slot_empty"
            color: Theme.bodyOnParchment
            font.pixelSize: Theme.caption
            horizontalAlignment: Text.AlignHCenter
        }
    }
    // A slot to buy: the "+" and what it buys.
    Pressable {
        visible: cell.state_ === 1
        anchors.fill: parent
        onClicked: cell.unlock()
        Text {
            id: plus
            anchors.horizontalCenter: parent.horizontalCenter
            y: cell.compact ? 14 : 20
            text: "+"
            color: Theme.green
            font.pixelSize: 64
            font.bold: true
            style: Text.Outline
            styleColor: Theme.greenLabel
        }
        Label {
            x: 8
            y: plus.y + plus.height
            width: parent.width - 16
            height: parent.height - y - 10
            content: "welcome.slot_for_sale"
            color: Theme.bodyOnParchment
            font.pixelSize: Theme.caption
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
        }
    }
    // A slot not yet for sale, or the charges of a hero still to come: its lock, and what it is and
    // what opens it.
    Pressable {
        objectName: "Locked"
        visible: cell.state_ === 2
        anchors.fill: parent
        onClicked: cell.locked()
        Rectangle { anchors.fill: parent; anchors.margins: 6; radius: 12; color: "#552B1A1C" }
        Picture {
            id: lock
            anchors.horizontalCenter: parent.horizontalCenter
            y: cell.compact ? 12 : 16
            width: 48
            height: 48
            art: "icons/lock.svg"
        }
        Label {
            objectName: "LockedText"
            x: cell.lockedInset
            y: lock.y + lock.height + 6
            width: parent.width - 2 * x
            height: parent.height - y - 10
            content: cell.lockedText
            color: Theme.ink
            font.pixelSize: Theme.caption
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
        }
    }
    Button {
        id: bonusButton
        objectName: cell.objectName + "Bonus"
        visible: cell.hasBonus
        anchors.horizontalCenter: cell.wide ? undefined : parent.horizontalCenter
        anchors.right: cell.wide ? parent.right : undefined
        anchors.rightMargin: 8
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        width: cell.wide ? 190 : cell.width - 8
        height: cell.bonusHeight
        // The report's one main action is its Collect: a boost, paid by an ad, and a purchase are
        // secondary, and a claimed boost looks shut (a tap on it says it is used).
        variant: "secondary"
        locked: cell.record.used === true
        // A narrow cell has no room for the bonus's own words.
        label: cell.record.used ? "welcome.claimed"
                                : cell.width < 120 ? "welcome.boost.short"
                                : (cell.record.bonusText !== undefined ? cell.record.bonusText : "")
        labelSize: Theme.caption
        onClicked: cell.bonus()
    }
}
