import QtQuick
import Engine

// The picture of one reward: a loot icon, a chest, a relic or a crystal, as the catalogues name it.
Node {
    id: reward
    property string art: ""
    property string override: ""
    property string tint: ""
    width: 96
    height: 96

    Picture {
        anchors.fill: parent
        art: reward.art
        override: reward.override
        tint: reward.tint
    }
}
