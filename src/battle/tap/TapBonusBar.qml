import QtQuick
import Engine
import Brindlemark

// The tap bonus: a bar that every counted bolt fills, and the banner of the bonus it leads to.
// While a timed bonus runs the bar glows gold and empties with the time left.
Item {
    id: tapBonus
    property BackgroundScript script: null
    readonly property bool shown: script ? script.notifierShown : false
    readonly property var icons: ["icons/coin.svg", "icons/gem.svg", "icons/sword.svg", "icons/hourglass.svg"]

    width: 300
    height: 96

    Item {
        id: banner
        objectName: "TapBonusNotifier"
        width: parent.width
        height: 44
        opacity: tapBonus.shown ? 1 : 0
        scale: tapBonus.shown ? 1 : 0.6
        Behavior on opacity { NumberAnimation { duration: 220 } }
        Behavior on scale { NumberAnimation { duration: 260; easing.type: Easing.OutBack } }
        Rectangle {
            anchors.fill: parent
            // The banner's ground takes no touch: out of the search for a control under each one.
            enabled: false
            radius: height / 2
            color: Theme.slate
            border.color: Theme.ink
            border.width: 3
        }
        Row {
            anchors.centerIn: parent
            spacing: 8
            Picture {
                objectName: "TapBonusIcon"
                art: tapBonus.icons[Math.max(0, Math.min(3, (tapBonus.script ? tapBonus.script.notifierIcon : 0)))]
                width: 34
                height: 34
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                content: (tapBonus.script ? tapBonus.script.notifierText : "")
                literal: true
                outlined: true
                font.pixelSize: 24
                height: 40
                width: Math.min(implicitWidth, banner.width - 70)
            }
        }
    }
    Row {
        y: 52
        spacing: 8
        // The icon and a bar without a text take no touch: out of the search for a control under each.
        enabled: false
        Picture {
            art: "skills/merlin-2.svg"
            width: 40
            height: 40
        }
        ProgressBar {
            objectName: "TapBonusBar"
            width: tapBonus.width - 48
            height: 30
            anchors.verticalCenter: parent.verticalCenter
            value: (tapBonus.script ? tapBonus.script.bonusFill : 0)
            fill: tapBonus.script && tapBonus.script.bonusActive ? "gold" : "mana"
            eased: !(tapBonus.script && tapBonus.script.fillFollowed)
        }
    }
}
