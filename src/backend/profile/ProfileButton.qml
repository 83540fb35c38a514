import QtQuick
import Engine
import Brindlemark

// The profile button of the main screen: the player's level in a badge and the party's power.
// The card is shorter than a control: the touch reaches on below it, where the tutorial's progress
// icon keeps its place under the card, and its top right corner holds the red dot.
Pressable {
    id: root
    objectName: "ProfileButton"
    property Item playerPopup: null
    // Where the card ends, for what stands under it.
    readonly property real cardHeight: 76
    // Narrow enough to leave the stage strip beside it in sight.
    width: 142
    height: Theme.touchTarget

    PlayerProfileButton {
        id: profile
        button: root
        playerPopup: root.playerPopup
    }

    Frame {
        variant: "well"
        width: parent.width
        height: root.cardHeight
        // An empty frame takes no touch: out of the search for a control under each one.
        enabled: false
    }
    // A smaller portrait than the card's height leaves the power its width at the text's full size,
    // with a gap between the ring and the widest word ("POWER:").
    readonly property real portraitSize: 52
    readonly property real portraitGap: 4
    readonly property real portraitInset: 2
    // The portrait's foot and right edge: the level's badge ends on its right edge and rises
    // `badgeRise` over its foot, whatever the portrait's size.
    readonly property real portraitEnd: portraitInset + portraitSize
    readonly property real badgeRise: 14
    Picture {
        x: root.portraitInset
        y: root.portraitInset
        width: root.portraitSize
        height: root.portraitSize
        art: "icons/profile.svg"
    }
    // The level in a round badge on the portrait's corner, apart from the power beside it; a long
    // level widens it into a pill rather than shrinking.
    Rectangle {
        x: root.portraitEnd - height
        y: root.portraitEnd - root.badgeRise
        width: Math.max(height, level.implicitWidth + 10)
        height: 32
        radius: height / 2
        color: Theme.slate
        border.color: Theme.gold
        border.width: 2
        Label {
            id: level
            objectName: "ProfileLevel"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            content: String(profile.level)
            literal: true
            font.pixelSize: Theme.caption
            fontSizeMode: Text.FixedSize
            wrapMode: Text.NoWrap
        }
    }
    Label {
        objectName: "ProfilePower"
        // Clear of the portrait's ring and the level's badge.
        x: root.portraitEnd + root.portraitGap
        // Below and beside the corner that a red dot takes, which its pulse widens: the word keeps
        // to the card's foot and leans left of the dot's curve.
        y: 14
        width: parent.width - x - 5
        height: root.cardHeight - y - 2
        // The word over the figure, where the figure does not fit beside it.
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignBottom
        content: {
            Localizer.revision
            return Localizer.tr("profile.power").replace("{0}", profile.power)
        }
        outlined: true
        font.pixelSize: Theme.caption
    }
}
