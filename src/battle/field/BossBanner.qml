pragma ComponentBehavior: Bound
import QtQuick
import Engine

// The boss's entrance: its title on a crowned ribbon and, below it, the two to four strengths it
// was given. It closes by itself and the boss walks in.
Node {
    id: banner
    objectName: "BossBanner"
    property string title: "battle.boss"
    property var mods: []
    property int modCount: 0
    width: 520
    height: content.height
    active: false

    function expand() { open.restart() }

    Column {
        id: content
        objectName: "Content"
        width: parent.width
        spacing: 8
        transformOrigin: Item.Top
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            objectName: "BossCrown"
            art: "hud/boss_crown.svg"
            width: 96
            height: 72
        }
        Ribbon {
            width: parent.width
            height: 96
            title: banner.title
        }
        Frame {
            variant: "well"
            visible: banner.modCount > 0
            anchors.horizontalCenter: parent.horizontalCenter
            width: 380
            height: modList.height + 28
            Column {
                id: modList
                y: 14
                width: parent.width
                spacing: 4
                Repeater {
                    model: banner.mods
                    Label {
                        required property string modelData
                        width: parent ? parent.width : 0
                        height: 40
                        content: modelData
                        color: Theme.gold
                        outlined: true
                        font.pixelSize: Theme.body
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }
    }
    SequentialAnimation {
        id: open
        ParallelAnimation {
            NumberAnimation { target: content; property: "scale"; from: 0.3; to: 1; duration: 260; easing.type: Easing.OutBack }
            NumberAnimation { target: content; property: "opacity"; from: 0; to: 1; duration: 200 }
        }
        PauseAnimation { duration: 1700 }
        NumberAnimation { target: content; property: "opacity"; to: 0; duration: 300 }
    }
}
