pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The eclipse tab of the profile: the player's figures, what a run may bring, and the way in; the
// level-up popup over it picks the stage the game goes on at afterwards.
Node {
    id: screen
    objectName: "EclipseScreen"
    readonly property alias script: script
    // The way in, which the eclipse-ready badge marks.
    readonly property alias enterButton: enterButton
    // Where the level-up popup lies: over the whole profile, not only this tab.
    property Item overlay: screen
    // A run has begun from this tab.
    signal entered()
    // A tab too short to show the first row of rewards whole below the figures (a 3:4 screen under a
    // notch): the figures stand shorter and the rewards' title closer.
    readonly property bool closer: height < fullTop + figureHeight + 6 + 36 + 4 + rewardHeight
                                           + Theme.gap / 2 + wayIn.height
    readonly property real fullTop: 128
    readonly property real figureHeight: 124
    readonly property real rewardHeight: 62
    readonly property real thumbGutter: 14

    EclipseScreen {
        id: script
        onEntered: screen.entered()
    }

    // The figures and what a run may bring scroll on a short screen, the thumb in sight; the way in
    // stays in sight.
    ScrollView {
        id: about
        objectName: "EclipseAbout"
        width: parent.width
        height: parent.height - wayIn.height - Theme.gap / 2
        clip: contentHeight > height
        thumbAtRest: true
        Item {
            width: about.width
            height: rewardGrid.y + rewardGrid.height
            Picture {
                id: sun
                x: 0
                y: 0
                width: 120
                height: 120
                art: "eclipse/eclipse.svg"
            }
            Label {
                x: 140
                y: 0
                width: parent.width - x
                // A line of the title face at its size, so that the heading never shrinks.
                height: 56
                content: "eclipse.title"
                title: true
                outlined: true
                color: Theme.gold
                font.pixelSize: Theme.screenTitle
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                x: 140
                y: 52
                // Clear of the thumb where it shows.
                width: parent.width - x - (about.contentHeight > about.height ? screen.thumbGutter : 0)
                height: 72
                content: Localizer.tr("eclipse.about").replace("{0}", script.cooldownHours)
                color: Theme.steel
                font.pixelSize: Theme.caption
                horizontalAlignment: Text.AlignLeft
            }

            // The player's figures: stage, level, difficulty and power.
            Row {
                id: figures
                objectName: "EclipseFigures"
                y: screen.fullTop
                spacing: 10
                Repeater {
                    model: [{ art: "icons/sword.svg", label: "eclipse.stage", value: String(script.stage) },
                            { art: "eclipse/player-level.svg", label: "eclipse.level", value: String(script.level) },
                            { art: script.modeArt, label: "eclipse.mode", value: Localizer.tr(script.mode) },
                            { art: "eclipse/power.svg", label: "eclipse.power", value: String(script.power) }]
                    Frame {
                        id: figure
                        required property var modelData
                        variant: "well"
                        width: (screen.width - 30) / 4
                        height: screen.closer ? 96 : screen.figureHeight
                        Picture {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: screen.closer ? 4 : 6
                            width: screen.closer ? 40 : 52
                            height: width
                            art: figure.modelData.art
                        }
                        Label {
                            x: 6
                            y: screen.closer ? 44 : 58
                            width: parent.width - 12
                            height: screen.closer ? 24 : 28
                            content: figure.modelData.label
                            color: Theme.steel
                            font.pixelSize: Theme.caption
                            horizontalAlignment: Text.AlignHCenter
                        }
                        Label {
                            x: 6
                            // A line of the title face at its size, so that a word ("Normal")
                            // never shrinks.
                            y: screen.closer ? 65 : 86
                            width: parent.width - 12
                            height: screen.closer ? 31 : 34
                            content: figure.modelData.value
                            literal: true
                            title: true
                            outlined: true
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }
            }

            Label {
                id: rewardsTitle
                y: figures.y + figures.height + (screen.closer ? 4 : 6)
                width: parent.width
                height: screen.closer ? 32 : 36
                content: "eclipse.rewards"
                title: true
                color: Theme.gold
                outlined: true
            }
            // What a run may bring, two to a row.
            Grid {
                id: rewardGrid
                objectName: "EclipseRewards"
                y: rewardsTitle.y + rewardsTitle.height + (screen.closer ? 2 : 4)
                columns: 2
                spacing: 6
                Repeater {
                    model: script.rows
                    Frame {
                        id: reward
                        required property var modelData
                        variant: "card"
                        width: (screen.width - 6) / 2
                        height: screen.rewardHeight
                        Picture {
                            x: 10
                            anchors.verticalCenter: parent.verticalCenter
                            width: 48
                            height: 48
                            art: reward.modelData.art
                            tint: reward.modelData.tint
                        }
                        Label {
                            x: 66
                            y: 4
                            width: parent.width - 76
                            height: 28
                            content: reward.modelData.name
                            color: Theme.ink
                            font.pixelSize: Theme.caption
                            horizontalAlignment: Text.AlignLeft
                        }
                        Label {
                            x: 66
                            y: 30
                            width: parent.width - 76
                            height: 28
                            content: reward.modelData.value
                            color: Theme.bodyOnParchment
                            font.pixelSize: Theme.caption
                            horizontalAlignment: Text.AlignLeft
                        }
                    }
                }
            }
        }
    }

    // The way in: the time left, the button, or the tutorial's button.
    Item {
        id: wayIn
        anchors.bottom: parent.bottom
        width: parent.width
        height: 104
        Frame {
            id: notReady
            visible: script.panel === 0
            variant: "well"
            anchors.fill: parent
            // Below the eclipse's stage the line says what it waits for, not a time: no heading then.
            readonly property bool waitsForStage: script.timeLeft === "eclipse.reach_stage"
            Label {
                objectName: "EclipseNextIn"
                visible: !notReady.waitsForStage
                x: 20
                width: parent.width - 40
                height: 44
                y: 8
                content: "eclipse.next_in"
                color: Theme.steel
                font.pixelSize: Theme.caption
            }
            Label {
                objectName: "EclipseTimeLeft"
                x: 20
                y: notReady.waitsForStage ? (parent.height - height) / 2 : 50
                width: parent.width - 40
                height: 50
                content: script.timeLeft
                // A countdown ("07h 59m 59s") in the body face's full-height digits.
                font.weight: Font.Black
                outlined: true
            }
        }
        Button {
            id: enterButton
            objectName: "EnterEclipse"
            visible: script.panel === 1
            anchors.centerIn: parent
            width: 420
            height: 100
            label: "eclipse.enter"
            onClicked: script.OnClickEnterEclipse()
        }
        Button {
            objectName: "EnterTutorialEclipse"
            visible: script.panel === 2
            anchors.centerIn: parent
            width: 420
            height: 100
            label: "eclipse.enter"
            interactable: !script.starting
            onClicked: script.OnClickEnterTutorialEclipse()
        }
    }

    // The level-up popup.
    Item {
        id: levelUp
        visible: script.popupShown
        parent: screen.overlay
        anchors.fill: parent
        PopupCover {}
        Pressable {
            anchors.fill: parent
            onClicked: script.OnClickLater()
            Rectangle { anchors.fill: parent; color: Theme.dim }
        }
        Frame {
            objectName: "EclipseLevelUpPopup"
            variant: "popup"
            width: 640
            height: 760
            anchors.centerIn: parent
            Ribbon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -40
                width: 440
                title: "eclipse.levelup.title"
            }
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 50
                width: 240
                height: 224
                art: "eclipse/gate.svg"
            }
            Label {
                x: 40
                y: 282
                width: parent.width - 80
                height: 70
                content: "eclipse.levelup.about"
                color: Theme.steel
                font.pixelSize: Theme.caption
            }
            Row {
                x: 40
                y: 360
                spacing: 16
                Picture { width: 64; height: 64; art: "eclipse/restart-stage.svg" }
                Label {
                    width: 300
                    height: 64
                    content: Localizer.tr("eclipse.levelup.default").replace("{0}", script.defaultStage)
                    horizontalAlignment: Text.AlignLeft
                }
                Label {
                    objectName: "EclipseBonusStages"
                    width: 160
                    height: 64
                    content: script.bonusText
                    literal: true
                    title: true
                    outlined: true
                    color: script.chosenStage > script.defaultStage ? Theme.green
                                                                     : script.chosenStage < script.defaultStage ? Theme.red : Theme.shine
                }
            }
            Label {
                objectName: "EclipseChosenStage"
                x: 40
                y: 436
                width: parent.width - 80
                height: 50
                content: Localizer.tr("eclipse.levelup.chosen").replace("{0}", script.chosenStage)
                // Figures in words ("Go on at stage 81") take the body face's full-height digits.
                font.weight: Font.Black
                outlined: true
                color: Theme.gold
            }
            // A touch target's height, its knob drawn where it stood at 70.
            Slider {
                objectName: "EclipseStageSlider"
                x: 40
                y: 529 - height / 2
                width: parent.width - 80
                height: Theme.touchTarget
                drawnHeight: 70
                minimum: 1
                maximum: Math.max(1, script.highestStage)
                wholeNumbers: true
                value: script.chosenStage
                onValueChanged: value => script.OnChangeStage(Math.floor(value))
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 600
                spacing: 20
                Button {
                    objectName: "EclipseLater"
                    width: 240
                    height: 100
                    variant: "secondary"
                    label: "eclipse.levelup.later"
                    onClicked: script.OnClickLater()
                }
                Button {
                    objectName: "EclipseStartFree"
                    visible: script.price === 0
                    width: 300
                    height: 100
                    label: "eclipse.levelup.start"
                    interactable: !script.starting
                    onClicked: script.OnClickLevelUpEnter()
                }
                Button {
                    objectName: "EclipseStartGems"
                    visible: script.price > 0
                    width: 300
                    height: 100
                    label: "eclipse.levelup.start"
                    price: String(script.price)
                    priceIcon: "icons/gem.svg"
                    interactable: !script.starting
                    onClicked: script.OnClickLevelUpEnter()
                }
            }
        }
    }
}
