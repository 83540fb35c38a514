pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The vendor tab: the two essentials, the vendor's deals, and the time until they are renewed.
Item {
    id: tab
    readonly property alias script: script
    anchors.fill: parent

    ChestsWindow {
        id: script
        liberatorCard: liberatorCard
        locksmithCard: locksmithCard
    }

    component EssentialCardView: Pressable {
        id: card
        required property var model
        width: 330
        height: 420
        Frame {
            anchors.fill: parent
            anchors.topMargin: card.down ? 6 : 0
            variant: "card"
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 14
                width: 170; height: 170
                art: card.model.art
            }
            Label {
                x: 14; y: 186; width: parent.width - 28; height: 40
                content: card.model.title
                title: true
                color: Theme.bodyOnParchment
                font.pixelSize: Theme.rowTitle
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                x: 14; y: 226; width: parent.width - 28; height: 30
                content: { Localizer.revision; return Localizer.tr("essentials.level").replace("%1", card.model.level) }
                color: Theme.leather
                font.pixelSize: Theme.caption
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                x: 18; y: 258; width: parent.width - 36; height: 70
                content: card.model.description
                color: Theme.bodyOnParchment
                font.pixelSize: Theme.caption
                horizontalAlignment: Text.AlignHCenter
            }
            // The price, or the word that there is nothing left to buy.
            Frame {
                variant: "well"
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 76
                width: 200; height: 60
                Row {
                    visible: !card.model.maxed
                    anchors.centerIn: parent
                    spacing: 8
                    Picture { art: "icons/gem.svg"; width: 36; height: 36; anchors.verticalCenter: parent.verticalCenter }
                    Label {
                        content: card.model.price
                        literal: true
                        height: 40
                        width: Math.min(implicitWidth, 130)
                        color: card.model.affordable ? Theme.shine : Theme.unaffordable
                        font.pixelSize: Theme.price
                    }
                }
                Label {
                    visible: card.model.maxed
                    anchors.fill: parent
                    content: "essentials.maxed"
                    color: Theme.gold
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }

    ScrollView {
        anchors.fill: parent
        spacing: 14

        Label {
            width: parent.width
            height: 40
            content: "vendor.essentials"
            title: true
            color: Theme.goldLight
            horizontalAlignment: Text.AlignHCenter
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            EssentialCardView { id: liberatorCard; objectName: "LiberatorCard"; model: script.liberator }
            EssentialCardView { id: locksmithCard; objectName: "LocksmithCard"; model: script.locksmith }
        }
        Label {
            width: parent.width
            height: 40
            content: "vendor.deals"
            title: true
            color: Theme.goldLight
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            objectName: "NewDealLabel"
            width: parent.width
            height: 34
            content: script.newDeal
            color: Theme.parchment
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            visible: script.deals === 0
            width: parent.width
            height: 80
            content: "vendor.deals.empty"
            color: Theme.stone
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
