import QtQuick
import Engine

// The panels that screens are made of: "panel" (slate with gold corners), "card" (parchment),
// "well" (night, sunk into a panel).
Item {
    id: frame
    property string variant: "panel"
    default property alias content: inner.data

    readonly property var looks: ({
        panel: [Theme.slateLight, Theme.slate, Theme.gold],
        card: [Theme.shine, Theme.parchment, "#D9B98A"],
        well: [Theme.night, Theme.slateDark, Theme.slateDark]
    })
    readonly property var look: looks[variant]

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        border.color: Theme.ink
        border.width: Theme.outline
        gradient: Gradient {
            GradientStop { position: 0.0; color: frame.look[0] }
            GradientStop { position: 0.25; color: frame.look[1] }
            GradientStop { position: 1.0; color: frame.look[1] }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.outline + 3
            radius: Theme.radius - 6
            color: "transparent"
            border.color: frame.look[2]
            border.width: frame.variant === "well" ? 0 : 3
            opacity: 0.9
        }
    }
    // Gold studs in the corners of a panel.
    Repeater {
        model: frame.variant === "panel" ? 4 : 0
        Rectangle {
            required property int index
            width: 18
            height: 18
            radius: 9
            x: (index % 2 === 0) ? 6 : parent.width - width - 6
            y: (index < 2) ? 6 : parent.height - height - 6
            border.color: Theme.ink
            border.width: 3
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.goldLight }
                GradientStop { position: 1.0; color: Theme.goldDark }
            }
        }
    }
    Item {
        id: inner
        anchors.fill: parent
    }
}
