import QtQuick
import Engine
import Brindlemark

Node {
    StatusMark {
        id: mark
        icon: "icons/star.svg"
        tone: "#F3C85A"
    }
    StatusFxStunned {
        timer: mark.label
    }
}
