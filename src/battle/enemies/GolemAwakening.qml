import QtQuick
import Brindlemark

// A casting golem wakes the ground: green runes light up about it and its stones rise.
CastFlare {
    art: "fx/golem-awakening.svg"
    artWidth: 195
    artHeight: 169
    artX: -98
    artY: -150
}
