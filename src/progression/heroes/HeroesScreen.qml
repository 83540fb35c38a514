pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The heroes screen: the roster of six over the lists of the selected hero (its skills, runes and
// perks, one tab each), the showcase that offers an empty slot's two heroes, and the rank-up view.
//
// The tab host: `tabPages` holds one page per tab, in tab order (skills, runes, perks). A feature
// that fills a tab puts its screen into that page; the roster opens and locks the tabs.
Node {
    id: screen
    anchors.fill: parent
    active: false

    HeroesSelectionScript { id: roster }
    // The runes screen that the panel lays over this one.
    property Node runesScreen: null
    readonly property var offer: roster.offer
    readonly property var rank: roster.rankUp
    readonly property var progress: roster.progress
    // The badge anchors: the skills tab and the six roster slots.
    readonly property alias skillsTab: skillsTab
    readonly property alias perksPanel: perksScreen.panel
    // The showcase's skills tell what they do through the popup host.
    property PopupScript popupScript: null
    readonly property var heroSlots: [b0, b1, b2, b3, b4, b5]
    // A popup of the screen's own is up: the panel's close cross gives way to the popup's.
    readonly property bool popupShown: rankUpPopup.visible || heroInfo.active

    ScreenFrame {
        id: heroesFrame
        // A room shorter than `tallest` takes it at full size: the roster's cards draw smaller (and
        // no narrower than a touch) and the views begin closer under them, all at once, the lists
        // scrolling, down to `smallest`, a 3:4 screen under a notch (a 720x960 one's too, whose
        // notch takes a larger share); only a shorter room still draws the whole screen smaller.
        host: screen
        tallest: 880
        smallest: 616
        title: "nav.heroes"
        // On a shortish screen the rank panel and the gaps close up, so the skills keep three rows.
        readonly property bool compact: height < 1000
        readonly property bool roomShort: height < tallest
        readonly property real cardsScale: roomShort ? 0.82 : 1
        // A 3:4 screen's room, with a notch or without, stands the cards square and closes the
        // rank panel to one line, its button beside buy all, so that two skills show whole.
        readonly property bool tight: height < 760
        // Under a notch as well, the roster rises a little and the rank panel (on the perks tab, the
        // strip of the points) covers the tabs' foot, so that the second skill, or the tree's second
        // row, stands clear of the list's fade.
        readonly property bool shortest: height < 680
        readonly property real cardHeight: tight ? 108 : 150
        // Where the lists, the offer and the rank-up begin: under the roster's cards.
        readonly property real viewsY: roomShort ? cards.y + cards.height * cardsScale + (tight ? 4 : 8) : 230
        readonly property real bottomMargin: tight ? 8 : roomShort ? 16 : 24
        // The offer and the rank-up each fill a view this tall on the design's screen. What a taller
        // screen gains is not left empty under the figures: the rank-up's figure and stats keep
        // their distance above the price, and the offer's two heroes stand in the middle of it.
        readonly property real designViewHeight: 802
        readonly property real roomGained: Math.max(0, rankView.height - designViewHeight)

        Row {
            id: cards
            anchors.horizontalCenter: parent.horizontalCenter
            // Under a notch the risen card keeps a little less air under the ribbon.
            y: heroesFrame.shortest ? 46 : heroesFrame.roomShort ? 50 : 56
            spacing: 6
            scale: heroesFrame.cardsScale
            transformOrigin: Item.Top
            Repeater {
                model: roster.slots
                HeroCard {
                    required property int index
                    required property var modelData
                    objectName: "HeroSlot" + index
                    info: modelData
                    square: heroesFrame.tight
                    drawnScale: heroesFrame.cardsScale
                    onClicked: {
                        slotFocus.focus(slotBadges.children[index])
                        roster.onHeroSelect(index)
                    }
                }
            }
        }
        ButtonFocus { id: slotFocus }
        // Over the cards, which are drawn anew as the roster changes: the slots' red dots.
        Row {
            id: slotBadges
            x: cards.x
            y: cards.y
            spacing: cards.spacing
            scale: cards.scale
            transformOrigin: Item.Top
            Item { id: b0; objectName: "HeroSlotBadges0"; width: 108; height: heroesFrame.cardHeight }
            Item { id: b1; objectName: "HeroSlotBadges1"; width: 108; height: heroesFrame.cardHeight }
            Item { id: b2; objectName: "HeroSlotBadges2"; width: 108; height: heroesFrame.cardHeight }
            Item { id: b3; objectName: "HeroSlotBadges3"; width: 108; height: heroesFrame.cardHeight }
            Item { id: b4; objectName: "HeroSlotBadges4"; width: 108; height: heroesFrame.cardHeight }
            Item { id: b5; objectName: "HeroSlotBadges5"; width: 108; height: heroesFrame.cardHeight }
        }

        // The lists of the selected hero.
        Item {
            id: lists
            visible: roster.view === "skills"
            x: 24
            y: heroesFrame.compact && !heroesFrame.roomShort ? 214 : heroesFrame.viewsY
            width: parent.width - 48
            height: parent.height - y - heroesFrame.bottomMargin
            // The rank-up's width and its gap, beside buy all on a 3:4 screen.
            readonly property real besideRoom: 276
            // How much of the tabs' foot the rank panel covers in the shortest room: below their words.
            readonly property real tabsCovered: 14

            Row {
                id: tabs
                anchors.horizontalCenter: parent.horizontalCenter
                // The four tabs share this width by their words ("Fähigkeiten", "Gegenstände"
                // beside "Runen"), each at its full size where they fit, else all shrunk alike.
                readonly property real room: 680
                readonly property real words: skillsTab.fullWidth + runesTab.fullWidth + perksTab.fullWidth + itemsTab.fullWidth
                function share(full) {
                    return words <= room ? full + (room - words) / 4 : full * room / words
                }
                Tab { id: skillsTab; objectName: "SkillsTab"; width: tabs.share(fullWidth); label: "heroes.tab.skills"; look: roster.tab === 0 ? "active_1st" : "inactive"; onClicked: roster.openTab(0) }
                Tab { id: runesTab; objectName: "RunesTab"; width: tabs.share(fullWidth); label: "heroes.tab.runes"; look: roster.tab === 1 ? "active_middle" : "inactive"; onClicked: roster.openTab(1) }
                Tab { id: perksTab; objectName: "PerksTab"; width: tabs.share(fullWidth); label: "heroes.tab.perks"; look: roster.tab === 2 ? "active_middle" : "inactive"; onClicked: roster.openTab(2) }
                Tab { id: itemsTab; objectName: "ItemsTab"; width: tabs.share(fullWidth); label: "heroes.tab.items"; look: "inactive"; onClicked: roster.openTab(3) }
            }

            Frame {
                id: progressPanel
                variant: "well"
                readonly property bool compact: heroesFrame.compact
                readonly property bool tight: heroesFrame.tight
                // In a short room the perks' tree takes the place of the skills' progress, so
                // that two of its rows show above the actions.
                visible: !(heroesFrame.roomShort && roster.tab === 2)
                // Compact, the panel takes three pixels of each gap around it, so that its note
                // stands clear under the button while the tabs' pages begin where they did. In the
                // shortest room it covers the tabs' foot, as a panel under a strip of tabs may, clear
                // of their words.
                y: tabs.height + (heroesFrame.shortest ? -lists.tabsCovered : tight ? 2 : compact ? 3 : 12)
                width: parent.width
                height: tight ? 50 : compact ? 116 : 150
                Label {
                    x: 28
                    y: progressPanel.tight ? 0 : progressPanel.compact ? 6 : 16
                    width: progressPanel.tight ? 140 : 300
                    height: 50
                    content: screen.progress.name || ""
                    title: true
                    outlined: true
                    // A hero's name takes the size of a screen title.
                    font.pixelSize: Theme.screenTitle
                }
                Row {
                    x: progressPanel.tight ? 176 : 28
                    y: progressPanel.tight ? 3 : progressPanel.compact ? 58 : 80
                    spacing: 10
                    Picture { width: 44; height: 44; art: screen.progress.relicArt || "icons/relic.svg" }
                    Label {
                        objectName: "RelicsCount"
                        width: progressPanel.tight ? 100 : 120
                        height: 44
                        content: screen.progress.relics || ""
                        literal: true
                        color: screen.progress.relicsShort === true ? Theme.unaffordable : Theme.shine
                    }
                    // How far the rank's skill levels have come.
                    ProgressBar {
                        objectName: "SkillProgress"
                        anchors.verticalCenter: parent.verticalCenter
                        width: progressPanel.tight ? 100 : 130
                        height: 32
                        fill: "gold"
                        value: (screen.progress.skillPercent || 0) / 100
                        text: screen.progress.skillPercentText || ""
                    }
                }
                Button {
                    objectName: "OpenRankUp"
                    anchors.right: progressPanel.tight ? undefined : parent.right
                    anchors.rightMargin: 24
                    // Up at the top, clear of the note under it; on a 3:4 screen down beside
                    // buy all, at the foot of the lists: right of its 360, the gap between. The
                    // other tabs have no buy all, and there it stands alone in the middle.
                    x: roster.tab === 0 ? (lists.width - lists.besideRoom - 360) / 2 + 360 + lists.besideRoom - width
                                        : (lists.width - width) / 2
                    y: progressPanel.tight ? lists.height - progressPanel.y - height : progressPanel.compact ? 2 : 12
                    width: 260
                    height: progressPanel.compact ? Theme.touchTarget : implicitHeight
                    label: screen.progress.maxed === true ? "heroes.maxed" : "heroes.rankup"
                    interactable: screen.progress.rankable === true
                    onClicked: roster.ShowRankupView()
                }
                Label {
                    objectName: "RankUpNeedsSkills"
                    visible: screen.progress.needsSkills === true
                    anchors.right: parent.right
                    anchors.rightMargin: progressPanel.tight ? 16 : 24
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: progressPanel.tight ? 1 : 2
                    // The note takes the caption's size, and the room to its left for the longer
                    // languages; on a 3:4 screen two lines right of the relics.
                    width: progressPanel.tight ? 216 : 330
                    height: progressPanel.tight ? 48 : progressPanel.compact ? 24 : 30
                    content: "heroes.rankup.skills_first"
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.steel
                    font.pixelSize: Theme.caption
                }
            }

            // One page per tab; the features that fill them add their screens here.
            Item {
                id: tabPages
                objectName: "HeroTabPages"
                y: progressPanel.visible ? progressPanel.y + progressPanel.height + (progressPanel.tight ? 2 : progressPanel.compact ? 3 : 12)
                                         : tabs.height + (heroesFrame.shortest ? -lists.tabsCovered : progressPanel.tight ? 2 : progressPanel.compact ? 3 : 12)
                width: parent.width
                height: parent.height - y
                Item {
                    objectName: "SkillsPage"
                    anchors.fill: parent
                    visible: roster.tab === 0
                    // Shown, the skills take their tab's badge away and bring out the roster's.
                    ButtonFocus { button: skillsTab; reveal: [b0, b1, b2, b3, b4, b5] }
                    SkillsPanel {
                        id: skillsPanel
                        anchors.fill: parent
                        compact: heroesFrame.compact
                        tight: heroesFrame.tight
                        besideWidth: heroesFrame.tight ? lists.besideRoom : 0
                        hero: roster.selectedHeroName
                    }
                    // A hero who does not fight on the field yet has no skills to level.
                    Label {
                        visible: !skillsPanel.chosen
                        anchors.fill: parent
                        anchors.margins: 40
                        content: "heroes.skills.empty"
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.parchment
                    }
                }
                // The runes of the selected hero open over the screen.
                Item {
                    objectName: "RunesPage"
                    anchors.fill: parent
                    visible: roster.tab === 1
                    Button {
                        objectName: "RunesButton"
                        anchors.centerIn: parent
                        width: 320
                        height: 96
                        variant: "action"
                        icon: "icons/rune.svg"
                        label: "runes.tab"
                        onClicked: if (screen.runesScreen) screen.runesScreen.active = true
                    }
                }
                Item {
                    objectName: "PerksPage"
                    anchors.fill: parent
                    visible: roster.tab === 2
                    PerksScreen {
                        id: perksScreen
                        compact: heroesFrame.compact
                        tight: heroesFrame.shortest
                        active: roster.tab === 2 && lists.visible
                    }
                    // A hero chosen while the tab is open shows its own tree at once.
                    Connections {
                        target: roster
                        function onHeroSelected() { if (perksScreen.active) perksScreen.refresh() }
                    }
                }
            }
        }

        // The offer of an empty slot: its two heroes, the front one bought for the slot's gold.
        Item {
            id: showcase
            objectName: "Showcase"
            visible: roster.view === "offer"
            // On a short screen the figures, their names and the skills draw tighter; on a
            // 3:4 screen the skills' icons draw smaller and the gaps close, for the figures.
            readonly property bool compact: height < 640
            readonly property bool tight: heroesFrame.tight
            // On a 3:4 screen the tabs stand as far under the roster as on a phone, the figures
            // giving up that height: the guide's words over the roster fit between the title and
            // the tabs' names.
            readonly property real tiersDrop: tight ? 48 : 0
            x: 24
            y: heroesFrame.viewsY
            width: parent.width - 48
            height: parent.height - y - heroesFrame.bottomMargin

            Row {
                id: tiers
                objectName: "ShowcaseTiers"
                anchors.horizontalCenter: parent.horizontalCenter
                y: showcase.tiersDrop
                Repeater {
                    model: 3
                    Tab {
                        required property int index
                        objectName: "Tier" + (index + 1)
                        // Wide enough for the tier names of every language, with room inside the frame.
                        width: 196
                        label: "heroes.tier." + (index + 1)
                        look: screen.offer.tier === index ? (index === 0 ? "active_1st" : index === 2 ? "active_last" : "active_middle") : "inactive"
                        onClicked: roster.OnTierClick(index)
                    }
                }
            }

            Item {
                id: stage
                y: tiers.y + tiers.height + (showcase.tight ? 2 : 10) + heroesFrame.roomGained / 2
                width: parent.width
                // The figures give up height first when the screen is short; what is under them keeps its size.
                height: Math.min(420, showcaseSkills.y - y - 2)
                Repeater {
                    model: screen.offer.heroes || []
                    Item {
                        id: offered
                        required property int index
                        required property var modelData
                        readonly property bool front: index === screen.offer.front
                        // The hero lesson lifts the front hero out of its dark; the one behind stays in it.
                        objectName: front ? "ShowcaseFront" : "ShowcaseBack"
                        x: (index === 0 ? 0.08 : 0.52) * stage.width
                        y: showcase.tight ? 0 : showcase.compact ? 4 : 20
                        z: front ? 1 : 0
                        width: stage.width * 0.4
                        height: stage.height - (showcase.tight ? 0 : showcase.compact ? 8 : 40)
                        opacity: front ? 1 : 0.55
                        // The one behind stands back, smaller and dimmer; the figure keeps its drawn
                        // size, and his name under it the size of a name.
                        ShowcaseModel {
                            objectName: offered.front ? "ShowcaseFrontFigure" : "ShowcaseBackFigure"
                            anchors.fill: parent
                            // On a short screen the stars stand at the top of the front hero's card:
                            // the figures start under them, so that no star sits on a head or a hat.
                            anchors.topMargin: showcase.compact ? offerStars.height + 4 : 0
                            anchors.bottomMargin: showcase.compact ? 40 : 54
                            scale: offered.front ? 1 : 0.84
                            transformOrigin: Item.Bottom
                            Behavior on scale { NumberAnimation { duration: 180; easing.type: Easing.OutQuad } }
                            art: offered.modelData.art
                            controller: offered.modelData.controller
                            kind: offered.modelData.name
                            mirror: offered.index === 1
                        }
                        Label {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: showcase.compact ? 40 : 50
                            horizontalAlignment: Text.AlignHCenter
                            // The hero's name in the player's language.
                            content: "heroes." + offered.modelData.name.toLowerCase() + ".name"
                            title: true
                            outlined: true
                        }
                    }
                }
                // A finger drawn across the stage brings the other hero forward.
                MouseArea {
                    objectName: "ShowcaseStage"
                    anchors.fill: parent
                    property real startX: 0
                    onPressed: (mouse) => startX = mouse.x
                    onReleased: (mouse) => {
                        const moved = mouse.x - startX
                        if (moved < -width / 4) roster.SwipeRight()
                        else if (moved > width / 4) roster.SwipeLeft()
                    }
                }
            }

            IconButton {
                objectName: "HeroInfo"
                icon: "icons/info.svg"
                anchors.right: parent.right
                y: stage.y + 10
                onClicked: {
                    heroInfo.active = true
                    const front = screen.offer.heroes[screen.offer.front]
                    heroInfo.behaviour.InitHero(front.name, (screen.offer.tier || 0) + 1)
                }
            }

            // On a short screen the stars stand at the top of the front hero's card, whose they are
            // (the hero lesson lights that card alone), on its side towards the middle: clear of
            // the guide over the roster and of the info button. Otherwise centred over the buttons.
            Row {
                id: offerStars
                objectName: "OfferStars"
                x: !showcase.compact ? (parent.width - width) / 2
                   : screen.offer.front === 1 ? stage.x + 0.52 * stage.width + 8
                   : stage.x + 0.48 * stage.width - width - 8
                y: showcase.compact ? stage.y + 4 : backToRoster.y - 8 - height
                z: 1
                spacing: -2
                Repeater {
                    model: 6
                    Picture { required property int index; width: showcase.compact ? 24 : 30; height: width; art: index < (screen.offer.stars || 1) ? "icons/star.svg" : "icons/star_empty.svg" }
                }
            }

            Button {
                objectName: "BuyHero"
                visible: screen.offer.buyable === true
                // Beside Back, so that both stay in sight on a short screen.
                x: backToRoster.x + backToRoster.width + 16
                anchors.bottom: parent.bottom
                width: 360
                label: "heroes.buy"
                priceIcon: "icons/coin.svg"
                price: screen.offer.price || ""
                affordable: screen.offer.affordable === true
                interactable: screen.offer.purchasing !== true
                onClicked: roster.onPurchaseClick()
            }
            Label {
                visible: screen.offer.buyable !== true
                x: backToRoster.x + backToRoster.width + 16
                anchors.bottom: parent.bottom
                width: 360
                height: 90
                horizontalAlignment: Text.AlignHCenter
                content: "heroes.tier_locked"
                color: Theme.parchment
            }
            // The front hero's active skill and passives; a tap tells what each does. On a short
            // screen the names keep the caption's size: the cells widen for the longest word and
            // take a second line for two.
            Row {
                id: showcaseSkills
                objectName: "ShowcaseSkills"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: showcase.compact ? backToRoster.top : offerStars.top
                anchors.bottomMargin: showcase.compact && !showcase.tight ? 8 : 4
                spacing: showcase.compact ? 12 : 18
                Repeater {
                    model: screen.offer.skills || []
                    // The whole cell, the icon and its name, takes the tap.
                    Pressable {
                        id: skillCell
                        required property int index
                        required property var modelData
                        objectName: "ShowcaseSkill" + (index + 1)
                        width: showcase.compact ? 166 : 132
                        height: skillName.y + skillName.height
                        onClicked: if (screen.popupScript) screen.popupScript.showSkillsPopupHeroShowcase(index)
                        Picture {
                            id: skillIcon
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: showcase.tight ? 56 : showcase.compact ? 64 : 80
                            height: width
                            scale: skillCell.down ? 0.94 : 1
                            art: skillCell.modelData.icon
                        }
                        Label {
                            id: skillName
                            y: skillIcon.height + 2
                            width: parent.width
                            height: showcase.compact ? 48 : 44
                            horizontalAlignment: Text.AlignHCenter
                            content: skillCell.modelData.title
                            font.pixelSize: Theme.caption
                            minimumPixelSize: 14
                            outlined: true
                        }
                    }
                }
            }

            Button {
                id: backToRoster
                objectName: "BackToRoster"
                variant: "secondary"
                x: (parent.width - width - 16 - 360) / 2
                anchors.bottom: parent.bottom
                width: 260
                label: "heroes.back"
                onClicked: roster.hideSelectionView()
            }
        }

        // The rank-up of the selected hero: its stars, what the next one brings, and its price.
        Item {
            id: rankView
            objectName: "RankUpView"
            visible: roster.view === "rankup"
            x: 24
            y: heroesFrame.viewsY
            width: parent.width - 48
            height: parent.height - y - heroesFrame.bottomMargin

            // A blow's sweep stays on the figure's side of the stats; above and below it is free.
            Item {
                width: stats.x - 4
                height: parent.height
                clip: true
                ShowcaseModel {
                    id: figure
                    objectName: "RankUpFigure"
                    x: 20
                    y: 10 + heroesFrame.roomGained
                    width: rankView.width * 0.42
                    height: Math.min(380, rankCost.y - 20)
                    art: screen.rank.art || ""
                    controller: screen.rank.controller || "hero/melee"
                    kind: screen.rank.name || ""
                }
            }
            IconButton {
                objectName: "RankUpInfo"
                icon: "icons/info.svg"
                anchors.right: parent.right
                y: 10 + heroesFrame.roomGained
                onClicked: {
                    heroInfo.active = true
                    heroInfo.behaviour.InitHero(screen.rank.name, screen.rank.infoLevel || 1)
                }
            }
            Column {
                id: stats
                objectName: "RankUpStats"
                // In the shortest room (a 3:4 screen under a notch) the rows close up above the price.
                readonly property bool tight: rankView.height < 480
                x: figure.x + figure.width + 20
                y: (tight ? 6 : 20) + heroesFrame.roomGained
                width: parent.width - x - 10
                spacing: tight ? 0 : rankView.height < 600 ? 4 : 14
                Label { width: parent.width; height: stats.tight ? 48 : 56; content: screen.rank.name ? "heroes." + screen.rank.name.toLowerCase() + ".name" : ""; title: true; outlined: true }
                Row {
                    spacing: -2
                    Repeater {
                        model: 6
                        Picture { required property int index; width: 36; height: 36; art: index < (screen.rank.stars || 0) ? "icons/star.svg" : "icons/star_empty.svg" }
                    }
                }
                Label { width: parent.width; height: 40; content: "heroes.damage"; color: Theme.steel }
                Row {
                    spacing: 8
                    // The skill the damage comes from.
                    Picture { objectName: "RankUpDamageSkill"; width: 44; height: 44; art: roster.view === "rankup" ? (screen.rank.skillIcons || [])[0] || "" : "" }
                    Label {
                        objectName: "DamagePreview"
                        width: rankView.width - figure.width - 100
                        height: 44
                        literal: true
                        content: (screen.rank.oldDamage || "") + "  →  " + (screen.rank.newDamage || "")
                    }
                }
                Label { visible: screen.rank.showHealth === true; width: parent.width; height: 40; content: "heroes.health"; color: Theme.steel }
                Row {
                    visible: screen.rank.showHealth === true
                    spacing: 8
                    Picture { objectName: "RankUpHealthSkill"; width: 44; height: 44; art: roster.view === "rankup" ? (screen.rank.skillIcons || [])[1] || "" : "" }
                    Label {
                        objectName: "HealthPreview"
                        width: rankView.width - figure.width - 100
                        height: 44
                        literal: true
                        content: (screen.rank.oldHealth || "") + "  →  " + (screen.rank.newHealth || "")
                    }
                }
                // An evolution starts the next tier as strong as the hero is now: what it gains is
                // the tier, whose skills level up again, and faster where they do.
                Label {
                    id: evolutionTier
                    objectName: "EvolutionTier"
                    visible: screen.rank.evolution === true
                    width: parent.width
                    height: 44
                    literal: true
                    content: {
                        Localizer.revision
                        const phase = screen.rank.phase || 0
                        return Localizer.tr("heroes.tier." + (phase + 1)) + "  →  "
                                + Localizer.tr("heroes.tier." + (screen.rank.nextTier || phase + 2))
                    }
                    title: true
                    outlined: true
                    color: Theme.goldLight
                }
                Label {
                    id: evolutionGrowth
                    objectName: "EvolutionGrowth"
                    // The shortest room (a 3:4 screen under a notch) keeps to the tier alone.
                    visible: screen.rank.evolution === true && !stats.tight && (screen.rank.growth || "").length > 0
                    width: parent.width
                    height: 40
                    literal: true
                    content: {
                        Localizer.revision
                        return Localizer.tr("heroes.evolve.growth") + "  " + (screen.rank.growth || "")
                    }
                    color: Theme.steel
                }
                // Where the room allows: its two lines stand clear of the price below, or it stays away.
                Label {
                    objectName: "EvolutionGain"
                    readonly property Item above: evolutionGrowth.visible ? evolutionGrowth : evolutionTier
                    visible: screen.rank.evolution === true && !stats.tight
                             && stats.y + above.y + above.height + stats.spacing + height <= rankCost.y - 4
                    width: parent.width
                    height: 52
                    content: "heroes.evolve.gain"
                    color: Theme.parchment
                    font.pixelSize: Theme.caption
                }
            }
            Row {
                id: rankCost
                objectName: "RankUpCost"
                visible: screen.rank.maxed !== true
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: backFromRankUp.top
                anchors.bottomMargin: 14
                spacing: 40
                Row {
                    spacing: 8
                    Picture { width: 44; height: 44; art: "icons/mana.svg" }
                    Label {
                        objectName: "RankUpMana"
                        width: 150
                        height: 44
                        content: screen.rank.mana || ""
                        literal: true
                        color: screen.rank.manaShort === true ? Theme.unaffordable : Theme.shine
                    }
                }
                Row {
                    spacing: 8
                    Picture { objectName: "RankUpRelic"; width: 44; height: 44; art: screen.rank.relicArt || "icons/relic.svg" }
                    Label {
                        objectName: "RankUpRelics"
                        width: 150
                        height: 44
                        content: screen.rank.relics || ""
                        literal: true
                        color: screen.rank.relicsShort === true ? Theme.unaffordable : Theme.shine
                    }
                }
            }
            Button {
                objectName: "RankUpHero"
                visible: screen.rank.maxed !== true
                // Beside Back, so that both stay above the navigation bar on a short screen.
                x: backFromRankUp.x + backFromRankUp.width + 16
                anchors.bottom: parent.bottom
                width: 360
                label: screen.rank.evolution === true ? "heroes.evolve" : "heroes.rankup"
                onClicked: roster.Rankup()
            }
            Label {
                visible: screen.rank.maxed === true
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: backFromRankUp.top
                anchors.bottomMargin: 20
                width: 520
                height: 80
                horizontalAlignment: Text.AlignHCenter
                content: "heroes.maxed.text"
                color: Theme.parchment
            }
            Button {
                id: backFromRankUp
                objectName: "BackFromRankUp"
                variant: "secondary"
                // Centred alone when the hero is at the top, else left of the rank-up.
                x: screen.rank.maxed === true ? (parent.width - width) / 2 : (parent.width - width - 16 - 360) / 2
                anchors.bottom: parent.bottom
                width: 260
                label: "heroes.back"
                onClicked: roster.hideSelectionView()
            }
        }
    }

    HeroRankUpPopup {
        id: rankUpPopup
        anchors.fill: parent
        roster: roster
    }

    HeroInfoPopup {
        id: heroInfo
    }
}
