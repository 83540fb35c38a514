import QtQuick
import Engine
import Brindlemark

// The special offer's badge on the battle screen: the bundle's backdrop and hero in a coloured
// frame, and the time left. It bounces now and then.
Node {
    id: tip
    objectName: "SpecialOfferTip"
    readonly property alias script: script
    width: 150
    height: 176
    visible: script.shown

    SpecialOfferTip { id: script }

    Pressable {
        id: face
        anchors.fill: parent
        onClicked: script.OnClick(0)
        transformOrigin: Item.Bottom
        Rectangle {
            x: 5; y: 0; width: 140; height: 140; radius: 22
            color: Theme.night
            border.width: 6
            border.color: script.frameColor
            clip: true
            // The portrait takes no touch: the tip's own press does.
            enabled: false
            Picture { anchors.fill: parent; anchors.margins: 6; art: script.background }
            Picture { anchors.fill: parent; anchors.margins: 8; art: script.hero }
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                radius: 22
                border.width: script.lightFrame ? 3 : 0
                border.color: Theme.goldLight
            }
        }
        Frame {
            variant: "well"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 126
            width: 150
            height: 46
            Label {
                anchors.fill: parent
                anchors.margins: 4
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
        function onBouncesChanged() { bounce.restart() }
    }
}
