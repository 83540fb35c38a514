import QtQuick
import Engine

// The red title ribbon over a panel, with folded tails.
Item {
    id: ribbon
    property string title: ""
    implicitWidth: 460
    implicitHeight: 84

    component Tail: Rectangle {
        width: 70
        height: parent.height * 0.7
        y: parent.height * 0.26
        color: Theme.redDark
        border.color: Theme.ink
        border.width: Theme.outline
        radius: 6
    }
    Tail { x: -34 }
    Tail { x: ribbon.width - 36 }
    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: 10
        radius: 10
        border.color: Theme.ink
        border.width: Theme.outline
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#EC6659" }
            GradientStop { position: 0.5; color: Theme.red }
            GradientStop { position: 1.0; color: Theme.redDark }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 8
            radius: 6
            color: "transparent"
            border.color: Theme.gold
            border.width: 3
        }
        Label {
            anchors.fill: parent
            anchors.leftMargin: 30
            anchors.rightMargin: 30
            content: ribbon.title
            title: true
            font.pixelSize: Theme.screenTitle
            horizontalAlignment: Text.AlignHCenter
            color: Theme.parchment
            outlined: true
        }
    }
}
