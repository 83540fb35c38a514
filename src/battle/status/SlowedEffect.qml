import QtQuick
import Engine
import Brindlemark

Node {
    StatusMark {
        id: mark
        icon: "icons/hourglass.svg"
        tone: "#6FA8DC"
    }
    StatusFxSlowed {
        timer: mark.label
    }
}
