import QtQuick
import Engine

// A bar that eases to its value: health, loading, experience. `text` sits on it when given.
Item {
    id: bar
    property real value: 0
    property color fill: Theme.gold
    property string text: ""
    implicitWidth: 400
    implicitHeight: 36

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.night
        border.color: Theme.ink
        border.width: 3
        Rectangle {
            id: fillShape
            x: 4
            y: 4
            height: parent.height - 8
            width: Math.max(0, (parent.width - 8) * Math.max(0, Math.min(1, bar.value)))
            radius: height / 2
            visible: width > 0
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.lighter(bar.fill, 1.35) }
                GradientStop { position: 0.5; color: bar.fill }
                GradientStop { position: 1.0; color: Qt.darker(bar.fill, 1.35) }
            }
            Behavior on width { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
        }
    }
    Label {
        anchors.fill: parent
        visible: bar.text.length > 0
        content: bar.text
        font.pixelSize: Math.max(Theme.caption, bar.height * 0.6)
        font.weight: Font.Black
        horizontalAlignment: Text.AlignHCenter
        outlined: true
    }
}
