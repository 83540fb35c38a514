import QtQuick
import Engine

// One cell of the welcome-back report: a picture, a name and a value; a slot to buy or a locked
// one; and the button of its extra bonus, with the used mark once it is claimed.
Frame {
    id: cell
    property var record: ({})
    property bool wide: false
    // In a short room a narrow cell draws its picture smaller and closer to the top.
    property bool compact: false
    signal bonus()
    signal unlock()
    signal locked()
    variant: "card"
    readonly property int state_: record.state !== undefined ? record.state : 0
    // A locked cell's words: what it is and what opens it.
    property string lockedText: ""
    // The bonus button is a full touch target; the picture, name and value stand above it, the
    // cells as tall as that takes.
    readonly property int bonusHeight: 88

    Picture {
        id: picture
        visible: cell.state_ === 0 && cell.record.art !== undefined && cell.record.art !== ""
        x: cell.wide ? 14 : (cell.width - width) / 2
        y: cell.compact ? 6 : 8
        width: cell.wide ? 80 : cell.compact ? 32 : 40
        height: width
        art: cell.record.art !== undefined ? cell.record.art : ""
        tint: cell.record.tint ?? ""
    }
    Label {
        visible: cell.state_ === 0
        x: cell.wide ? 104 : 6
        y: cell.wide ? 8 : picture.y + picture.height
        width: cell.width - x - 6
        height: cell.wide ? 34 : 24
        content: cell.record.name !== undefined ? cell.record.name : ""
        color: Theme.bodyOnParchment
        font.pixelSize: Theme.caption
        horizontalAlignment: cell.wide ? Text.AlignLeft : Text.AlignHCenter
    }
    Label {
        objectName: "Value"
        visible: cell.state_ === 0
        x: cell.wide ? 104 : 6
        y: cell.wide ? 42 : picture.y + picture.height + 24
        width: cell.width - x - 6
        height: cell.compact ? 28 : 30
        content: cell.record.target !== undefined && cell.wide
                 ? cell.record.value + " ▶ " + cell.record.target : (cell.record.value !== undefined ? cell.record.value : "")
        literal: true
        title: true
        color: cell.record.used ? Theme.noteOnParchment : Theme.ink
        horizontalAlignment: cell.wide ? Text.AlignLeft : Text.AlignHCenter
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
            x: 6
            y: lock.y + lock.height + 6
            width: parent.width - 12
            height: parent.height - y - 10
            content: cell.lockedText
            color: Theme.ink
            font.pixelSize: Theme.caption
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
        }
    }
    Button {
        objectName: "Bonus"
        visible: cell.record.bonus === true && cell.state_ === 0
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
