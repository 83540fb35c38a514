pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The chest-opening window over the whole game: the chest shakes in its rarity's light, bursts
// open, and its cards come out one after another. A tap hurries it; another closes it.
Node {
    id: openWindow
    objectName: "OpenChestWindow"
    readonly property alias script: script
    anchors.fill: parent
    // Over the whole game, the navigation bar too.
    z: 10
    active: false

    OpenChestWindow {
        id: script
        tapArea: tap
    }

    Pressable {
        id: tap
        objectName: "OpenChestTap"
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: "#EE0B1020" }
    }

    // The ceremony as laid out for a phone held upright; a screen a little shorter (a 9:16 one is a
    // third of a pixel short) shows it whole, a hair smaller. A shorter screen, down to a 3:4 one,
    // keeps the title, the cards and the hint at full size: the margins close up and the chest is
    // drawn smaller in what is left. Only a screen shorter still shows it whole, smaller.
    // Not a `ScreenFrame`: the ceremony has no frame or title, keeps the upright phone's height in
    // the middle of a taller screen, and a screen only a little short of it draws it a hair smaller
    // rather than closer.
    Item {
        id: ceremony
        readonly property real tallest: 1334
        readonly property real closesUpBelow: 1300
        readonly property real shortest: 1000
        readonly property real laidOutFor: openWindow.height < closesUpBelow ? Math.max(shortest, openWindow.height) : tallest
        readonly property real fit: Math.min(1, openWindow.height / laidOutFor)
        // How far the screen falls short of the upright phone's height, 1 on a 3:4 screen.
        readonly property real lift: (tallest - height) / (tallest - shortest)
        readonly property real titleY: 150 - 50 * lift
        readonly property real hintMargin: 120 - 40 * lift
        // A chest of more cards than a row holds lays them out in two rows or more, and the chest
        // is drawn smaller to make room for them: they never run off the foot or over the hint.
        readonly property real cardWidth: 160
        readonly property real cardHeight: 214
        readonly property real cardGap: 14
        readonly property int cardsPerRow: Math.max(1, Math.floor((cards.width + cardGap) / (cardWidth + cardGap)))
        readonly property int cardRows: Math.max(1, Math.ceil(script.cards.length / cardsPerRow))
        readonly property real cardsHeight: cardRows * cardHeight + (cardRows - 1) * cardGap
        // The title, the cards, the hint, their gaps and the margins; the chest takes the rest.
        readonly property real fixedHeight: titleY + 64 + 36 + 20 + cardsHeight + 40 + 40 + hintMargin
        readonly property real chestFit: Math.min(1, (height - fixedHeight) / stage.height)
        anchors.centerIn: parent
        width: openWindow.width / fit
        height: laidOutFor
        scale: fit

        Label {
            id: chestTitle
            anchors.horizontalCenter: parent.horizontalCenter
            y: ceremony.titleY
            width: 600
            height: 64
            content: { Localizer.revision; return Localizer.tr("chests.popup.title").replace("%1", Localizer.tr("chests.rarity." + script.rarity).toUpperCase()) }
            title: true
            outlined: true
            color: Theme.gold
            font.pixelSize: Theme.screenTitle
            horizontalAlignment: Text.AlignHCenter
        }
        // The words alone, not their box as wide as the screen: the chest lesson keeps its guide
        // and his speech off them.
        Item {
            objectName: "ChestTitle"
            anchors.centerIn: chestTitle
            width: chestTitle.paintedWidth
            height: chestTitle.paintedHeight
        }

        Item {
            id: stage
            anchors.horizontalCenter: parent.horizontalCenter
            y: ceremony.titleY + 100
            width: 460
            height: 460
            scale: ceremony.chestFit
            transformOrigin: Item.Top

            Image {
                anchors.centerIn: parent
                width: script.burst ? 520 : 380
                height: width
                Behavior on width { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }
                source: script.rarity.length > 0 ? "image://art/chests/" + script.rarity + "-back.svg" : ""
                sourceSize.width: 520
                sourceSize.height: 520
                opacity: script.burst ? 1 : 0.6
                NumberAnimation on rotation { from: 0; to: 360; duration: 14000; loops: Animation.Infinite; running: openWindow.active }
            }
            Picture {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: script.shake
                width: 330
                height: 330
                art: script.rarity.length > 0 ? "chests/" + script.rarity + (script.burst ? "-open.svg" : "-closed.svg") : ""
                scale: script.burst ? 1 : 0.92
                Behavior on scale { NumberAnimation { duration: 260; easing.type: Easing.OutBack } }
            }
        }

        Flow {
            id: cards
            objectName: "ChestCards"
            anchors.horizontalCenter: parent.horizontalCenter
            y: stage.y + stage.height * ceremony.chestFit + 20
            width: Math.min(parent.width - 40, Math.max(1, script.cards.length) * (ceremony.cardWidth + ceremony.cardGap))
            spacing: ceremony.cardGap
            Repeater {
                model: openWindow.script.cards
                delegate: Frame {
                    id: card
                    required property var modelData
                    required property int index
                    readonly property bool out: card.index < openWindow.script.shownCards
                    variant: "card"
                    width: ceremony.cardWidth
                    height: ceremony.cardHeight
                    opacity: out ? 1 : 0
                    scale: out ? 1 : 0.3
                    Behavior on scale { NumberAnimation { duration: 220; easing.type: Easing.OutBack } }
                    Behavior on opacity { NumberAnimation { duration: 160 } }
                    // The chest lesson's hand points down at the relic the chest brought, its
                    // finger on the top of the relic's picture and the hand over the chest's glow
                    // above the card: below the cards it would lie over the line that says how to
                    // go on, whose longer words reach under the card's middle.
                    Item {
                        objectName: card.modelData.relic ? "ChestRelicCard" : ""
                        readonly property bool pointedFromAbove: true
                        x: parent.width / 2
                        y: 26
                        width: 1
                        height: 1
                    }
                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 20
                        width: 96
                        height: 96
                        art: card.modelData.art
                        tint: card.modelData.tint
                    }
                    Label {
                        x: 8; y: 120; width: parent.width - 16; height: 44
                        content: card.modelData.value
                        literal: true
                        color: Theme.ink
                        title: true
                        font.pixelSize: Theme.rowTitle
                        horizontalAlignment: Text.AlignHCenter
                    }
                    Label {
                        x: 8; y: 164; width: parent.width - 16; height: 34
                        // A label key, or a hero's name for relics.
                        content: card.modelData.name
                        color: Theme.bodyOnParchment
                        font.pixelSize: Theme.caption
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }

        Label {
            id: tapLine
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: ceremony.hintMargin
            width: 600
            height: 40
            content: script.animationFinished ? "chests.open.close" : "chests.open.hurry"
            color: Theme.parchment
            horizontalAlignment: Text.AlignHCenter
            SequentialAnimation on opacity {
                loops: Animation.Infinite
                running: openWindow.active
                NumberAnimation { from: 1; to: 0.45; duration: 700 }
                NumberAnimation { from: 0.45; to: 1; duration: 700 }
            }
        }
        Item {
            objectName: "ChestTapLine"
            anchors.centerIn: tapLine
            width: tapLine.paintedWidth
            height: tapLine.paintedHeight
        }
    }
}
