pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The opening battle's row of the six heroes' skills, where the real row stands. Merlin lights
// them one after the other; a lit button is larger and glows, a used one dims. The presses are
// taken by the tutorial's button laid over the lit one.
// Placed by hand rather than by a row, so that each button stands where it will be drawn from the
// moment the row shows, and the hand finds it there.
Item {
    id: row
    objectName: "TutorialSkills"
    property InGameTutorial director: null
    readonly property int lit: director ? director.skillLit : -1
    readonly property var icons: ["skills/merlin-active.svg", "skills/arthur-active.svg", "skills/balrog-active.svg",
        "skills/circe-active.svg", "skills/drogo-active.svg", "skills/elaine-active.svg"]
    readonly property real spacing: 12
    readonly property real buttonSize: 104
    width: 6 * buttonSize + 5 * spacing
    height: buttonSize

    Repeater {
        model: 6
        delegate: Item {
            id: button
            required property int index
            readonly property bool isLit: row.lit === index
            readonly property bool used: row.lit > index
            objectName: "TutorialSkill" + (index + 1)
            x: index * (row.buttonSize + row.spacing)
            width: row.buttonSize
            height: row.buttonSize
            z: isLit ? 1 : 0
            scale: isLit ? 1.25 : 1
            Behavior on scale { NumberAnimation { duration: 180; easing.type: Easing.OutBack } }

            Rectangle {
                anchors.centerIn: parent
                width: parent.width + 22
                height: width
                radius: 30
                color: "transparent"
                border.color: Theme.goldLight
                border.width: 6
                visible: button.isLit
                SequentialAnimation on opacity {
                    running: button.isLit
                    loops: Animation.Infinite
                    NumberAnimation { from: 1; to: 0.35; duration: 500 }
                    NumberAnimation { from: 0.35; to: 1; duration: 500 }
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: 22
                color: Theme.slateDark
                border.color: button.isLit ? Theme.gold : Theme.ink
                border.width: 4
            }
            Picture {
                anchors.fill: parent
                anchors.margins: 6
                art: row.icons[button.index]
                grey: !button.isLit && !button.used
                opacity: button.used ? 0.55 : 1
            }
        }
    }
}
