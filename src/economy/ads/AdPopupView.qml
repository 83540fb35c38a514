pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The dragon's offer: what it grants, for how long and for whom, and the two ways to take it, a
// video (the main action) or gems. A running bonus shows here without buttons.
Node {
    id: popup
    objectName: "AdPopup"
    readonly property alias script: script
    property alias adModifiers: script.adModifiersScript
    anchors.fill: parent
    active: false
    PopupCover {}

    AdPopup {
        id: script
        button: watch
        payWithGemsBtn: pay
        closeButton: body.closeButton
    }

    PopupFrame {
        id: body
        popup: popup
        width: 620
        // As tall as what it shows: an instant reward has no duration or heroes to list.
        height: well.y + well.height + (details.height > 0 ? details.height + 24 : 0)
                + (script.buttonsShown ? 270 : 40)
        title: script.buttonsShown ? "ads.popup.title" : "ads.popup.running"
        closeName: "CloseAdPopup"

        // The bonus itself, in a glowing well.
        Frame {
            id: well
            variant: "well"
            x: 40
            y: 70
            width: parent.width - 80
            height: 250
            Image {
                anchors.centerIn: picture
                width: 260; height: 260
                source: "image://art/chests/rare-back.svg"
                sourceSize.width: 260
                sourceSize.height: 260
                opacity: 0.55
                NumberAnimation on rotation { from: 0; to: 360; duration: 18000; loops: Animation.Infinite; running: popup.active }
            }
            Picture {
                id: picture
                x: 40
                anchors.verticalCenter: parent.verticalCenter
                width: 170; height: 170
                art: script.image
            }
            Label {
                objectName: "AdCount"
                x: 230
                y: 40
                width: parent.width - 250
                height: 90
                content: script.count
                literal: true
                title: true
                outlined: true
                color: Theme.gold
                font.pixelSize: 72
            }
            Label {
                x: 230
                y: 140
                width: parent.width - 250
                height: 70
                content: script.label
                outlined: true
                color: Theme.shine
                font.pixelSize: Theme.rowTitle
            }
        }

        Column {
            id: details
            x: 40
            y: well.y + well.height + 24
            width: parent.width - 80
            spacing: 14
            Row {
                visible: script.duration.length > 0
                spacing: 14
                Picture { art: "icons/hourglass.svg"; width: 44; height: 44; anchors.verticalCenter: parent.verticalCenter }
                Label {
                    content: { Localizer.revision; return Localizer.tr("ads.popup.duration").replace("%1", script.duration) }
                    color: Theme.parchment
                    width: 460
                    height: 44
                }
            }
            Row {
                visible: script.scope.length > 0
                spacing: 14
                Picture {
                    art: script.scopeImage.length > 0 ? script.scopeImage : "icons/sword.svg"
                    width: 44; height: 44
                    anchors.verticalCenter: parent.verticalCenter
                }
                Label {
                    content: { Localizer.revision; return Localizer.tr("ads.popup.scope").replace("%1", Localizer.tr(script.scope)) }
                    color: Theme.parchment
                    width: 460
                    height: 44
                }
            }
        }

        Label {
            visible: script.buttonsShown
            x: 40
            y: parent.height - 230
            width: parent.width - 80
            height: 40
            content: "ads.popup.watch_hint"
            horizontalAlignment: Text.AlignHCenter
            color: Theme.goldLight
        }
        Row {
            visible: script.buttonsShown
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 120 - 40
            spacing: 24
            Button {
                id: watch
                objectName: "WatchAd"
                ButtonWithSound {}
                width: 300
                height: 120
                label: "ads.popup.watch"
                icon: "shop/ad-video.svg"
            }
            Button {
                id: pay
                objectName: "PayAdWithGems"
                ButtonWithSound {}
                variant: "secondary"
                width: 220
                height: 120
                label: "ads.popup.pay"
                priceIcon: "icons/gem.svg"
                price: script.price
                affordable: script.affordable
            }
        }
    }
}
