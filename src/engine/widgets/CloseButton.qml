import QtQuick
import Engine

// The red round cross that closes a panel or popup: every popup has a visible way out.
Pressable {
    id: button
    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget

    Rectangle {
        anchors.fill: parent
        anchors.margins: button.down ? 4 : 0
        radius: width / 2
        border.color: Theme.ink
        border.width: Theme.outline
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.goldLight }
            GradientStop { position: 0.3; color: Theme.gold }
            GradientStop { position: 1.0; color: Theme.goldDark }
        }
        Rectangle {
            id: disc
            anchors.fill: parent
            anchors.margins: parent.width * 0.1
            radius: width / 2
            border.color: Theme.ink
            border.width: 3
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#F06A5E" }
                GradientStop { position: 1.0; color: Theme.redDark }
            }
            Repeater {
                model: [45, -45]
                Rectangle {
                    required property int modelData
                    anchors.centerIn: parent
                    width: parent.width * 0.62
                    height: parent.width * 0.17
                    radius: height / 2
                    rotation: modelData
                    color: Theme.shine
                    border.color: Theme.ink
                    border.width: 3
                }
            }
        }
    }
}
