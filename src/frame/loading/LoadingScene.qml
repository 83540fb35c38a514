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
        y: Math.max(Display.safeTop + 60, parent.height * 0.13)
        spacing: 4
        Item {
            width: 640
            height: 150
            Label {
                id: shadowTitle
                anchors.fill: parent
                anchors.topMargin: 8
                content: "Brindlemark"
                title: true
                font.pixelSize: 112
                horizontalAlignment: Text.AlignHCenter
                color: Theme.ink
                opacity: 0.55
            }
            Label {
                anchors.fill: parent
                content: "Brindlemark"
                title: true
                font.pixelSize: 112
                horizontalAlignment: Text.AlignHCenter
                color: Theme.gold
                outlined: true
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 560
            height: 40
            content: "loading.tagline"
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.rowTitle
            title: true
            color: Theme.parchment
            outlined: true
        }
    }

    Column {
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
            fill: Theme.gold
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
            variant: "panel"
            width: 620
            height: 430
            anchors.centerIn: parent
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
                art: "loot/gem.svg"
                grey: true
            }
            Label {
                x: 40
                y: 190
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
            }
        }
    }
}
