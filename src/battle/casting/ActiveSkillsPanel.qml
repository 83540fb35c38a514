pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The row of active-skill buttons over the battlefield, one per roster slot, Merlin's first. A
// tap casts; a drag from a button aims. An empty slot wears a padlock.
Row {
    id: panel
    objectName: "ActiveSkills"
    property ActiveSkillsHandler handler: null
    spacing: 12

    Repeater {
        model: 6
        delegate: Pressable {
            id: button
            required property int index
            readonly property var view: panel.handler ? (panel.handler.buttons[index] || ({})) : ({})
            readonly property bool locked: view.locked !== false
            objectName: "ActiveSkill" + (index + 1)
            width: 104
            height: 104
            // A padlocked slot still takes a tap, so that the tap can say who opens it.
            interactable: locked || view.clickable === true
            onPressed: if (panel.handler) panel.handler.onPress(index, button)
            onClicked: if (panel.handler) panel.handler.onClick(index)

            Rectangle {
                anchors.fill: parent
                // Takes no touch: out of the search for a control under each one.
                enabled: false
                radius: 22
                color: Theme.slateDark
                // The cast circle: the colour of the hero's rank.
                border.color: button.view.circle || Theme.ink
                border.width: button.locked ? 4 : 6
                opacity: 0.85
            }
            Picture {
                anchors.fill: parent
                anchors.margins: 6
                art: button.locked ? "icons/lock.svg" : (button.view.icon || "")
                grey: !button.locked && button.view.usable !== true
                scale: button.down ? 0.94 : 1
            }
            // A padlocked slot says how it opens, on a plate over its foot.
            Rectangle {
                visible: button.locked
                enabled: false
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: -12
                width: parent.width + 4
                height: 32
                radius: 16
                color: Theme.night
                border.color: Theme.ink
                border.width: 2
                Label {
                    anchors.fill: parent
                    anchors.leftMargin: 6
                    anchors.rightMargin: 6
                    content: "skills.locked.short"
                    font.pixelSize: Theme.caption
                    font.weight: Font.Black
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            Label {
                anchors.centerIn: parent
                visible: (button.view.timer || "").length > 0
                content: button.view.timer || ""
                literal: true
                outlined: true
                font.pixelSize: 26
                width: parent.width
                height: 36
                horizontalAlignment: Text.AlignHCenter
            }
            Rectangle {
                visible: (button.view.charges || 0) >= 2
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: -6
                width: 38
                height: 38
                radius: 19
                color: Theme.royal
                border.color: Theme.ink
                border.width: 3
                Label {
                    anchors.fill: parent
                    content: String(button.view.charges || "")
                    literal: true
                    font.pixelSize: 22
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}
