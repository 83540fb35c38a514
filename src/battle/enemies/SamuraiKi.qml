import QtQuick
import Brindlemark

// A casting samurai gathers its focus: blossom turns about its feet and steel flashes.
CastFlare {
    art: "fx/samurai-ki.svg"
    artWidth: 156
    artHeight: 169
    artX: -78
    artY: -156
}
