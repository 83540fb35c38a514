import QtQuick
import Engine
import Brindlemark

// The popup of a shop offer: a popup frame with its close cross as a visible way out besides a tap
// beside it. It opens and closes without a sound of its own. What the offer shows goes inside.
Node {
    id: popup
    property PacksPanelScript packs: null
    property alias title: frame.title
    property alias ribbonWidth: frame.ribbonWidth
    property alias frameWidth: frame.width
    property alias frameHeight: frame.height
    property alias closeName: frame.closeName
    property bool closeShown: true
    PopupCover {}
    default property alias content: frame.content
    anchors.fill: parent
    active: false

    BasePopup { closeButton: frame.closeButton; playSound: false }

    PopupFrame {
        id: frame
        popup: popup
        closeButton.visible: popup.closeShown
    }
}
