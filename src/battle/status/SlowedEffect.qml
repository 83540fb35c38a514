import QtQuick
import Engine
import Brindlemark

Node {
    StatusMark {
        id: mark
        art: "status/slowed.svg"
    }
    StatusFxSlowed {
        timer: mark.label
    }
}
