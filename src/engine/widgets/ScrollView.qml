import QtQuick
import Engine

// A vertical list that scrolls by dragging, with a slim gold thumb while it moves. Where more of
// the list lies beyond an edge, that edge fades into the face it lies on, so that a row cut there
// reads as one that scrolls on; the fade is gone once the list is at that end. With
// `thumbAtRest`, a list that does not show all keeps its thumb in sight too, dimmer.
Flickable {
    id: view
    default property alias content: column.data
    property alias spacing: column.spacing
    property bool thumbAtRest: false
    // The colour the list fades into at an edge where no frame's face lies under it.
    property color edgeColor: Theme.night
    // The frame the list lies on, whose face each fade takes where that edge of the list lies (a
    // panel's slate lightens upwards, a well darkens downwards): the nearest frame round the list,
    // unless the host names another. On a frame of no such face the fades take `edgeColor`.
    property Frame face: frameRound(parent)
    // Each edge's colour, found again as the list settles into its place and its content in it.
    readonly property color topColor: faceColor(0, [y, height, moreAbove])
    readonly property color footColor: faceColor(height, [y, height, moreBelow])
    function frameRound(item: Item): Frame {
        for (let at = item; at; at = at.parent)
            if (at instanceof Frame) return at as Frame
        return null
    }
    // The colour of the face at the list's height `at`; `settled` names what moves it there.
    function faceColor(at: real, settled: var): color {
        return face && face.hasFace && settled ? face.faceAt(mapToItem(face, 0, at).y) : edgeColor
    }
    // How far a fade reaches into the list; what has to be seen whole (a lesson's target) keeps
    // this far off an edge that fades.
    readonly property int edgeFade: 36
    readonly property bool moreAbove: contentY > 0.5
    readonly property bool moreBelow: contentY + height < contentHeight - 0.5
    // A span brought into sight that has no room left for a fade at that edge keeps it unfaded,
    // with its controls whole, until the player drags the list.
    property bool topHeld: false
    property bool footHeld: false
    onMovementStarted: topHeld = footHeld = false
    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick

    // Brings the span from `top` to `foot` of the list's content into sight, clear of the fades,
    // moving no further than it must; its top wins where the span is taller than the room.
    function showSpan(top, foot) {
        const footRoom = foot + edgeFade < contentHeight ? edgeFade : 0
        const topRoom = top - edgeFade > 0 ? edgeFade : 0
        const at = Math.min(Math.max(contentY, Math.ceil(foot + footRoom - height)), Math.floor(top - topRoom))
        contentY = Math.max(0, Math.min(at, Math.floor(contentHeight - height)))
        topHeld = top < contentY + edgeFade
        footHeld = foot > contentY + height - edgeFade
    }

    Column {
        id: column
        width: view.width
        spacing: Theme.gap
    }

    // The fades, under the thumb.
    Rectangle {
        objectName: "ListFade"
        parent: view
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: view.edgeFade
        visible: view.moreAbove && !view.topHeld
        // It comes in over the list's first pixels of a drag and leaves over its last ones.
        opacity: Math.min(1, view.contentY / view.edgeFade)
        gradient: Gradient {
            GradientStop { position: 0; color: view.topColor }
            GradientStop { position: 1; color: Qt.alpha(view.topColor, 0) }
        }
    }
    Rectangle {
        objectName: "ListFade"
        parent: view
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: view.edgeFade
        visible: view.moreBelow && !view.footHeld
        opacity: Math.min(1, (view.contentHeight - view.height - view.contentY) / view.edgeFade)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(view.footColor, 0) }
            GradientStop { position: 1; color: view.footColor }
        }
    }

    Rectangle {
        parent: view
        anchors.right: parent.right
        anchors.rightMargin: 2
        y: view.visibleArea.yPosition * view.height
        width: 8
        height: Math.max(40, view.visibleArea.heightRatio * view.height)
        radius: 4
        color: Theme.gold
        opacity: view.moving ? 0.9 : view.thumbAtRest ? 0.6 : 0.0
        visible: view.contentHeight > view.height
        Behavior on opacity { NumberAnimation { duration: 200 } }
    }
}
