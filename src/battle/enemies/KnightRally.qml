import QtQuick
import Brindlemark

// The rally that a casting knight calls: a gold ring at its feet and light rising about it.
CastFlare {
    art: "fx/knight-rally.svg"
    artWidth: 143
    artHeight: 176
    artX: -72
    artY: -163
}
