import QtQuick
import Engine
import Brindlemark

// The special offer's badge on the battle screen: the bundle's backdrop and hero in a coloured
// frame, and the time left over its foot. It bounces now and then. Small, as the row of the
// missions notice it shares with the fighters' feet allows.
Node {
    id: tip
    objectName: "SpecialOfferTip"
    readonly property alias script: script
    // Out of sight while the battle needs its place; the offer goes on counting meanwhile.
    property bool keptBack: false
    width: 104
    height: 108
    visible: script.shown && !keptBack

    SpecialOfferTip { id: script }

    Pressable {
        id: face
        anchors.fill: parent
        onClicked: script.OnClick(0)
        transformOrigin: Item.Bottom
        Rectangle {
            x: 4; y: 0; width: 96; height: 96; radius: Theme.radius
            color: Theme.night
            border.width: 5
            border.color: script.frameColor
            clip: true
            // The portrait takes no touch: the tip's own press does.
            enabled: false
            Picture { anchors.fill: parent; anchors.margins: 5; art: script.background }
            Picture { anchors.fill: parent; anchors.margins: 6; art: script.hero }
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                radius: Theme.radius
                border.width: script.lightFrame ? 3 : 0
                border.color: Theme.goldLight
            }
        }
        Frame {
            variant: "well"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            width: parent.width
            height: 38
            Label {
                anchors.fill: parent
                anchors.margins: 3
                content: script.timeText
                literal: true
                horizontalAlignment: Text.AlignHCenter
                color: Theme.goldLight
                font.pixelSize: Theme.caption
            }
        }
    }
    // The bounce, started by the tip's clock.
    SequentialAnimation {
        id: bounce
        NumberAnimation { target: face; property: "scale"; from: 1; to: 1.15; duration: 160; easing.type: Easing.OutQuad }
        NumberAnimation { target: face; property: "scale"; to: 1; duration: 380; easing.type: Easing.OutBounce }
    }
    Connections {
        target: script
        function onBounced() { bounce.restart() }
    }
}
