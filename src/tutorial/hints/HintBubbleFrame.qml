import QtQuick
import Engine

// One corner mark of the speech bubble: a gold bracket on the corner nearest the speaker.
Item {
    id: corner
    property bool toRight: false
    property bool atBottom: false
    width: 46
    height: 46
    // On the frame's own corner, a little inside it, so that it reads as part of the border.
    x: toRight ? parent.width - width - 4 : 4
    y: atBottom ? parent.height - height - 4 : 4

    Rectangle {
        x: corner.toRight ? corner.width - width : 0
        y: corner.atBottom ? corner.height - height : 0
        width: corner.width
        height: 12
        radius: 6
        color: Theme.gold
        border.color: Theme.ink
        border.width: 3
    }
    Rectangle {
        x: corner.toRight ? corner.width - width : 0
        y: corner.atBottom ? 0 : 0
        width: 12
        height: corner.height
        radius: 6
        color: Theme.gold
        border.color: Theme.ink
        border.width: 3
    }
}
