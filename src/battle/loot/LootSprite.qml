import QtQuick
import Engine
import Brindlemark

// One flying piece of loot: its picture, and the motion that carries it to its counter.
Node {
    id: sprite
    // The gallery looks where it lands, beside the counters' figures.
    objectName: "LootSprite"
    property string art: "loot/coin.svg"
    property string tint: ""
    property string mark: ""
    width: 44
    height: 44
    Picture {
        anchors.fill: parent
        art: sprite.art
        tint: sprite.tint
    }
    Picture {
        visible: sprite.mark !== ""
        anchors.centerIn: parent
        width: parent.width * 0.56
        height: width
        art: sprite.mark
    }
    ResourceSpawnSprite {}
}
