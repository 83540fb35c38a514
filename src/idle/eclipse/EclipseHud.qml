import QtQuick
import Engine
import Brindlemark

// The eclipse's own head-up display: the countdown and the button that ends the run, and the run's
// end confirmation, side by side: at the right, clear of the tap bonus bar on the left; or at the
// left (`leftSide`), where the tap bonus stands on the right.
Item {
    id: hud
    property EclipseManager manager
    property bool leftSide: false
    // The countdown text, which the battle writes.
    readonly property alias countdown: countdown
    // Where the countdown and the button begin, from the left: the battle keeps its bars clear.
    readonly property real contentLeft: Math.min(countdownFrame.x, endButton.x)
    visible: manager ? manager.hud : false
    // A run that ends while its end is being confirmed takes the question with it: left standing, it
    // would lie over the run's rewards.
    onVisibleChanged: if (!visible) confirm.visible = false
    implicitHeight: endButton.height

    Frame {
        id: countdownFrame
        variant: "well"
        x: hud.leftSide ? 18 : endButton.x - 12 - width
        anchors.verticalCenter: parent.verticalCenter
        width: 180
        height: 76
        Picture {
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            height: 56
            art: "eclipse/eclipse-icon.svg"
        }
        Text {
            id: countdown
            objectName: "EclipseCountdown"
            x: 74
            width: parent.width - 84
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            color: Theme.gold
            // A countdown is all figures: the body face draws them full height.
            font.family: Theme.bodyFamily
            font.weight: Font.Black
            font.pixelSize: Theme.counter
            style: Text.Outline
            styleColor: Theme.ink
        }
    }

    Button {
        id: endButton
        objectName: "EndEclipse"
        x: hud.leftSide ? 18 + countdownFrame.width + 12 : parent.width - 18 - width
        y: 0
        // Wide enough for the German "LAUF BEENDEN" at the buttons' size.
        width: 210
        height: Theme.touchTarget
        variant: "secondary"
        label: "eclipse.end"
        onClicked: confirm.visible = true
    }

    // The confirmation; a run whose finish failed is sent again at once.
    Item {
        id: confirm
        objectName: "EndEclipseConfirm"
        visible: false
        parent: hud.parent
        anchors.fill: parent
        z: 5
        PopupCover {}
        Pressable {
            anchors.fill: parent
            onClicked: confirm.visible = false
            Rectangle { anchors.fill: parent; color: Theme.dim }
        }
        Frame {
            variant: "popup"
            // Wide enough for its question in capitals, in German and Russian too.
            width: 680
            height: 420
            anchors.centerIn: parent
            Ribbon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -40
                width: 400
                // No cross at its corner: a long question may take the frame's width.
                room: parent.width
                title: "eclipse.end.title"
            }
            Label {
                x: 40
                y: 60
                width: parent.width - 80
                height: 160
                content: "eclipse.end.text"
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 260
                spacing: 20
                Button {
                    objectName: "EndEclipseNo"
                    width: 250
                    height: 100
                    variant: "secondary"
                    label: "eclipse.end.no"
                    onClicked: confirm.visible = false
                }
                Button {
                    objectName: "EndEclipseYes"
                    width: 250
                    height: 100
                    label: "eclipse.end.yes"
                    onClicked: {
                        confirm.visible = false
                        hud.manager.OnEndEclipseConfirm()
                    }
                }
            }
        }
    }
}
