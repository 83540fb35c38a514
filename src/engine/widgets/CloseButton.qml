import QtQuick
import Engine

// The red round cross that closes a panel or popup: every popup has a visible way out.
Pressable {
    id: button
    implicitWidth: Theme.touchTarget + 8
    implicitHeight: Theme.touchTarget + 8
    Picture {
        anchors.fill: parent
        art: button.down ? "ui/close_pressed.svg" : "ui/close.svg"
    }
}
