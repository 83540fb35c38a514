import QtQuick
import Engine
import Brindlemark

// The upgrade popup of a building: its picture, name and level, what it makes and holds now and
// at the next level, and one bottom panel: build or upgrade for a price, speed up for gems, the
// stage or area it waits for, or maxed out.
Item {
    id: popup
    property var record: ({})
    // The foot of what stands above the popup, the map's title and close button: where the room
    // allows (a short screen), the popup stands lower, its ribbon clear of them.
    property real clearTop: 0
    PopupCover {}
    signal confirm()
    signal close()
    anchors.fill: parent
    visible: record.id !== undefined

    readonly property bool known: record.id !== undefined
    readonly property string panel: known ? record.panel : ""

    Pressable {
        objectName: "UpgradeDim"
        anchors.fill: parent
        onClicked: popup.close()
        Rectangle { anchors.fill: parent; color: Theme.dim }
    }

    Frame {
        id: upgrade
        objectName: "BuildingUpgradePopup"
        variant: "popup"
        width: 660
        // As tall as what it holds: the bottom panel follows the figures at the gap that parts
        // them, whatever the number of figures or the panel shown.
        height: footer.y + footer.height + footer.bottomMargin
        PopupRoom {
            id: place
            screenHeight: popup.height
            frameHeight: upgrade.height
            // A frame shrunk into a very short room keeps the room's own offset.
            preferredOffset: Math.max(fit < 1 ? 20 : 0, popup.clearTop + ribbonRise + Theme.gap / 2
                                                        - (screenHeight - frameHeight) / 2)
        }
        anchors.centerIn: parent
        scale: place.fit
        anchors.verticalCenterOffset: place.offset

        Ribbon {
            objectName: "UpgradeRibbon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            width: 460
            title: popup.known ? popup.record.name : ""
        }
        CloseButton {
            objectName: "CloseUpgrade"
            x: parent.width - width + 18
            y: -30
            onClicked: popup.close()
        }

        Column {
            id: details
            x: 40
            y: 60
            width: parent.width - 80
            spacing: 16

            Row {
                spacing: 20
                Picture {
                    width: 200
                    height: 200
                    art: popup.known ? popup.record.art : ""
                }
                Column {
                    width: 340
                    spacing: 10
                    anchors.verticalCenter: parent.verticalCenter
                    Label {
                        width: parent.width
                        height: 90
                        content: popup.known ? popup.record.about : ""
                        horizontalAlignment: Text.AlignLeft
                    }
                    Label {
                        width: parent.width
                        height: 40
                        content: Localizer.tr("map.level").replace("{0}", popup.known ? popup.record.level : 0)
                                 .replace("{1}", popup.known ? popup.record.maxLevel : 0)
                        color: Theme.gold
                        outlined: true
                        horizontalAlignment: Text.AlignLeft
                    }
                    ProgressBar {
                        width: parent.width
                        height: 27
                        value: popup.known ? popup.record.level / popup.record.maxLevel : 0
                    }
                }
            }

            Repeater {
                model: popup.known ? popup.record.figures : []
                delegate: Frame {
                    id: figureRow
                    required property var modelData
                    variant: "card"
                    width: 580
                    height: 88
                    Label {
                        x: 20
                        width: 220
                        height: parent.height
                        content: figureRow.modelData.title
                        color: Theme.ink
                        horizontalAlignment: Text.AlignLeft
                    }
                    Label {
                        x: 250
                        width: 130
                        height: parent.height
                        content: figureRow.modelData.now
                        color: Theme.ink
                        title: true
                    }
                    Label {
                        visible: figureRow.modelData.next.length > 0
                        x: 380
                        width: 180
                        height: parent.height
                        content: "▶ " + figureRow.modelData.next
                        color: Theme.goodOnParchment
                        title: true
                    }
                }
            }
        }

        // The bottom panel.
        Column {
            id: footer
            readonly property real bottomMargin: 48
            anchors.horizontalCenter: parent.horizontalCenter
            y: details.y + details.height + 2 * Theme.gap
            width: parent.width - 80
            spacing: 14

            Label {
                visible: popup.panel === "upgrade" || popup.panel === "speedup"
                width: parent.width
                height: 44
                content: Localizer.tr(popup.panel === "speedup" ? "map.time_left" : "map.upgrade_time")
                         .replace("{0}", popup.known && popup.record.time !== undefined ? popup.record.time : "")
                horizontalAlignment: Text.AlignHCenter
                outlined: true
            }
            Label {
                visible: popup.panel === "stage" || popup.panel === "maxed"
                width: parent.width
                height: 80
                content: popup.panel === "maxed"
                         ? Localizer.tr("map.maxed").replace("{0}", Localizer.tr(popup.record.name))
                         : Localizer.tr(popup.known ? popup.record.description : "")
                           .replace("{0}", popup.known && popup.record.stage !== undefined ? popup.record.stage : "")
                horizontalAlignment: Text.AlignHCenter
                color: Theme.gold
                title: true
                outlined: true
            }
            Button {
                objectName: "ConfirmUpgrade"
                visible: popup.panel === "upgrade" || popup.panel === "speedup"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 380
                label: popup.panel === "speedup" ? "map.speed_up"
                       : (popup.known && popup.record.level === 0 ? "map.build" : "map.upgrade")
                variant: popup.panel === "speedup" ? "secondary" : "action"
                price: popup.known ? popup.record.price : ""
                priceIcon: popup.known ? popup.record.currencyIcon : ""
                affordable: popup.known && popup.record.affordable
                interactable: popup.known && !popup.record.busy
                onClicked: popup.confirm()
            }
            Button {
                visible: popup.panel === "stage"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 380
                label: "map.upgrade"
                price: popup.known ? popup.record.price : ""
                priceIcon: popup.known ? popup.record.currencyIcon : ""
                interactable: false
            }
        }
    }
}
