pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The player's profile: name, level and power, the two sign-ins, and the tabs below (the eclipse
// first, then the library of heroes and enemies).
Node {
    id: popup
    objectName: "PlayerPopup"
    anchors.fill: parent
    active: false

    PlayerPopup { id: profile }
    // What the badges read: the tab strip's state and the eclipse tab.
    readonly property alias tabScript: profile
    readonly property alias eclipseTab: eclipseTab
    readonly property alias enterEclipse: eclipseScreen.enterButton
    AuthenticationLogic { id: authentication }
    // A hero's info, which it holds, lies beside its dim and frame: those step aside under it.
    PopupCover { parts: [profileDim, profileFrame] }

    Pressable {
        id: profileDim
        objectName: "PlayerDim"
        anchors.fill: parent
        onClicked: popup.active = false
        Rectangle { anchors.fill: parent; color: Theme.dim }
    }
    Frame {
        id: profileFrame
        variant: "popup"
        // A screen whose safe area is short closes up the header, and the frame takes the room there
        // is at full size, the tabs' lists scrolling, down to `shortest`; only a shorter room still
        // draws the whole profile smaller: from just under the safe area's top, its ribbon included,
        // to just above its foot.
        readonly property bool compact: place.room < 1300
        readonly property real shortest: 800
        PopupRoom {
            id: place
            screenHeight: popup.height
            frameHeight: profileFrame.height
            shrinks: profileFrame.compact
            fillsRoom: true
        }
        width: 700
        height: compact ? Math.max(shortest, Math.min(1160, place.room - place.ribbonRise)) : 1220
        anchors.centerIn: parent
        anchors.verticalCenterOffset: place.offset
        scale: place.fit
        Ribbon {
            objectName: "ProfileRibbon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            width: 440
            title: "profile.title"
        }
        CloseButton {
            id: closePlayer
            objectName: "ClosePlayer"
            x: parent.width - width + 18
            y: -30
            onClicked: popup.active = false
        }

        Frame {
            id: header
            variant: "well"
            readonly property bool compact: profileFrame.compact
            x: 30
            y: 64
            width: parent.width - 60
            height: compact ? 196 : 250
            Picture { x: 20; y: header.compact ? 12 : 20; width: header.compact ? 84 : 110; height: width; art: "icons/profile.svg" }
            Label {
                objectName: "ProfileName"
                x: 150
                y: header.compact ? 10 : 24
                width: parent.width - x - 20
                height: 52
                content: { Localizer.revision; return profile.playerName }
                literal: true
                title: true
                outlined: true
                // The player's name, as a hero's is on his screen.
                font.pixelSize: Theme.screenTitle
            }
            Label {
                x: 150
                y: header.compact ? 60 : 80
                width: parent.width - x - 20
                height: 40
                content: "profile.level_power"
                color: Theme.steel
                font.pixelSize: Theme.caption
            }
            Row {
                x: 20
                y: header.compact ? 100 : 148
                spacing: 16
                Repeater {
                    model: [{ platform: 0, name: "SocialSignIn", label: "profile.social" },
                            { platform: 1, name: "GamesSignIn", label: "profile.games" }]
                    Button {
                        id: signInButton
                        required property var modelData
                        objectName: modelData.name
                        width: 302
                        height: Theme.touchTarget
                        // Blue: the screen's one green action is the way into the eclipse below.
                        variant: "secondary"
                        label: social.online ? "" : signInButton.modelData.label
                        labelSize: Theme.caption
                        // The signed-in profile's picture, when it has one.
                        Image {
                            id: profilePicture
                            objectName: signInButton.modelData.name + "Picture"
                            visible: social.online && social.picture.length > 0
                            x: 12
                            y: 8
                            width: visible ? 56 : 0
                            height: 56
                            source: social.picture
                            fillMode: Image.PreserveAspectFit
                            smooth: true
                        }
                        // The name signed in under, as the player wrote it.
                        Label {
                            visible: social.online
                            anchors.fill: parent
                            anchors.margins: 10
                            anchors.leftMargin: 10 + profilePicture.width
                            anchors.bottomMargin: 18
                            horizontalAlignment: Text.AlignHCenter
                            content: social.shownName
                            literal: true
                            outlined: true
                            font.pixelSize: Theme.caption
                        }
                        SocialButton {
                            id: social
                            authenticationLogic: authentication
                            socialPlatform: signInButton.modelData.platform
                            button: signInButton
                        }
                    }
                }
            }
        }

        Row {
            id: tabs
            anchors.horizontalCenter: parent.horizontalCenter
            y: header.y + header.height + 16
            Tab { id: eclipseTab; objectName: "EclipseProfileTab"; width: 300; label: "profile.tab.eclipse"; look: profile.tab === 0 ? "active_1st" : "inactive"; onClicked: profile.tab = 0 }
            Tab { objectName: "LibraryTab"; width: 300; label: "profile.tab.library"; look: profile.tab === 1 ? "active_last" : "inactive"; onClicked: profile.tab = 1 }
        }
        Item {
            x: 30
            y: tabs.y + tabs.height + 8
            width: parent.width - 60
            height: parent.height - y - 30
            // The eclipse tab's badge goes while the tab is shown.
            Item {
                anchors.fill: parent
                visible: profile.tab === 0
                ButtonFocus { button: eclipseTab }
            }
            EclipseTab {
                id: eclipseScreen
                anchors.fill: parent
                active: popup.active && profile.tab === 0
                overlay: popup
                onEntered: popup.active = false
            }
            LibraryPanel {
                anchors.fill: parent
                active: popup.active && profile.tab === 1
                heroPopup: info.behaviour
            }
        }
    }

    // The info's close cross stands under the profile's own, drawn at the profile's scale about
    // its middle.
    HeroInfoPopup {
        id: info
        clearBelow: profileFrame.y + profileFrame.height * (1 - profileFrame.scale) / 2
                    + (closePlayer.y + closePlayer.height) * profileFrame.scale
    }
}
