import QtQuick
import Engine
import Brindlemark

// The first scene: the backdrop, the game's name, the loading bar and the connection notice.
Node {
    id: scene
    objectName: "LoadingScene"

    LoadingBar {
        loadingLabel: percentage
        loadingBarImage: bar
        connectionErrorPopup: connectionError
        player: backdrop
        retryButton: retry
    }

    // The one-second clock starts here, since applying the account already listens to it, and
    // goes on into the game scene.
    Node {
        objectName: "Clock"
        // It only holds the clock: out of the search for a control under each touch.
        enabled: false
        GameClock {}
    }

    InterfaceSounds {}

    LoadingBackdrop {
        id: backdrop
        anchors.fill: parent
    }

    // Dusk at the bottom, so the bar reads against the grass.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: parent.height * 0.42
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#00141C30" }
            GradientStop { position: 1.0; color: "#E0141C30" }
        }
    }

    Column {
        id: logo
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(Display.safeTop + 40, parent.height * 0.09)
        spacing: 6
        Picture {
            width: 640
            height: 640 * 262 / 700
            art: "loading/logo.svg"
        }
        // On a well: on a squarer screen the backdrop shows less sky, and the words stand on the
        // pale haze over the trees.
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 560
            height: 44
            Frame {
                variant: "well"
                anchors.centerIn: parent
                width: tagline.contentWidth + 40
                height: parent.height
            }
            Label {
                id: tagline
                anchors.fill: parent
                content: "loading.tagline"
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.rowTitle
                title: true
                color: Theme.parchment
                outlined: true
            }
        }
    }

    Column {
        id: loading
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Display.safeBottom + 110
        spacing: 14
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 560
            height: 36
            content: "loading.title"
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.rowTitle
            font.weight: Font.Black
            outlined: true
        }
        ProgressBar {
            id: bar
            objectName: "LoadingBar"
            width: 580
            height: 48
            fill: "gold"
            Label {
                id: percentage
                objectName: "LoadingPercent"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.counter
                font.weight: Font.Black
                outlined: true
            }
        }
    }

    Node {
        id: connectionError
        objectName: "ConnectionError"
        anchors.fill: parent
        active: false

        // Takes every touch, so nothing behind the notice reacts.
        Pressable {
            anchors.fill: parent
            Rectangle { anchors.fill: parent; color: Theme.dim }
        }
        Frame {
            id: card
            variant: "popup"
            // Below the logo, its ribbon clear of the name; on a short screen the card leaves out
            // its icon, so that it still ends above the loading bar.
            readonly property real belowLogo: logo.y + logo.height + 56
            readonly property bool compact: belowLogo + 430 > loading.y - 16
            width: 620
            height: compact ? 330 : 430
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max((parent.height - height) / 2, belowLogo)
            Ribbon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -42
                width: 500
                title: "loading.no_connection.title"
            }
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 70
                width: 110
                height: 110
                art: "icons/info.svg"
                visible: !card.compact
            }
            Label {
                x: 40
                y: card.compact ? 84 : 190
                width: parent.width - 80
                height: 100
                content: "loading.no_connection.text"
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.parchment
                font.pixelSize: Theme.body + 2
            }
            Button {
                id: retry
                objectName: "Retry"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 34
                width: 320
                label: "loading.retry"
                variant: "action"
                ButtonWithSound {}
            }
        }
    }
}
