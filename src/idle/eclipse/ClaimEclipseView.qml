pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// After an eclipse: how far the run got, what it brought and the perk points every hero was given.
Node {
    id: popup
    objectName: "ClaimEclipsePopup"
    readonly property alias script: script
    property alias openChestWindow: script.openChestWindow
    anchors.fill: parent
    active: false
    opacity: script.faded ? 0 : 1
    // Its own opacity fades it as the chest comes: covered, its dim and frame step aside instead.
    PopupCover { parts: [claimDim, claimFrame] }

    ClaimEclipsePopup {
        id: script
        claimButton: claim
    }

    // Only the claim button closes it.
    Pressable {
        id: claimDim
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.dim }
    }
    Frame {
        id: claimFrame
        variant: "popup"
        width: 660
        height: Math.max(shortest, Math.min(900, place.tallest))
        // On a short screen it fills the room from the top to the foot, and only a room shorter
        // than `shortest` shrinks it whole, its ribbon and close button included. A room shorter
        // than the frame (a 3:4 screen under its counters, or under a notch) draws the eclipse a
        // little smaller, the rows closer under it. A room under the counters shorter than that
        // frame (a 3:4 screen under a notch) draws the eclipse smaller again, the rows closer still,
        // so that the counters stay in sight above the ribbon there too.
        readonly property bool shortRoom: place.tallest < 900
        readonly property bool tightRoom: place.safeRoom - place.ribbonRise - place.countersClear < shortFrame
        readonly property real shortFrame: 808
        readonly property real shortest: tightRoom ? 760 : shortFrame
        PopupRoom {
            id: place
            screenHeight: popup.height
            frameHeight: claimFrame.height
            fillsRoom: true
            // It speaks of the gems and dust won: the counters stay in sight.
            clearsCounters: true
            leastHeight: claimFrame.shortest
        }
        anchors.centerIn: parent
        scale: place.fit
        anchors.verticalCenterOffset: place.offset
        Ribbon {
            objectName: "ClaimEclipseRibbon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            width: 460
            // No cross at its corner (only Claim closes it): the German and Russian titles take the
            // frame's width and keep their full size.
            room: parent.width
            title: "eclipse.claim.title"
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: claimFrame.tightRoom ? 30 : claimFrame.shortRoom ? 36 : 40
            width: claimFrame.tightRoom ? 110 : claimFrame.shortRoom ? 140 : 170
            height: width
            art: "eclipse/eclipse.svg"
        }
        Label {
            objectName: "EclipseProgress"
            x: 40
            y: claimFrame.tightRoom ? 140 : claimFrame.shortRoom ? 180 : 214
            width: parent.width - 80
            height: claimFrame.tightRoom ? 64 : 80
            content: Localizer.tr("eclipse.claim.subtitle").replace("XX", script.percent)
            // "You went 49% of the way" in the body face's full-height digits.
            font.weight: Font.Black
            outlined: true
        }
        Grid {
            x: 40
            y: claimFrame.tightRoom ? 212 : claimFrame.shortRoom ? 268 : 304
            columns: 2
            spacing: 10
            Repeater {
                model: script.rows
                Frame {
                    id: row
                    required property var modelData
                    variant: "card"
                    width: 285
                    height: 86
                    Picture {
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: 66
                        height: 66
                        art: row.modelData.art
                    }
                    Label {
                        x: 84
                        y: 6
                        width: parent.width - 94
                        height: 36
                        content: row.modelData.name
                        color: Theme.ink
                        font.pixelSize: Theme.caption
                        horizontalAlignment: Text.AlignLeft
                    }
                    Label {
                        x: 84
                        y: 42
                        width: parent.width - 94
                        height: 38
                        content: row.modelData.value
                        literal: true
                        title: true
                        color: Theme.bodyOnParchment
                        horizontalAlignment: Text.AlignLeft
                    }
                }
            }
        }
        Button {
            id: claim
            objectName: "ClaimEclipse"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40
            width: 360
            height: 100
            label: "eclipse.claim.button"
            interactable: !script.claiming
            onClicked: script.ClaimBonus()
        }
    }
}
