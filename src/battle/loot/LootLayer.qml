import QtQuick
import Engine
import Brindlemark

// Where the loot flies: one panel under the menus for the battle's drops, one over everything for
// rewards shown on screens. It takes no touches.
Node {
    id: layer
    objectName: "LootLayer"
    property Item scene
    readonly property alias enemyDropPanel: enemyDrops
    readonly property alias topLayerDropPanel: topDrops
    Item {
        id: enemyDrops
        objectName: "EnemyDropPanel"
        anchors.fill: parent
    }
    Item {
        id: topDrops
        objectName: "TopLayerDropPanel"
        anchors.fill: parent
        z: 100
    }
    AudioSource { id: voice; capped: true }
    DropResourceManager {
        enemyDropPanel: enemyDrops
        topLayerDropPanel: topDrops
        scene: layer.scene
        audioSource: voice
    }
}
