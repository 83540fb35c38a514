import QtQuick
import Engine

// A button: a bevelled face on a lip that sinks when pressed. The one main action of a screen is
// "action" (green); "secondary" is royal, "danger" red for what throws something away. An optional
// price shows its currency's icon and turns red when it cannot be paid.
Pressable {
    id: button
    property string label: ""
    property string variant: "action"
    property string icon: ""
    property string priceIcon: ""
    property string price: ""
    property bool affordable: true
    // The well holds a mark in place of a price not on offer: drawn plain, not as one out of reach.
    property bool priceOffered: true
    property int labelSize: Theme.buttonLabel
    // Looks shut but still takes a tap, which then says why it is shut.
    property bool locked: false

    readonly property bool greyed: !interactable || locked
    readonly property string piece: greyed ? "button_disabled" : "button_" + variant + (down ? "_pressed" : "")
    readonly property color labelColor: greyed ? "#35304A" : (variant === "action" ? Theme.greenLabel : Theme.shine)
    // The pressed face sits lower, and so does what is on it.
    readonly property real sink: down && !greyed ? 6 : 0

    implicitWidth: 300
    implicitHeight: Theme.touchTarget + 12

    Skin {
        anchors.fill: parent
        art: "ui/" + button.piece + ".svg"
        naturalWidth: 180
        naturalHeight: 100
        slice: [22, 26, 22, 30]
    }

    Item {
        id: face
        x: 4
        y: 2 + button.sink
        width: parent.width - 8
        height: parent.height - 14

        Row {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: button.price.length > 0 ? -parent.height * 0.2 : 0
            spacing: 10
            Picture {
                visible: button.icon.length > 0
                art: button.icon
                width: visible ? face.height * 0.52 : 0
                height: width
                anchors.verticalCenter: parent.verticalCenter
                grey: button.greyed
            }
            Label {
                content: button.label
                color: button.labelColor
                font.pixelSize: button.labelSize
                font.weight: Font.Black
                outlined: !button.greyed && button.variant !== "action"
                // A narrow button keeps less margin, and its word shrinks to the width before it
                // loses its end; the height never shrinks it.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                width: Math.min(implicitWidth, face.width - Math.min(36, face.width * 0.16) - (button.icon.length > 0 ? face.height * 0.6 : 0))
                height: face.height * 0.5
                horizontalAlignment: Text.AlignHCenter
            }
        }

        Skin {
            id: priceWell
            // Its label takes touches, as every label does.
            enabled: true
            visible: button.price.length > 0
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            width: Math.min(parent.width - 24, priceRow.implicitWidth + 36)
            height: parent.height * 0.42
            art: button.greyed || !button.affordable ? "ui/price_well_grey.svg" : "ui/price_well_green.svg"
            naturalWidth: 152
            naturalHeight: 36
            slice: [14, 14, 14, 14]
            Row {
                id: priceRow
                anchors.centerIn: parent
                spacing: 8
                Picture {
                    visible: button.priceIcon.length > 0
                    art: button.priceIcon
                    width: visible ? priceWell.height * 0.9 : 0
                    height: width
                    anchors.verticalCenter: parent.verticalCenter
                }
                Label {
                    content: button.price
                    font.pixelSize: Theme.price
                    font.weight: Font.Black
                    color: !button.priceOffered ? Theme.shine
                           : button.affordable && !button.greyed ? Theme.shine : Theme.unaffordable
                    height: priceWell.height
                }
            }
        }
    }
}
