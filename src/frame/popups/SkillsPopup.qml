import QtQuick
import Engine
import Brindlemark

// What a skill does: its name and icon over a text that names the hero's numbers as they stand.
Node {
    id: popup
    objectName: "Skills Popup Panel"
    anchors.fill: parent
    active: false
    PopupCover {}

    BasePopup { closeButton: close; playSound: false }

    Frame {
        variant: "popup"
        width: 640
        // As tall as the text needs, within the screen.
        height: Math.min(popup.height - 160, well.y + well.height + 50)
        anchors.centerIn: parent
        Ribbon {
            id: title
            objectName: "Skills Popup Title"
            property alias content: title.title
            anchors.horizontalCenter: parent.horizontalCenter
            y: -42
            width: 500
        }
        CloseButton {
            id: close
            objectName: "SkillsPopupClose"
            x: parent.width - width + 18
            y: -30
        }
        Frame {
            variant: "well"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 80
            width: 148
            height: 148
            Picture {
                objectName: "Skills Popup Icon"
                property string content: ""
                anchors.fill: parent
                anchors.margins: 14
                art: content
            }
        }
        Frame {
            id: well
            variant: "well"
            x: 40
            y: 252
            width: parent.width - 80
            height: Math.max(150, description.implicitHeight + 48)
            Label {
                id: description
                objectName: "Skills Popup Description"
                x: 24
                y: 24
                width: parent.width - 48
                height: implicitHeight
                color: Theme.shine
                font.pixelSize: Theme.body
                verticalAlignment: Text.AlignTop
            }
        }
    }
}
