import QtQuick
import Engine

// A content panel of the navigation bar with its title. Until its feature fills it, it says what
// will appear here and how.
Node {
    id: panel
    property string title: ""
    property string emptyText: ""
    property string emptyIcon: ""
    anchors.fill: parent
    active: false

    Frame {
        anchors.fill: parent
        anchors.topMargin: 40
        variant: "panel"
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            width: 420
            title: panel.title
        }
        Frame {
            variant: "well"
            x: 40
            y: 110
            width: parent.width - 80
            height: 420
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 50
                width: 150
                height: 150
                art: panel.emptyIcon
                grey: true
            }
            Label {
                x: 36
                y: 230
                width: parent.width - 72
                height: 150
                content: panel.emptyText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Theme.parchment
                font.pixelSize: Theme.body + 2
            }
        }
    }
}
