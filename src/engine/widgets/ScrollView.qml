import QtQuick
import Engine

// A vertical list that scrolls by dragging, with a slim gold thumb while it moves. With
// `thumbAtRest`, a list that does not show all keeps its thumb in sight, dimmer, to say that more
// lies beyond its edge.
Flickable {
    id: view
    default property alias content: column.data
    property alias spacing: column.spacing
    property bool thumbAtRest: false
    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick

    Column {
        id: column
        width: view.width
        spacing: Theme.gap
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
