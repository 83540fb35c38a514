import QtQuick
import Engine

// One tab of a tab strip. Its look names how it is drawn: the selected first, middle or last
// tab, or an unselected one with a separator on its left or right.
Pressable {
    id: tab
    property string label: ""
    property string icon: ""
    property string look: "inactive"
    readonly property bool selected: look.indexOf("active_") === 0

    implicitWidth: 170
    implicitHeight: Theme.touchTarget

    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: tab.selected ? -Theme.outline : 0
        anchors.topMargin: tab.selected ? 0 : 8
        radius: Theme.radius
        border.color: Theme.ink
        border.width: Theme.outline
        gradient: Gradient {
            GradientStop { position: 0.0; color: tab.selected ? "#5A93EA" : Theme.slateLight }
            GradientStop { position: 1.0; color: tab.selected ? Theme.royal : Theme.slate }
        }
        // Square off the bottom so the tab joins the panel below.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.outline
            height: Theme.radius
            color: tab.selected ? Theme.royal : Theme.slate
        }
    }
    Rectangle {
        visible: tab.look === "inactive_left_sep"
        x: 0; y: 22; width: 3; height: parent.height - 36
        color: Theme.ink
        opacity: 0.6
    }
    Rectangle {
        visible: tab.look === "inactive_right_sep"
        x: parent.width - 3; y: 22; width: 3; height: parent.height - 36
        color: Theme.ink
        opacity: 0.6
    }
    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: tab.selected ? 0 : 4
        spacing: 8
        Picture {
            visible: tab.icon.length > 0
            art: tab.icon
            width: visible ? 44 : 0
            height: 44
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            content: tab.label
            title: true
            font.pixelSize: Theme.rowTitle
            color: tab.selected ? Theme.shine : Theme.steel
            width: Math.min(implicitWidth, tab.width - 24 - (tab.icon.length > 0 ? 52 : 0))
            height: tab.height - 16
            outlined: tab.selected
        }
    }
}
