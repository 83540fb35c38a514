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
    // How wide the tab is with its words at their full size: a strip of tabs can share its width
    // by what each one says, so that a long word keeps its size.
    readonly property real fullWidth: Math.ceil(words.advanceWidth) + textMargin + (icon.length > 0 ? 52 : 0)
    readonly property real textMargin: 24

    implicitWidth: 170
    implicitHeight: Theme.touchTarget

    Skin {
        anchors.fill: parent
        art: "ui/tab_" + tab.look + ".svg"
        naturalWidth: 180
        naturalHeight: 112
        slice: [30, 30, 30, 30]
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
            id: caption
            // The words alone, for what must stay clear of them rather than of the whole tab.
            objectName: tab.objectName.length > 0 ? tab.objectName + "Words" : ""
            content: tab.label
            title: true
            font.pixelSize: Theme.rowTitle
            // One line across the tab: words too long for it shrink rather than break in two.
            wrapMode: Text.NoWrap
            color: tab.selected ? Theme.shine : Theme.steel
            width: Math.min(implicitWidth, tab.width - tab.textMargin - (tab.icon.length > 0 ? 52 : 0))
            height: tab.height - 16
            outlined: tab.selected
        }
    }
    TextMetrics {
        id: words
        font: caption.font
        text: Markup.plain(caption.shown)
    }
}
