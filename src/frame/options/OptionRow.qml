import QtQuick
import Engine

// One row of the options screen: an icon, what it sets, and its control on the right.
Item {
    id: row
    property string icon: ""
    property string caption: ""
    default property alias control: slot.data
    width: parent ? parent.width : 600
    // Its control, a touch target tall, reaches into the spacing between the rows.
    height: 84

    Picture {
        id: picture
        x: 0
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        height: 64
        art: row.icon
    }
    Label {
        anchors.left: picture.right
        anchors.leftMargin: 18
        anchors.right: slot.left
        anchors.rightMargin: 12
        height: parent.height
        content: row.caption
        font.pixelSize: Theme.body + 2
        color: Theme.parchment
    }
    Item {
        id: slot
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: parent.height
    }
}
