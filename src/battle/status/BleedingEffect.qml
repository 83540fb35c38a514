import QtQuick
import Engine
import Brindlemark

Node {
    StatusMark {
        id: mark
        art: "status/bleeding.svg"
    }
    StatusFxBleeding {
        timer: mark.label
    }
}
