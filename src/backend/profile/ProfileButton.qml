import QtQuick
import Engine
import Brindlemark

// The profile button of the main screen: the player's level in a badge and the party's power.
Pressable {
    id: root
    objectName: "ProfileButton"
    property Item playerPopup: null
    // Narrow enough to leave the stage strip beside it in sight.
    width: 142
    height: 76

    PlayerProfileButton {
        id: profile
        button: root
        playerPopup: root.playerPopup
    }

    Frame {
        variant: "well"
        anchors.fill: parent
        // An empty frame takes no touch: out of the search for a control under each one.
        enabled: false
    }
    Picture {
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 68
        height: 68
        art: "icons/profile.svg"
    }
    // The level in a round badge on the portrait's corner, apart from the power beside it.
    Rectangle {
        x: 40
        y: 42
        width: 30
        height: 30
        radius: 15
        color: Theme.slate
        border.color: Theme.gold
        border.width: 2
        Label {
            objectName: "ProfileLevel"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            content: String(profile.level)
            literal: true
            font.pixelSize: 16
            minimumPixelSize: 10
        }
    }
    Label {
        objectName: "ProfilePower"
        x: 74
        // Below the corner that a red dot takes.
        y: 16
        width: parent.width - x - 8
        height: parent.height - y - 4
        // The word over the figure, where the figure does not fit beside it.
        horizontalAlignment: Text.AlignHCenter
        content: {
            Localizer.revision
            return Localizer.tr("profile.power").replace("{0}", profile.power)
        }
        outlined: true
        font.pixelSize: Theme.caption
        minimumPixelSize: 12
    }
}
