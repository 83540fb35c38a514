pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// What the journey on offer asks of its heroes: the stars they must add up to and each requirement,
// ticked once a seated hero meets it. Opened by the automatic pick, it says that no free heroes will do.
Node {
    id: popup
    objectName: "JourneyRequirements"
    anchors.fill: parent
    PopupCover {}

    JourneyRequirements { id: script }
    BasePopup { closeButton: close }

    Frame {
        variant: "popup"
        width: 620
        height: rows.y + rows.height + 60
        anchors.centerIn: parent
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            width: 480
            title: script.missing ? "journeys.missing_requirements" : "journeys.requirements"
        }
        CloseButton {
            id: close
            objectName: "JourneyRequirementsClose"
            x: parent.width - width + 18
            y: -30
        }
        Label {
            x: 40
            y: 60
            width: parent.width - 80
            height: 56
            visible: script.missing
            content: "journeys.missing_requirements.text"
            horizontalAlignment: Text.AlignHCenter
            color: Theme.shine
            font.pixelSize: Theme.body
        }
        Column {
            id: rows
            x: 40
            y: script.missing ? 130 : 70
            width: parent.width - 80
            spacing: 10
            // The stars first, then one row for each requirement.
            Frame {
                variant: "well"
                width: rows.width
                height: 72
                Picture { x: 16; anchors.verticalCenter: parent.verticalCenter; width: 48; height: 48; art: "icons/star.svg" }
                Label {
                    x: 80
                    width: parent.width - 230
                    height: parent.height
                    content: "journeys.requirement.stars"
                    color: Theme.shine
                    font.pixelSize: Theme.body
                }
                Label {
                    objectName: "JourneyRequiredStars"
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    width: 130
                    height: parent.height
                    horizontalAlignment: Text.AlignRight
                    literal: true
                    content: script.stars
                    color: script.starsMet ? Theme.green : Theme.shine
                    font.pixelSize: Theme.body
                    font.bold: true
                }
            }
            Repeater {
                model: script.requirements
                Frame {
                    id: row
                    required property var modelData
                    variant: "well"
                    width: rows.width
                    height: 72
                    Picture { x: 12; anchors.verticalCenter: parent.verticalCenter; width: 56; height: 56; art: row.modelData.art }
                    Label {
                        x: 80
                        width: parent.width - 230
                        height: parent.height
                        content: row.modelData.text
                        color: Theme.shine
                        font.pixelSize: Theme.body
                    }
                    Label {
                        anchors.right: parent.right
                        anchors.rightMargin: 20
                        width: 130
                        height: parent.height
                        horizontalAlignment: Text.AlignRight
                        content: row.modelData.met ? "journeys.requirement.met" : "journeys.requirement.unmet"
                        color: row.modelData.met ? Theme.green : Theme.unaffordable
                        font.pixelSize: Theme.caption
                        font.bold: true
                    }
                }
            }
        }
    }
}
