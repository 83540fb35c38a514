import QtQuick
import Engine
import Brindlemark

Node {
    StatusMark {
        id: mark
        icon: "icons/sword.svg"
        tone: "#D9534F"
    }
    StatusFxBleeding {
        timer: mark.label
    }
}
