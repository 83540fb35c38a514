import QtQuick
import Engine
import Brindlemark

// The game scene: the battlefield, the top resource panel, the navigation bar and the popups.
Node {
    id: scene
    objectName: "GameScene"

    // The root behaviour sits on a node of its own, which it takes down when the game quits.
    Node {
        objectName: "MainCamera"
        Main {
            popupScript: popups
            resourcePanel: resources.behaviour
        }
    }

    InterfaceSounds {}

    // Journeys, and the other timed systems, run whether or not their panels are shown.
    Node {
        objectName: "TimedSystems"
        TimedSystems {}
    }

    Battlefield {
        id: battlefield
        anchors.fill: parent
    }

    ResourcePanel {
        id: resources
        anchors.left: parent.left
        anchors.right: parent.right
    }

    // Under the navigation panels, which cover it while they are open.
    IconButton {
        id: settingsButton
        objectName: "Settings"
        icon: "icons/settings.svg"
        anchors.right: parent.right
        anchors.rightMargin: 18
        y: resources.height + 18
        OptionsOpener {
            button: settingsButton
            optionsScreen: options
        }
    }

    IconButton {
        id: worldMapButton
        objectName: "WorldMapButton"
        property bool badged: false
        icon: "map/button-1.svg"
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.top: settingsButton.bottom
        anchors.topMargin: 14
        WorldMapButton {
            button: worldMapButton
            worldMap: worldMap
        }
        Badge {
            visible: worldMapButton.badged
            anchors.right: parent.right
            anchors.top: parent.top
        }
    }

    ProfileButton {
        id: profileButton
        x: 18
        y: resources.height + 18
        playerPopup: player
    }

    // Under the profile, while the tutorial's rewards are being earned.
    TutorialProgressIcon {
        id: tutorialProgress
        x: 18
        y: profileButton.y + profileButton.height + 14
    }

    NavigationBar {
        id: navigation
        popupScript: popups
        contentTop: resources.height
        chestPopup: chestPopup.script
        openChestWindow: openChest.script
    }

    Node {
        objectName: "Chests"
        ChestsManager {
            openChestWindow: openChest.script
            rewardChestsWindow: navigation.chestsWindow
        }
    }

    // Under the top panel, so that the balances stay in sight; over the bar and its panels.
    WorldMap {
        id: worldMap
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: resources.bottom
        anchors.bottom: parent.bottom
    }

    // Loot flies over the panels to the counters and tabs.
    LootLayer {
        anchors.fill: parent
        scene: scene
    }

    Node {
        id: popupLayer
        objectName: "Popups"
        anchors.fill: parent

        PopupScript {
            id: popups
            background: popupBackground
            exitPopup: exit.behaviour
            noConnectionPopup: noConnection
            noConnectionClose: noConnection.closeButton
            backgroundButton: popupDim
            infoLarge: infoLarge
            miniExplanationPopup: bubble.behaviour
        }

        // The shared background comes first, so that every popup is drawn over it.
        Node {
            id: popupBackground
            objectName: "PopupBackground"
            anchors.fill: parent
            active: false
            PopupsBackground { button: popupDim }
            Pressable {
                id: popupDim
                objectName: "PopupDim"
                anchors.fill: parent
                Rectangle { anchors.fill: parent; color: Theme.dim }
            }
        }
        ExitPopup { id: exit }
        InfoLargePopup { id: infoLarge }
        ExplanationBubble { id: bubble }
        ChestPopupView { id: chestPopup }
        NoConnectionPopup { id: noConnection }
    }

    // The chest opening lies over the popups and is closed only by its own taps.
    OpenChestView { id: openChest }
    ProfilePopup {
        id: player
    }
    TutorialLayer {
        popupScript: popups
        navContent: navigation
        mainUI: [resources, settingsButton, tutorialProgress, worldMapButton, profileButton, worldMap]
        popupLayer: popupLayer
        mainScreenUI: [settingsButton, worldMapButton, profileButton]
        navigationBar: navigation
        skillsPanel: battlefield.skillsPanel
        chestsWindow: navigation.chestsWindow
        openChestWindow: openChest.script
        worldMap: worldMap
        worldMapButton: worldMapButton
    }

    OptionsPanel {
        id: options
        anchors.fill: parent
        active: false
    }
}
