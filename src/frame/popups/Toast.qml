import QtQuick
import Engine
import Brindlemark

// The info toast: a title and a line that rise and fade by themselves. One is made per message.
Node {
    id: toast
    objectName: "Toast"
    property string title: ""
    property string description: ""
    width: 620
    height: 150
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height * 0.3 : 0
    opacity: 0

    NotificationPopup { canvasGroup: toast }

    Frame {
        anchors.fill: parent
        variant: "toast"
        Label {
            x: 30
            y: 18
            width: parent.width - 60
            height: 50
            content: toast.title
            title: true
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.rowTitle
            color: Theme.gold
            outlined: true
        }
        Label {
            x: 30
            y: 74
            width: parent.width - 60
            height: 56
            content: toast.description
            horizontalAlignment: Text.AlignHCenter
            color: Theme.shine
        }
    }
}
