import QtQuick
import Engine

// One button of the navigation bar: its icon over its name; the open panel's button is lit.
Pressable {
    id: button
    property string icon: ""
    property string label: ""
    property bool selected: false
    // Something waits behind the button: a red dot.
    property bool badged: false
    width: 150
    height: 128

    Picture {
        anchors.fill: parent
        anchors.margins: -4
        art: "nav/selected.svg"
        visible: button.selected
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: button.down ? 10 : 6
        width: 84
        height: 84
        art: button.icon
    }
    Label {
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
    Badge {
        visible: button.badged
        x: parent.width - width - 18
        y: 4
    }
}
