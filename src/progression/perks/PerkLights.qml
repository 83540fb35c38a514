import QtQuick
import Engine

// The light of a point going in, or the burst of the last one, over a perk; and the lock of
// the other perk, breaking in two.
Item {
    id: perkLights
    // The perk that swells as its point goes in.
    property Item host: null
    function upgrade(maxed: bool) {
        growing.stop()
        glow.opacity = 0
        burst.opacity = 0
        growing.shine = maxed ? burst : glow
        growing.start()
    }
    function breakChain() { breaking.restart() }
    Picture {
        id: glow
        anchors.centerIn: parent
        width: 160
        height: 160
        opacity: 0
        art: "perks/fx-upgrade.svg"
    }
    Picture {
        id: burst
        anchors.centerIn: parent
        width: 170
        height: 170
        opacity: 0
        art: "perks/fx-maxed.svg"
    }
    Picture {
        id: chainLeft
        anchors.centerIn: parent
        width: 60
        height: 40
        opacity: 0
        art: "perks/fx-chain.svg"
    }
    Picture {
        id: chainRight
        anchors.centerIn: parent
        width: 60
        height: 40
        opacity: 0
        mirror: true
        art: "perks/fx-chain.svg"
    }
    ParallelAnimation {
        id: growing
        property Item shine: glow
        NumberAnimation { target: growing.shine; property: "scale"; from: 0.5; to: 1.25; duration: 1000; easing.type: Easing.OutCubic }
        SequentialAnimation {
            NumberAnimation { target: growing.shine; property: "opacity"; from: 0; to: 1; duration: 150 }
            NumberAnimation { target: growing.shine; property: "opacity"; to: 0; duration: 850; easing.type: Easing.InQuad }
        }
        SequentialAnimation {
            NumberAnimation { target: perkLights.host; property: "scale"; to: 1.12; duration: 140; easing.type: Easing.OutQuad }
            NumberAnimation { target: perkLights.host; property: "scale"; to: 1; duration: 260; easing.type: Easing.OutBack }
        }
    }
    ParallelAnimation {
        id: breaking
        NumberAnimation { targets: [chainLeft, chainRight]; property: "opacity"; from: 1; to: 0; duration: 700; easing.type: Easing.InQuad }
        NumberAnimation { target: chainLeft; property: "anchors.horizontalCenterOffset"; from: -12; to: -56; duration: 700; easing.type: Easing.OutCubic }
        NumberAnimation { target: chainRight; property: "anchors.horizontalCenterOffset"; from: 12; to: 56; duration: 700; easing.type: Easing.OutCubic }
        NumberAnimation { target: chainLeft; property: "rotation"; from: 0; to: -35; duration: 700 }
        NumberAnimation { target: chainRight; property: "rotation"; from: 0; to: 35; duration: 700 }
    }
}
