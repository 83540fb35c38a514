import QtQuick
import Engine
import Brindlemark

// The shield over a hero who has just risen; the revive takes it away when its time is up.
Node {
    StatusMark {
        icon: "icons/settings.svg"
        tone: "#F8EACB"
    }
    DestroyScript {}
}
