pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The slots tab: the next chest, journey, boss and loot slot, and one more charge of each hero's
// active skill.
Item {
    id: tab
    readonly property alias script: script
    anchors.fill: parent

    ShopSlotsWindow { id: script }

    // In a short room (a 3:4 screen) the slot cards stand a little shorter and closer, so that
    // their four buy buttons show whole above the list's foot; the charges come by a drag.
    readonly property bool shortRoom: tab.height < 600
    readonly property real gap: shortRoom ? 8 : 14
    readonly property real cardHeight: shortRoom ? 244 : 250
    readonly property real headerHeight: shortRoom ? 36 : 40

    ScrollView {
        anchors.fill: parent
        spacing: tab.gap
        thumbAtRest: true

        Label {
            width: parent.width
            height: tab.headerHeight
            content: "shop.slots.more"
            title: true
            color: Theme.goldLight
            horizontalAlignment: Text.AlignHCenter
        }
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 2
            spacing: tab.gap
            Repeater {
                model: script.slotCards
                delegate: Frame {
                    id: slotCard
                    required property var modelData
                    variant: "card"
                    width: 320
                    height: tab.cardHeight
                    Picture { x: 14; y: 14; width: 96; height: 96; art: slotCard.modelData.image }
                    Label {
                        x: 120; y: 16; width: parent.width - 134; height: 40
                        content: slotCard.modelData.title
                        title: true
                        color: Theme.bodyOnParchment
                        font.pixelSize: Theme.rowTitle - 2
                    }
                    Label {
                        x: 120; y: 58; width: parent.width - 134; height: 56
                        content: slotCard.modelData.bonus
                        color: Theme.bodyOnParchment
                        font.pixelSize: Theme.caption
                    }
                    Label {
                        x: 14; y: tab.shortRoom ? 114 : 120; width: parent.width - 28; height: 30
                        content: { Localizer.revision; return Localizer.tr("shop.slots.owned").replace("%1", slotCard.modelData.owned) }
                        color: Theme.leather
                        font.pixelSize: Theme.caption
                    }
                    Button {
                        objectName: "BuySlot" + slotCard.modelData.type
                        ButtonWithSound {}
                        visible: !slotCard.modelData.maxed
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: parent.height - height - 10
                        width: parent.width - 40
                        height: Theme.touchTarget
                        label: "shop.slots.buy"
                        priceIcon: "icons/gem.svg"
                        price: String(slotCard.modelData.price)
                        onClicked: script.OnClickSlot(slotCard.modelData.type)
                    }
                    Label {
                        visible: slotCard.modelData.maxed
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: parent.height - 70
                        width: parent.width - 40
                        height: 50
                        content: "shop.slots.maxed"
                        title: true
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.greenShadow
                    }
                }
            }
        }

        Label {
            width: parent.width
            height: tab.headerHeight
            content: "shop.slots.charges"
            title: true
            color: Theme.goldLight
            horizontalAlignment: Text.AlignHCenter
        }
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 3
            spacing: 12
            Repeater {
                model: script.skillRows
                delegate: Pressable {
                    id: row
                    required property var modelData
                    required property int index
                    objectName: "SkillCharge" + index
                    width: 212
                    height: 230
                    onClicked: script.OnClickSkill(index)
                    Frame {
                        anchors.fill: parent
                        variant: row.modelData.state === "buyable" || row.modelData.state === "full" ? "card" : "well"
                        Rectangle {
                            visible: row.modelData.state === "buyable" || row.modelData.state === "full"
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 12
                            width: 108; height: 108; radius: 54
                            color: "transparent"
                            border.width: 6
                            border.color: row.modelData.look === "gold" ? Theme.gold : (row.modelData.look === "silver" ? Theme.steel : Theme.leather)
                        }
                        Picture {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 16
                            width: 100; height: 100
                            art: row.modelData.portrait.length > 0 ? row.modelData.portrait : "icons/lock.svg"
                            grey: row.modelData.portrait.length === 0
                        }
                        Label {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 122
                            width: parent.width - 16
                            height: 30
                            content: row.modelData.skillTitle.length > 0 ? row.modelData.skillTitle : "shop.slots.locked"
                            horizontalAlignment: Text.AlignHCenter
                            color: row.modelData.state === "buyable" || row.modelData.state === "full" ? Theme.bodyOnParchment : Theme.stone
                            font.pixelSize: Theme.caption
                        }
                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 156
                            visible: row.modelData.state === "buyable"
                            spacing: 6
                            Label { content: "shop.slots.cast"; color: Theme.greenShadow; title: true; width: implicitWidth; height: 30 }
                            Picture { art: "icons/gem.svg"; width: 28; height: 28; anchors.verticalCenter: parent.verticalCenter }
                            Label { content: String(row.modelData.price); literal: true; color: Theme.gem; title: true; width: implicitWidth; height: 30 }
                        }
                        Label {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 188
                            width: parent.width - 16
                            height: 30
                            visible: row.modelData.state === "buyable" || row.modelData.state === "full"
                            content: { Localizer.revision; return row.modelData.state === "full" ? "shop.slots.maxed" : Localizer.tr("shop.slots.charges_owned").replace("%1", row.modelData.charges) }
                            horizontalAlignment: Text.AlignHCenter
                            color: Theme.leather
                            font.pixelSize: Theme.caption
                        }
                    }
                }
            }
        }
        Item { width: 1; height: 20 }
    }
}
