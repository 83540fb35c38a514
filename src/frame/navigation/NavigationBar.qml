import QtQuick
import Engine
import Brindlemark

// The bottom bar with its five buttons, and the content area its panels open in.
Node {
    id: bar
    objectName: "NavigationBar"
    property PopupScript popupScript: null
    property real contentTop: 0
    property ChestPopup chestPopup: null
    property OpenChestWindow openChestWindow: null
    readonly property alias chestsWindow: rewards.chestsWindow
    // The battle's banners, which the bar keeps under its content while a panel is open, and what
    // the eclipse mode turns over.
    property Item stagePopup: null
    property Item bossPopup: null
    property Item resourcePanel: null
    property Item power: null
    property Item worldMap: null
    // A popup of the shared layer lies over the panels.
    property bool sharedPopupShown: false
    // What the badges read and mark.
    readonly property alias navContent: content
    readonly property alias heroesPanel: heroes
    readonly property alias buffsPanel: buffs
    readonly property alias journeysPanel: buffs.script
    readonly property alias rewardsPanel: rewards
    readonly property alias rewardsTabs: rewards.tabs
    readonly property Item heroesNavFake: heroesButton.badgeAnchor
    readonly property Item buffsNavFake: buffsButton.badgeAnchor
    readonly property Item rewardsNavFake: rewardsButton.badgeAnchor
    readonly property Item shopNavFake: shopButton.badgeAnchor
    readonly property alias shopPanel: shop
    readonly property Item skillsTab: heroes.skillsTab
    readonly property var heroSlots: heroes.heroSlots
    readonly property var journeySlots: buffs.slotButtons
    readonly property Item chestsTab: rewards.chestsTab
    readonly property Item missionsTab: rewards.missionsTab
    property PacksPanelScript packsScript: null
    // The screen controllers that every feature may reach.
    readonly property alias script: navScript
    readonly property alias runesPanel: runesScreen.panel
    readonly property alias perksPanel: heroes.perksPanel
    readonly property alias missionPanel: rewards.missionPanel
    anchors.fill: parent

    NavigationScript {
        id: navScript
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
        heroButtonFake: heroesButton.badgeAnchor
        buffsButtonFake: buffsButton.badgeAnchor
        shopButtonFake: shopButton.badgeAnchor
        rewardsButtonFake: rewardsButton.badgeAnchor
        heroesTabEffect: heroesButton.tabEffect
        rewardsTabEffect: rewardsButton.tabEffect
        buffsTabEffect: buffsButton.tabEffect
        stagePopup: bar.stagePopup
        bossPopup: bar.bossPopup
        navButtonsFake: buttons
        resourcePanel: bar.resourcePanel
        power: bar.power
        worldMap: bar.worldMap
    }

    Node {
        id: content
        objectName: "NavContent"
        x: 10
        y: bar.contentTop + 12
        width: parent.width - 20
        height: buttons.y - y - 8
        active: false

        // The wall behind every panel, from the counters to the bar: the field, which stops
        // being drawn while a panel is open, and its counters do not show round a panel's ribbon.
        Rectangle {
            x: -content.x
            y: -12
            width: bar.width
            height: content.height + 20
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.slateDark }
                GradientStop { position: 1; color: Theme.night }
            }
        }

        HeroesScreen {
            id: heroes
            objectName: "HeroesPanel"
            runesScreen: runesScreen
            popupScript: bar.popupScript
        }
        // The runes of the hero selected on the heroes screen, laid over it; back leads there again.
        RunesScreen { id: runesScreen; active: false }
        // A whole round button of its own, ring and arrow, the size of the close cross across the title.
        Pressable {
            id: runesBack
            objectName: "RunesBack"
            visible: heroes.active && runesScreen.active && !runesScreen.popupShown
            x: 20
            y: 0
            implicitWidth: Theme.touchTarget + 8
            implicitHeight: Theme.touchTarget + 8
            onClicked: runesScreen.active = false
            Picture {
                anchors.fill: parent
                art: runesBack.down ? "ui/back_pressed.svg" : "ui/back.svg"
            }
        }
        JourneysPanel {
            id: buffs
            objectName: "BuffsPanel"
        }
        ShopPanel {
            id: shop
            objectName: "ShopPanel"
            popupScript: bar.popupScript
            packsScript: bar.packsScript
            navBadge: shopButton.badgeAnchor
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
            // Drawn over the panels, so over their own popups too: while a popup is up, only its
            // cross shows, and a tap there falls on the popup's dim.
            readonly property bool givesWay: bar.sharedPopupShown
                                             || (heroes.active && (heroes.popupShown || (runesScreen.active && runesScreen.popupShown)))
                                             || (buffs.active && buffs.popupShown)
            opacity: givesWay ? 0 : 1
            enabled: !givesWay
        }
    }

    Node {
        id: buttons
        objectName: "NavButtons"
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
