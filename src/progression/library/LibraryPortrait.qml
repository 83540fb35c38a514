import QtQuick
import Engine

// One panel of the library: a portrait in its frame, greyed behind a padlock while locked.
Pressable {
    id: panel
    property var info: ({})
    // Enemies met show their figure; an enemy not met is only a shadow.
    property bool enemy: false
    readonly property bool unlocked: info.unlocked === true

    width: 132
    height: 156

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: panel.enemy ? Theme.slateDark : Theme.ink
        border.width: 4
        border.color: panel.unlocked ? Theme.gold : "#5A4A52"
    }
    Picture {
        anchors.fill: parent
        anchors.margins: 7
        art: panel.info.art || ""
        grey: !panel.unlocked
        tint: panel.enemy && !panel.unlocked ? "#1B2646" : ""
        fillMode: panel.enemy ? Image.PreserveAspectFit : Image.PreserveAspectCrop
    }
    Picture {
        visible: !panel.unlocked
        anchors.centerIn: parent
        width: 48
        height: 48
        art: "icons/lock.svg"
    }
    Label {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        width: parent.width
        height: 30
        horizontalAlignment: Text.AlignHCenter
        content: "heroes.tier." + (panel.info.level || 1)
        visible: !panel.enemy
        font.pixelSize: Theme.caption
        outlined: true
    }
}
