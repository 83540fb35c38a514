import QtQuick
import Engine
import Brindlemark

// The tutorial's progress icon: the next lesson's reward over a bar of the lessons done.
Item {
    id: root
    width: Theme.touchTarget + 8
    height: Theme.touchTarget + 30
    // Whether the icon is up: while it is, what stands beside it keeps clear.
    readonly property bool shown: face.visible

    TutorialNotification {
        button: face
        progressBar: bar
        icons: ["icons/sword.svg", "icons/chest.svg", "icons/profile.svg", "icons/hourglass.svg",
            "icons/rune.svg", "icons/star.svg", "icons/crystal.svg", "icons/stats.svg", "icons/language.svg"]
    }

    Pressable {
        id: face
        objectName: "TutorialProgressIcon"
        property string icon: ""
        property string tint: ""
        width: root.width
        height: root.width
        Picture {
            anchors.fill: parent
            art: face.down ? "ui/round_button_pressed.svg" : "ui/round_button.svg"
        }
        Picture {
            width: parent.width * 0.5
            height: width
            anchors.centerIn: parent
            anchors.verticalCenterOffset: face.down ? 2 : -2
            art: face.icon
            tint: face.tint
        }
        Picture {
            width: 40
            height: 40
            x: parent.width - 34
            y: -4
            art: "icons/gem.svg"
        }
        ProgressBar {
            id: bar
            x: 4
            // Over the ring's foot, as a plaque, to keep clear of the tap bonus under it.
            y: parent.height - 16
            width: parent.width - 8
            height: 22
            fill: "green"
        }
    }
}
