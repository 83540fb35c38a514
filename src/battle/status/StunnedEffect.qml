import QtQuick
import Engine
import Brindlemark

Node {
    StatusMark {
        id: mark
        art: "status/stunned.svg"
    }
    StatusFxStunned {
        timer: mark.label
    }
}
