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
        // Logic only: out of the search for a control under each touch.
        enabled: false
        Main {
            popupScript: popups
            resourcePanel: resources.behaviour
            audioSource: music
            frameCounter: frameCounter
        }
        AudioSource {
            id: music
            objectName: "Music"
            source: "qrc:/sounds/music_battle.wav"
            loop: true
        }
    }

    InterfaceSounds {}

    // The rewarded-video gateway and the ad bonuses it pays for.
    Node {
        objectName: "Ads"
        // Logic only: out of the search for a control under each touch.
        enabled: false
        AdvertisingAgent {}
        AdModifiers { id: adModifiers; adNotification: adBadge.script }
        RateGameManager {}
    }

    // Journeys, and the other timed systems, run whether or not their panels are shown.
    Node {
        objectName: "TimedSystems"
        // Logic only: out of the search for a control under each touch.
        enabled: false
        TimedSystems {}
    }

    Battlefield {
        id: battlefield
        anchors.fill: parent
        leftInset: tutorialProgress.shown ? tutorialProgress.x + tutorialProgress.width : 0
        noticeRight: missionsNotice.x + missionsNotice.width
        stripBottom: resources.stageBottom
        buttonsLeft: settingsButton.visible || worldMapButton.visible ? settingsButton.x : width
        buttonsBottom: worldMapButton.visible ? worldMapButton.y + worldMapButton.height
                                              : settingsButton.y + settingsButton.height
        shortTimerSlot: resources.timerSlot
        eclipseRun: eclipseHud.visible && !navigation.visible
        hudLeft: eclipseHud.visible && !eclipseHud.leftSide ? eclipseHud.x + eclipseHud.contentLeft : width
        hudBottom: eclipseHud.visible && !eclipseHud.leftSide ? eclipseHud.y + eclipseHud.height : 0
    }

    // The camera's blur as the eclipse comes over the field.
    EclipseBlur {
        id: eclipseBlur
        source: battlefield
        anchors.fill: battlefield
    }

    Node {
        objectName: "Eclipse"
        // Logic only: out of the search for a control under each touch.
        enabled: false
        EclipseManager {
            id: eclipse
            countdownText: eclipseHud.countdown
            cameraBlur: eclipseBlur
        }
    }

    ResourcePanel {
        id: resources
        anchors.left: parent.left
        anchors.right: parent.right
        timerBeside: battlefield.shortScreen && battlefield.timerShown
    }

    // Clear of the stage strip, whose markers show the eclipse's waves: under it, where the settings
    // and the map's button stand outside an eclipse; on a short screen, whose ranks reach up to the
    // strip, in the row of the missions notice, which an eclipse puts away.
    EclipseHud {
        id: eclipseHud
        manager: eclipse
        anchors.left: parent.left
        anchors.right: parent.right
        leftSide: battlefield.shortScreen
        y: battlefield.shortScreen ? battlefield.hudRowTop : resources.stageBottom + 8
    }

    // Under the navigation panels, which cover it while they are open.
    IconButton {
        id: settingsButton
        objectName: "Settings"
        visible: !(eclipse && eclipse.hud)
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
        visible: !(eclipse && eclipse.hud)
        icon: "map/button-1.svg"
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.top: settingsButton.bottom
        anchors.topMargin: 14
        WorldMapButton {
            button: worldMapButton
            worldMap: worldMap
        }
    }

    // The bundle on offer, on the right at the end of the missions notice's row: under the world
    // map's button the boss and the wave's upper places stand, so close to the buttons above them
    // that nothing fits between. A boss stage's waves stand their lowest foe there, so until its
    // boss comes the badge stands where his LEAVE will, past the notice's end, and it is kept back
    // while he stands, when every place in the row holds a foe's feet. On a short screen, whose
    // ranks keep to the middle and whose row the tap bonus takes, it stands under the world map's
    // button, clear of the boss.
    SpecialOfferTipView {
        id: offerTip
        readonly property bool besideNotice: !battlefield.shortScreen && resources.bossStage
                                             && !battlefield.challengeShown
        keptBack: !battlefield.shortScreen && battlefield.bossStands
        x: besideNotice ? missionsNotice.x + missionsNotice.width + 12 : parent.width - width - 14
        y: battlefield.shortScreen ? worldMapButton.y + worldMapButton.height + 18
                                   : missionsNotice.y + missionsNotice.height - height
    }

    ProfileButton {
        id: profileButton
        visible: !(eclipse && eclipse.hud)
        x: 18
        y: resources.height + 18
        playerPopup: player
    }

    // Under the profile, while the tutorial's rewards are being earned.
    TutorialProgressIcon {
        id: tutorialProgress
        x: 18
        y: profileButton.y + profileButton.cardHeight + 14
    }

    // The countdown of a running ad bonus, on the left under the profile.
    AdBadge {
        id: adBadge
        x: 18
        y: tutorialProgress.y + tutorialProgress.height + 36
    }

    // The mission that has come furthest, over the skill buttons on the left: on a short screen the
    // battlefield's tap bonus shares its row, on the right, and the ranks stand above it.
    MissionsNotice {
        id: missionsNotice
        x: 18
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 276 + Display.safeBottom
        rewardsTabScript: navigation.rewardsTabs
    }

    // The battle's drops fly here, under the menus: a screen opened over the fight hides its loot,
    // which comes out again at the counters above it.
    Item {
        id: battleDrops
        objectName: "BattleDropPanel"
        anchors.fill: parent
        // Takes no touches: out of the search for a control under each one.
        enabled: false
    }

    NavigationBar {
        id: navigation
        visible: !(eclipse && eclipse.hud)
        popupScript: popups
        contentTop: resources.height
        chestPopup: chestPopup.script
        openChestWindow: openChest.script
        stagePopup: stageBanner
        bossPopup: bossBanner
        resourcePanel: resources
        worldMap: worldMapButton
        packsScript: packs
        sharedPopupShown: popupBackground.active
    }
    // The battle's banners, raised by the popup host; the bar keeps them behind an open panel.
    StageBanner {
        id: stageBanner
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.3
    }
    // Under a notch on a squarer screen the stage strip reaches lower: the banner's crest opens
    // below it, off the wave's health.
    BossBanner {
        id: bossBanner
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(parent.height * 0.24, resources.stageBottom + 8)
    }

    Node {
        objectName: "Shop"
        // Logic only: out of the search for a control under each touch.
        enabled: false
        Shop {
            popupScript: popups
            notEnoughGemsPopup: notEnoughGems.script
        }
        // The packs tab's cards and offers, kept while the shop is closed.
        PacksPanelScript {
            id: packs
            specialOfferTip: offerTip.script
            shopButton: navigation.shopNavFake
            shopPanel: navigation.shopPanel
        }
    }

    // The red dots: what waits behind which button.
    Node {
        objectName: "Badges"
        // Logic only: out of the search for a control under each touch.
        enabled: false
        ButtonNotificationsAgent {
            navContent: navigation.navContent
            heroesPanel: navigation.heroesPanel
            buffsPanel: navigation.buffsPanel
            rewardsPanel: navigation.rewardsPanel
            heroesNavFake: navigation.heroesNavFake
            buffsNavFake: navigation.buffsNavFake
            rewardsNavFake: navigation.rewardsNavFake
            missionsTab: navigation.missionsTab
            chestsTab: navigation.chestsTab
            skillsTab: navigation.skillsTab
            heroSlots: Array.from(navigation.heroSlots)
            journeySlots: Array.from(navigation.journeySlots)
            playerProfileIcon: profileButton
            playerProfileScreen: player
            playerProfileTabScript: player.tabScript
            eclipseTab: player.eclipseTab
            enterEclipse: player.enterEclipse
            worldMap: worldMapButton
            worldMapPopup: worldMap
        }
    }

    Node {
        objectName: "Chests"
        // Logic only: out of the search for a control under each touch.
        enabled: false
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
        ButtonFocus { button: worldMapButton }
    }

    // Rewards shown on screens fly over the panels to the counters and tabs.
    LootLayer {
        id: lootLayer
        anchors.fill: parent
        scene: scene
        battleDropPanel: battleDrops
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
            welcomeBackScreenPopup: welcomeBack
            claimEclipsePopup: claimEclipse
            chestPopup: chestPopup.script
            openChestWindow: openChest.script
            skillsPopupPanel: skillsPopup
            playerPopup: player
            playerProfileIcon: profileButton
            worldMap: worldMap
            stagePopup: stageBanner
            bossPopup: bossBanner
            audioSource: bannerSound
            bossSpawn: bossSound
            adPopup: adPopup
            rateGamePopup: ratePopup
            initialConsentPopup: consentPopup
            journeysPanelScript: navigation.journeysPanel
            enableAudio: openSound
        }
        AudioSource { id: bannerSound; source: "qrc:/sounds/stage_complete.wav" }
        AudioSource { id: bossSound; source: "qrc:/sounds/boss_appear.wav" }
        AudioSource { id: openSound; source: "qrc:/sounds/scene_open.wav" }

        // The profile and the options are screens of the host that bring their own dim: the shared
        // background lies over them, so every popup and toast they open is drawn above them, and
        // closing all closes them too.
        ProfilePopup {
            id: player
        }
        OptionsPanel {
            id: options
            anchors.fill: parent
            active: false
        }

        // The shared background comes next, so that every popup is drawn over it.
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
        InfoLargePopup { id: infoLarge }
        SkillsPopup { id: skillsPopup }
        ChestPopupView { id: chestPopup }
        ClaimEclipseView {
            id: claimEclipse
            openChestWindow: openChest.script
        }
        WelcomeBackPopup { id: welcomeBack }
        JourneyHeroPickerPopup {}
        JourneyRequirementsPopup {}
        JourneyBulkCollectPopup {}
        PurchaseSlotPopupView {}
        NotEnoughResourcesPopupView {}
        MonthlyCardPopupView { packs: packs }
        PurchaseBonusPopupView { packs: packs }
        AdPopupView { id: adPopup; adModifiers: adModifiers }
        EssentialPopupView {}
        BuyDropPopupView {}
        // After the vendor's and the ad's popups, which open them: each lies over its opener.
        NotEnoughGemsPopupView { id: notEnoughGems }
        ShopPopupView {}
        RateGameView { id: ratePopup }
        // The special offer opens by itself over whatever the player has open (a shop refresh
        // brings it), so it lies over the shop's and the ad's popups; only the terms question,
        // which comes first, lies over it.
        BundlePopupView { packs: packs; dim: popupDim }
        ConsentView { id: consentPopup }
        // The explanation bubble lies over every popup, whose entries it explains.
        ExplanationBubble { id: bubble }
    }

    // The chest opening lies over the popups and is closed only by its own taps.
    OpenChestView { id: openChest }
    // The store's own sheet lies over everything while a purchase waits for the player's word.
    StoreSheetView {}
    TutorialLayer {
        id: tutorialLayer
        popupScript: popups
        navContent: navigation
        mainUI: [resources, settingsButton, tutorialProgress, worldMapButton, profileButton, worldMap, player,
            missionsNotice]
        popupLayer: popupLayer
        mainScreenUI: [settingsButton, worldMapButton, profileButton]
        navigationBar: navigation
        skillsPanel: battlefield.skillsPanel
        chestsWindow: navigation.chestsWindow
        openChestWindow: openChest.script
        worldMap: worldMap
        worldMapButton: worldMapButton
        shortScreen: battlefield.shortScreen
    }

    // Over everything while a rewarded video plays.
    VideoCard {}

    // The exit question and the no-connection notice lie over every screen, popup and video.
    Node {
        objectName: "Alerts"
        anchors.fill: parent
        z: 200
        ExitPopup { id: exit }
        NoConnectionPopup { id: noConnection }
    }

    // A preview build's frame counter, in the upper left over everything.
    Label {
        id: frameCounter
        objectName: "FrameCounter"
        visible: false
        z: 300
        width: parent.width
        height: Math.floor(parent.height * 2 / 75)
        literal: true
        color: Theme.red
        outlined: true
        font.pixelSize: height
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignTop
    }

    // The shared panels and screen controllers, for every feature to reach.
    Node {
        objectName: "References"
        // Logic only: out of the search for a control under each touch.
        enabled: false
        // Set once the scene is whole, and kept as they are while it is taken down.
        GlobalScriptReferences {
            Component.onCompleted: {
                enemyDropPanel = lootLayer.enemyDropPanel
                topLayerDropPanel = lootLayer.topLayerDropPanel
                popupScript = popups
                navigationScript = navigation.script
                perksPanelScript = navigation.perksPanel
                runesPanelScript = navigation.runesPanel
                missionPanelScript = navigation.missionPanel
            }
        }
    }
}
