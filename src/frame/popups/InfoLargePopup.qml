import QtQuick
import Engine
import Brindlemark

// The large info popup: a caption and a longer message, closed by its button or a tap beside it.
Node {
    id: popup
    objectName: "InfoLarge"
    anchors.fill: parent
    active: false
    PopupCover {}

    BasePopup { closeButton: close }

    Frame {
        variant: "popup"
        width: 640
        // As tall as its message needs, up to the full box a long one fills: a one-line failure
        // stands in a small popup, not in the middle of an empty one.
        height: well.height + 130
        anchors.centerIn: parent
        Ribbon {
            id: caption
            objectName: "Caption"
            property alias content: caption.title
            // Most messages come without a caption: no empty ribbon stands over them.
            visible: title !== ""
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
            id: well
            readonly property real margin: 24
            readonly property real shortest: 170
            readonly property real tallest: 490
            variant: "well"
            x: 40
            y: 80
            width: parent.width - 80
            height: Math.min(tallest, Math.max(shortest, measure.contentHeight + 2 * margin))
            Label {
                id: description
                objectName: "Description"
                anchors.fill: parent
                anchors.margins: well.margin
                color: Theme.shine
                font.pixelSize: Theme.body
                // A short message stands in the middle of the box rather than in its corner.
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            // The message laid out at its full size, apart from the label that shrinks to fit,
            // so that the box's height never feeds back into the text it measures.
            Text {
                id: measure
                visible: false
                width: description.width
                text: description.text
                textFormat: description.textFormat
                wrapMode: description.wrapMode
                font: description.font
            }
        }
    }
}
