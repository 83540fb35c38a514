import QtQuick
import Engine
import Brindlemark

// A flare at the feet of an enemy that casts: its picture springs up from its foot, the whole holds
// a moment and fades, and it goes after a second and a half.
Node {
    id: effect
    property alias art: picture.art
    property alias artWidth: picture.width
    property alias artHeight: picture.height
    property alias artX: picture.x
    property alias artY: picture.y
    Picture {
        id: picture
        transformOrigin: Item.Bottom
        SequentialAnimation on scale {
            NumberAnimation { from: 0.6; to: 1.05; duration: 260; easing.type: Easing.OutBack }
            NumberAnimation { to: 1; duration: 200 }
        }
    }
    SequentialAnimation on opacity {
        NumberAnimation { from: 0; to: 1; duration: 150 }
        PauseAnimation { duration: 1050 }
        NumberAnimation { to: 0; duration: 300 }
    }
    DestroyScript {
        seconds: 1.5
    }
}
