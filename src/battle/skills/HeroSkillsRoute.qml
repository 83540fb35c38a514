import QtQuick
import Engine
import Brindlemark

// The way to a hero's skills from the battle: the party's heroes to choose from, and the skills
// tab of the one chosen. The heroes screen takes this place once it is built.
Frame {
    id: route
    objectName: "HeroSkills"
    variant: "panel"
    anchors.fill: parent
    anchors.topMargin: 40

    Ribbon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -40
        width: 420
        title: "nav.heroes"
    }
    Row {
        id: picker
        anchors.horizontalCenter: parent.horizontalCenter
        y: 64
        spacing: 16
        Repeater {
            model: skills.script.party
            Pressable {
                id: portrait
                required property string modelData
                objectName: "Hero" + modelData
                width: 120
                height: 120
                onClicked: skills.script.selectHero(modelData)
                Rectangle {
                    anchors.fill: parent
                    radius: 18
                    color: skills.script.heroName === portrait.modelData ? Theme.gold : Theme.slateDark
                    border.color: Theme.ink
                    border.width: 4
                }
                Picture {
                    anchors.fill: parent
                    anchors.margins: 8
                    art: "portraits/" + portrait.modelData.toLowerCase() + "-0.svg"
                }
            }
        }
    }
    Label {
        visible: skills.script.heroName.length === 0
        anchors.horizontalCenter: parent.horizontalCenter
        y: picker.y + picker.height + 40
        width: parent.width - 80
        height: 60
        horizontalAlignment: Text.AlignHCenter
        content: "heroes.skills.choose"
        outlined: true
    }
    SkillsPanel {
        id: skills
        x: 24
        y: picker.y + picker.height + 20
        width: parent.width - 48
        height: parent.height - y - 24
    }
}
