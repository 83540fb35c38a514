import QtQuick
import Engine

// A button: a bevelled face on a lip that sinks when pressed. One main action on a screen is
// "action" (green); "secondary" is blue, "danger" red, "plain" slate. An optional price shows its
// currency's icon and turns red when it cannot be paid.
Pressable {
    id: button
    property string label: ""
    property string variant: "action"
    property string icon: ""
    property string priceIcon: ""
    property string price: ""
    property bool affordable: true
    property int labelSize: Theme.buttonLabel

    readonly property bool greyed: !interactable
    readonly property var faces: ({
        action: [Theme.green, Theme.greenShadow, Theme.greenLip, Theme.greenLabel],
        secondary: [Theme.royal, Theme.royalDark, "#1E3F7A", Theme.shine],
        danger: [Theme.red, Theme.redDark, "#7A1E22", Theme.shine],
        plain: [Theme.slateLight, Theme.slate, Theme.slateDark, Theme.parchment],
        gold: [Theme.gold, Theme.goldDark, "#8A4E12", Theme.ink]
    })
    readonly property var face: greyed ? [Theme.stone, "#7D7990", "#55516A", "#2F2C3D"] : faces[variant]
    readonly property int lip: 8

    implicitWidth: 300
    implicitHeight: Theme.touchTarget + 8

    Rectangle {
        id: lipShape
        anchors.fill: parent
        anchors.topMargin: button.lip
        radius: Theme.radius
        color: button.face[2]
        border.color: Theme.ink
        border.width: Theme.outline
    }
    Rectangle {
        id: faceShape
        x: 0
        width: parent.width
        height: parent.height - button.lip
        y: button.down ? button.lip - 2 : 0
        radius: Theme.radius
        border.color: Theme.ink
        border.width: Theme.outline
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.lighter(button.face[0], 1.18) }
            GradientStop { position: 0.55; color: button.face[0] }
            GradientStop { position: 1.0; color: button.face[1] }
        }
        Behavior on y { NumberAnimation { duration: 60 } }

        // The rim light along the top edge.
        Rectangle {
            x: Theme.radius * 0.6
            y: 7
            width: parent.width - 2 * x
            height: 5
            radius: 2.5
            color: Theme.shine
            opacity: 0.45
        }

        Row {
            id: content
            anchors.centerIn: parent
            anchors.verticalCenterOffset: button.price.length > 0 ? -parent.height * 0.2 : 0
            spacing: 10
            Picture {
                visible: button.icon.length > 0
                art: button.icon
                width: visible ? faceShape.height * 0.5 : 0
                height: width
                anchors.verticalCenter: parent.verticalCenter
                grey: button.greyed
            }
            Label {
                content: button.label
                color: button.face[3]
                font.pixelSize: button.labelSize
                font.weight: Font.Black
                width: Math.min(implicitWidth, faceShape.width - 40 - (button.icon.length > 0 ? faceShape.height * 0.6 : 0))
                height: faceShape.height * 0.5
                horizontalAlignment: Text.AlignHCenter
            }
        }

        Rectangle {
            id: priceWell
            visible: button.price.length > 0
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: Math.min(parent.width - 28, priceRow.implicitWidth + 36)
            height: parent.height * 0.38
            radius: height / 2
            color: button.affordable ? (button.greyed ? "#55516A" : Theme.greenWell) : Theme.unaffordableWell
            Row {
                id: priceRow
                anchors.centerIn: parent
                spacing: 8
                Picture {
                    visible: button.priceIcon.length > 0
                    art: button.priceIcon
                    width: visible ? priceWell.height * 0.8 : 0
                    height: width
                    anchors.verticalCenter: parent.verticalCenter
                }
                Label {
                    content: button.price
                    font.pixelSize: Theme.price
                    font.weight: Font.Black
                    color: button.affordable ? Theme.shine : Theme.unaffordable
                    height: priceWell.height
                }
            }
        }
    }
}
