import QtQuick
import Engine
import Brindlemark

// One button of the navigation bar: its icon over its name; the open panel's button is lit.
Pressable {
    id: button
    property string icon: ""
    property string label: ""
    property bool selected: false
    // Where the button's red dot sits, and the flash shown when loot lands on it.
    readonly property alias badgeAnchor: anchor
    readonly property alias tabEffect: effect
    width: 150
    height: 128

    Picture {
        anchors.fill: parent
        anchors.margins: -4
        art: "nav/selected.svg"
        visible: button.selected
    }
    // Behind the icon and its name: the flash lights the button, it does not blot it out.
    Node {
        id: effect
        objectName: button.objectName + "Effect"
        anchors.fill: parent
        active: false
        NavButtonAnimation { seconds: 0.6 }
        Picture {
            id: glow
            anchors.centerIn: parent
            width: parent.width
            height: parent.height
            art: "nav/selected.svg"
        }
        onVisibleChanged: if (visible) flash.restart()
        ParallelAnimation {
            id: flash
            NumberAnimation { target: glow; property: "scale"; from: 0.7; to: 1.15; duration: 600; easing.type: Easing.OutQuad }
            NumberAnimation { target: glow; property: "opacity"; from: 1; to: 0; duration: 600; easing.type: Easing.InQuad }
        }
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: button.down ? 10 : 6
        width: 84
        height: 84
        art: button.icon
    }
    Label {
        objectName: button.objectName + "Name"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 86
        width: parent.width - 8
        height: 36
        content: button.label
        title: true
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.navigation
        outlined: true
    }
    // An empty corner holder, so that nothing laid over the button later hides the badge.
    Item {
        id: anchor
        objectName: button.objectName + "Badges"
        x: 18
        y: 22
        width: parent.width - 36
        height: parent.height - 30
    }
}
