import QtQuick
import Engine
import Brindlemark

// The bottom bar with its five buttons, and the content area its panels open in.
Item {
    id: bar
    objectName: "NavigationBar"
    property PopupScript popupScript: null
    property real contentTop: 0
    property ChestPopup chestPopup: null
    property OpenChestWindow openChestWindow: null
    readonly property alias chestsWindow: rewards.chestsWindow
    anchors.fill: parent

    NavigationScript {
        navContent: content
        heroesPanel: heroes
        buffsPanel: buffs
        shopPanel: shop
        homePanel: rewards
        heroesButton: heroesButton
        buffsButton: buffsButton
        shopButton: shopButton
        rewardsButton: rewardsButton
        socialButton: socialButton
        closeContentPanelsButton: closeButton
        popupScript: bar.popupScript
    }

    Node {
        id: content
        objectName: "NavContent"
        x: 10
        y: bar.contentTop + 12
        width: parent.width - 20
        height: buttons.y - y - 8
        active: false

        HeroesScreen {
            id: heroes
            objectName: "HeroesPanel"
        }
        // TODO(feature): heroes screen: the runes screen moves into the Runes tab's page.
        RunesScreen { id: runesScreen; active: false }
        Button {
            objectName: "RunesButton"
            visible: heroes.active
            x: 14
            y: 0
            width: 170
            height: 76
            variant: "secondary"
            icon: runesScreen.active ? "" : "icons/rune.svg"
            label: runesScreen.active ? "runes.back" : "runes.tab"
            labelSize: Theme.caption
            onClicked: runesScreen.active = !runesScreen.active
        }
        JourneysPanel {
            id: buffs
            objectName: "BuffsPanel"
        }
        NavPanel {
            id: shop
            objectName: "ShopPanel"
            title: "nav.shop"
            emptyIcon: "nav/shop.svg"
            emptyText: "nav.shop.empty"
        }
        RewardsPanel {
            id: rewards
            objectName: "RewardsPanel"
            chestPopup: bar.chestPopup
            openChestWindow: bar.openChestWindow
            popupScript: bar.popupScript
        }
        CloseButton {
            id: closeButton
            objectName: "ClosePanel"
            anchors.right: parent.right
            y: 0
        }
    }

    Item {
        id: buttons
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 134 + Display.safeBottom

        Skin {
            anchors.fill: parent
            art: "nav/bar.svg"
            naturalWidth: 750
            naturalHeight: 134
            slice: [0, 0, 0, 0]
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 2
            NavButton { id: heroesButton; objectName: "HeroesTab"; icon: "nav/heroes.svg"; label: "nav.heroes" }
            NavButton { id: buffsButton; objectName: "BuffsTab"; icon: "nav/buffs.svg"; label: "nav.buffs" }
            NavButton { id: shopButton; objectName: "ShopTab"; icon: "nav/shop.svg"; label: "nav.shop" }
            NavButton { id: rewardsButton; objectName: "RewardsTab"; icon: "nav/rewards.svg"; label: "nav.rewards" }
            NavButton { id: socialButton; objectName: "SocialTab"; icon: "nav/social.svg"; label: "nav.social" }
        }
    }
}
