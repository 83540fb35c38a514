import QtQuick
import Engine
import Brindlemark

// The shield over a hero who has just risen; the revive takes it away when its time is up.
Node {
    StatusMark {
        art: "status/invulnerable.svg"
    }
    DestroyScript {}
}
