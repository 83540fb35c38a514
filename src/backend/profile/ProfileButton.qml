import QtQuick
import Engine
import Brindlemark

// The profile button of the main screen: the player's level in a badge and the party's power.
Pressable {
    id: root
    objectName: "ProfileButton"
    property Item playerPopup: null
    width: 250
    height: 76

    PlayerProfileButton {
        id: profile
        button: root
        playerPopup: root.playerPopup
    }

    Frame {
        variant: "well"
        anchors.fill: parent
    }
    Picture {
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 68
        height: 68
        art: "icons/profile.svg"
    }
    Label {
        objectName: "ProfileLevel"
        x: 48
        y: 40
        width: 30
        height: 30
        horizontalAlignment: Text.AlignHCenter
        content: String(profile.level)
        literal: true
        outlined: true
        font.pixelSize: Theme.caption
    }
    Label {
        objectName: "ProfilePower"
        x: 80
        width: parent.width - x - 10
        height: parent.height
        content: "POWER: " + profile.power
        literal: true
        outlined: true
        font.pixelSize: Theme.caption
    }
}
