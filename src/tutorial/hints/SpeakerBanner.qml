import QtQuick
import Engine

// The plate over the speech that names who speaks, in the speaker's colour.
Item {
    id: banner
    property string speaker: ""
    property color tone: Theme.violet
    width: name.implicitWidth + 56
    height: 48
    visible: speaker.length > 0

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: banner.tone
        border.color: Theme.ink
        border.width: Theme.outline
        Rectangle {
            x: 10
            y: 6
            width: parent.width - 20
            height: 6
            radius: 3
            color: "#55FFFBEA"
        }
    }
    Label {
        id: name
        anchors.centerIn: parent
        height: parent.height
        content: banner.speaker
        title: true
        outlined: true
        color: Theme.shine
        font.pixelSize: Theme.body + 2
        verticalAlignment: Text.AlignVCenter
    }
}
