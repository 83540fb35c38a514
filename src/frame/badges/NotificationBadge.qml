import QtQuick
import Engine
import Brindlemark

// The red dot the badge agent puts on a button: it sits on the button's top right corner and shows
// a count, or "!" on the very thing that waits. A seen "!" fades away.
Node {
    id: badge
    objectName: "NotificationBadge"
    property string count: "1"
    property bool fading: false
    width: dot.width
    height: dot.height
    x: parent ? parent.width - width * 0.8 : 0
    y: -height * 0.2
    z: 10

    ButtonNotificationScript { badge: badge }

    Badge {
        id: dot
        count: badge.count
    }
    NumberAnimation on opacity {
        running: badge.fading
        to: 0
        duration: 2500
        easing.type: Easing.InQuad
    }
}
