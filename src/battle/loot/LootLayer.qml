import QtQuick
import Engine
import Brindlemark

// Where the loot flies: one panel under the menus for the battle's drops, one over everything for
// rewards shown on screens. It takes no touches. The scene gives the battle's panel where it lies
// under its menus; without one the layer's own serves.
Node {
    id: layer
    objectName: "LootLayer"
    // Out of the search for a control under each touch, which would visit every sprite.
    enabled: false
    property Item scene
    property Item battleDropPanel: null
    readonly property Item enemyDropPanel: battleDropPanel ? battleDropPanel : enemyDrops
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
        enemyDropPanel: layer.enemyDropPanel
        topLayerDropPanel: topDrops
        scene: layer.scene
        audioSource: voice
    }
}
