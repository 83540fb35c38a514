import QtQuick
import Engine
import Brindlemark

// The large info popup: a caption and a longer message, closed by its button or a tap beside it.
Node {
    id: popup
    objectName: "InfoLarge"
    anchors.fill: parent
    active: false

    BasePopup { closeButton: close }

    Frame {
        variant: "popup"
        width: 640
        height: 620
        anchors.centerIn: parent
        Ribbon {
            id: caption
            objectName: "Caption"
            property alias content: caption.title
            anchors.horizontalCenter: parent.horizontalCenter
            y: -42
            width: 500
        }
        CloseButton {
            id: close
            objectName: "InfoLargeClose"
            x: parent.width - width + 18
            y: -30
        }
        Frame {
            variant: "well"
            x: 40
            y: 80
            width: parent.width - 80
            height: parent.height - 130
            Label {
                objectName: "Description"
                anchors.fill: parent
                anchors.margins: 24
                color: Theme.shine
                font.pixelSize: Theme.body
                // A short message stands in the middle of the box rather than in its corner.
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
