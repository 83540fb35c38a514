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

    Battlefield { anchors.fill: parent }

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
            toast: toast
        }

        Node {
            id: popupBackground
            objectName: "PopupBackground"
            anchors.fill: parent
            active: false
            Pressable {
                id: popupDim
                objectName: "PopupDim"
                anchors.fill: parent
                Rectangle { anchors.fill: parent; color: Theme.dim }
            }
            ExitPopup { id: exit }
            ChestPopupView { id: chestPopup }
        }
        Toast {
            id: toast
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.3
        }
        OpenChestView { id: openChest }
        NoConnectionPopup { id: noConnection }
    }

    OptionsPanel {
        id: options
        anchors.fill: parent
        active: false
    }
}
