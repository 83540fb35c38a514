import QtQuick
import Engine

// A mask over the screen that leaves one window clear: dark where the step has nothing to say, and
// deaf there too, so that only what lies in the window hears. The director sets the window over
// the controls the step is about; `shade` says how dark the rest lies.
Item {
    id: mask
    property rect around: Qt.rect(0, 0, width, height)
    // The control the guide's hand points at, which the window takes in as well; none when empty.
    property rect lit: Qt.rect(0, 0, 0, 0)
    readonly property bool lights: lit.width > 0 && lit.height > 0
    property real shade: 1
    // Room kept round the controls in the window.
    property real margin: 14
    readonly property real windowLeft: Math.max(0, Math.min(around.x, lights ? lit.x : around.x) - margin)
    readonly property real windowTop: Math.max(0, Math.min(around.y, lights ? lit.y : around.y) - margin)
    readonly property real windowRight: Math.min(width, Math.max(around.x + around.width, lights ? lit.x + lit.width : 0) + margin)
    readonly property real windowBottom: Math.min(height, Math.max(around.y + around.height, lights ? lit.y + lit.height : 0) + margin)

    component Piece: Item {
        id: piece
        property real shade: 1
        Rectangle {
            anchors.fill: parent
            color: Theme.ink
            opacity: 0.7 * piece.shade
        }
        // Deaf where it is dark, between the bars of the safe area as every control lies: the dark
        // runs on under a notch or a gesture bar, where no finger reaches.
        Pressable {
            id: deaf
            y: Math.max(0, Display.safeTop - piece.y)
            width: parent.width
            height: Math.max(0, Math.min(piece.height, (piece.parent ? piece.parent.height : 0) - Display.safeBottom - piece.y) - deaf.y)
        }
    }

    Piece { shade: mask.shade; x: 0; y: 0; width: mask.width; height: mask.windowTop }
    Piece { shade: mask.shade; x: 0; y: mask.windowBottom; width: mask.width; height: Math.max(0, mask.height - mask.windowBottom) }
    Piece { shade: mask.shade; x: 0; y: mask.windowTop; width: mask.windowLeft; height: mask.windowBottom - mask.windowTop }
    Piece { shade: mask.shade; x: mask.windowRight; y: mask.windowTop; width: Math.max(0, mask.width - mask.windowRight); height: mask.windowBottom - mask.windowTop }

    // A thin gold edge round the window, so that the eye goes there.
    Rectangle {
        objectName: mask.objectName + "Window"
        visible: mask.shade > 0.5
        x: mask.windowLeft - 3
        y: mask.windowTop - 3
        width: mask.windowRight - mask.windowLeft + 6
        height: mask.windowBottom - mask.windowTop + 6
        radius: 16
        color: "transparent"
        border.color: Theme.goldLight
        border.width: 3
        opacity: 0.8
    }
}
