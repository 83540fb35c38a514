import QtQuick
import Engine
import Brindlemark

// A number over a fighter: white for a hit, large and orange for a critical, pale blue for a dodge,
// gold and mana in their own colours with their icon.
Node {
    id: number
    property string kind: "hit"
    property string text: ""
    readonly property bool loot: kind === "gold" || kind === "mana"
    // The size of the smallest, a dodge's word; a critical's figure stands larger.
    readonly property int wordSize: 26
    // Where the field is drawn smaller (3:4) the numbers shrink less than the fighters: the
    // smallest still reads at the caption's size. They rise from the same heads as far.
    scale: parent ? Math.max(1, Theme.caption / (wordSize * parent.scale)) : 1
    z: 50
    enabled: false
    // How near the window's side a number may stand, room for its outline.
    readonly property int sideRoom: 4
    // How far its parent's coordinates reach either way inside the window, its side room kept:
    // mapped by the number as it starts, since mapping here would make script garbage at each
    // placing. Unbounded out of a window.
    property real windowLeft: -Infinity
    property real windowRight: Infinity

    // The line in its parent's coordinates that its top keeps below, from the field as it starts:
    // the stage strip with the wave's bar is drawn over the field.
    property real ceiling: -Infinity
    // The field it rises over.
    readonly property var field: parent
    // The corners of what stands over the field's top right (its buttons), in the same coordinates:
    // a number reaching right of one keeps below its foot, or left of it. The field's own list,
    // shared by all its numbers: a copy for each start would be script garbage many times a second.
    readonly property var aside: field && field.numbersAside ? field.numbersAside : []
    // Where its point starts, for the rise to be placed once rather than at each step.
    property real startY: 0
    // Where the row stands and the line its top keeps below: a number whose row reaches under a
    // corner rises to the corner's foot when it starts below it, and stands left of the corner when
    // its head is up beside it, as it would otherwise stand on the fighter's face.
    // The row starts centred over the head unless that would run past a side of the window: over
    // a fighter at the edge of a narrow screen it is pushed back in, whole. It reads its own place
    // and scale, so it is worked out again for each head it is put over. Two plain numbers rather
    // than one object, which would be script garbage at every placing.
    readonly property real placedLeft: placing(false)
    readonly property real placedTop: placing(true)
    function placing(wantTop: bool): real {
        const span = row.width
        let left = Math.max((windowLeft - x) / scale, Math.min(-span / 2, (windowRight - x) / scale - span))
        let top = ceiling
        const startTop = startY - row.height * scale
        // Counted through rather than iterated, which would make an iterator at each placing.
        for (let i = 0; i < aside.length; ++i) {
            const corner = aside[i]
            if (x + (left + span) * scale <= corner.x) continue
            if (startTop >= corner.y)
                top = Math.max(top, corner.y)
            else
                left = (corner.x - x) / scale - span
        }
        return wantTop ? top : left
    }
    // The highest its point may rise, so that a number rising over a head close under the strip
    // stops where its top meets the line, whole.
    readonly property real highest: placedTop + row.height * scale

    Row {
        id: row
        // The part a player sees, which a script keeps clear of what is drawn over the field.
        objectName: "RisingNumber"
        x: number.placedLeft
        y: -height
        // As wide and tall as its parts, as a row lays itself out, but known as soon as the text
        // changes rather than at the next layout: the rise and the place beside the others keep
        // to it from its first frame.
        width: (number.loot ? 30 + spacing : 0) + words.implicitWidth
        height: Math.max(number.loot ? 30 : 0, words.implicitHeight)
        spacing: 4
        Picture {
            visible: number.loot
            art: number.kind === "mana" ? "loot/mana.svg" : "loot/coin.svg"
            width: visible ? 30 : 0
            height: 30
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            id: words
            content: number.text
            wrapMode: Text.NoWrap
            fontSizeMode: Text.FixedSize
            outlined: true
            // A word ("DODGE!") in the title face; figures always in the body face, whose digits
            // stand full height.
            title: true
            font.weight: Font.Black
            font.pixelSize: number.kind === "crit" ? 44 : (number.kind === "dodge" ? number.wordSize : 32)
            color: number.kind === "crit" ? "#FFB23F"
                 : number.kind === "dodge" ? "#BFE3FF"
                 : number.kind === "gold" ? "#FFD84A"
                 : number.kind === "mana" ? "#7FD0FF" : "#FFFFFF"
        }
    }
    FloatingNumber {}
}
