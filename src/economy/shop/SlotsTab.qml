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
    // Under a notch on a 3:4 screen the room is shorter still: each card writes its count beside a
    // narrower buy button, its picture a little smaller and its texts a little higher, so that the
    // second row's buttons still show whole at rest.
    readonly property bool tightRoom: tab.height < 500
    readonly property real gap: tightRoom ? 6 : (shortRoom ? 8 : 14)
    readonly property real cardHeight: tightRoom ? 196 : (shortRoom ? 244 : 250)
    readonly property real headerHeight: shortRoom ? 36 : 40
    // Where a tight card's buy button begins, right of the count.
    readonly property real tightButtonX: 130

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
                    readonly property real textX: tab.tightRoom ? 104 : 120
                    Picture {
                        x: tab.tightRoom ? 12 : 14
                        y: tab.tightRoom ? 10 : 14
                        width: tab.tightRoom ? 80 : 96
                        height: width
                        art: slotCard.modelData.image
                    }
                    Label {
                        x: slotCard.textX; y: tab.tightRoom ? 6 : 16; width: parent.width - x - 14
                        // A line of the title face at its size.
                        height: tab.tightRoom ? 37 : 40
                        content: slotCard.modelData.title
                        title: true
                        color: Theme.bodyOnParchment
                        font.pixelSize: Theme.rowTitle - 2
                    }
                    Label {
                        x: slotCard.textX; y: tab.tightRoom ? 42 : 58; width: parent.width - x - 14
                        height: tab.tightRoom ? 54 : 56
                        content: slotCard.modelData.bonus
                        color: Theme.bodyOnParchment
                        font.pixelSize: Theme.caption
                    }
                    Label {
                        x: 14
                        y: tab.tightRoom ? buySlot.y : (tab.shortRoom ? 114 : 120)
                        width: tab.tightRoom ? tab.tightButtonX - 22 : parent.width - 28
                        height: tab.tightRoom ? buySlot.height : 30
                        content: { Localizer.revision; return Localizer.tr("shop.slots.owned").replace("%1", slotCard.modelData.owned) }
                        color: Theme.leather
                        font.pixelSize: Theme.caption
                    }
                    Button {
                        id: buySlot
                        objectName: "BuySlot" + slotCard.modelData.type
                        ButtonWithSound {}
                        visible: !slotCard.modelData.maxed
                        x: tab.tightRoom ? tab.tightButtonX : 20
                        y: parent.height - height - (tab.tightRoom ? 8 : 10)
                        width: parent.width - x - (tab.tightRoom ? 14 : 20)
                        height: Theme.touchTarget
                        // One purchase among the shop's many: a secondary button, as the packs'
                        // prices are; the slot's popup holds the green Buy.
                        variant: "secondary"
                        label: "shop.slots.buy"
                        priceIcon: "icons/gem.svg"
                        price: String(slotCard.modelData.price)
                        affordable: slotCard.modelData.affordable !== false
                        onClicked: script.OnClickSlot(slotCard.modelData.type)
                    }
                    Label {
                        visible: slotCard.modelData.maxed
                        x: buySlot.x
                        y: tab.tightRoom ? buySlot.y + 19 : parent.height - 70
                        width: buySlot.width
                        height: 50
                        content: "shop.slots.maxed"
                        title: true
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.goodOnParchment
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
                        // The next charge's price on a dark plate, in the red of a price out of
                        // reach while the gems at hand fall short of it.
                        Rectangle {
                            visible: row.modelData.state === "buyable"
                            enabled: false
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 152
                            width: parent.width - 16
                            height: 36
                            radius: 18
                            color: Theme.night
                            border.color: Theme.ink
                            border.width: 2
                            Row {
                                anchors.centerIn: parent
                                spacing: 6
                                Label { content: "shop.slots.cast"; color: Theme.green; title: true; width: Math.min(implicitWidth, 110); height: 32 }
                                Picture { art: "icons/gem.svg"; width: 26; height: 26; anchors.verticalCenter: parent.verticalCenter }
                                Label {
                                    objectName: "SkillChargePrice" + row.index
                                    content: String(row.modelData.price)
                                    literal: true
                                    color: row.modelData.affordable !== false ? Theme.shine : Theme.unaffordable
                                    font.pixelSize: Theme.price
                                    font.weight: Font.Black
                                    width: implicitWidth
                                    height: 32
                                }
                            }
                        }
                        // What opens a charge not for sale: learning the skill, or a hero in the
                        // roster place.
                        Rectangle {
                            visible: (row.modelData.unlock || "").length > 0
                            enabled: false
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 10
                            width: parent.width - 16
                            height: unlockWords.implicitHeight + 10
                            radius: 18
                            color: Theme.night
                            border.color: Theme.ink
                            border.width: 2
                            Label {
                                id: unlockWords
                                x: 10
                                y: 5
                                width: parent.width - 20
                                // Wraps to its lines at full size: the plate grows to hold them.
                                height: implicitHeight
                                fontSizeMode: Text.FixedSize
                                content: row.modelData.unlock || ""
                                literal: true
                                font.pixelSize: Theme.caption
                                horizontalAlignment: Text.AlignHCenter
                            }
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
