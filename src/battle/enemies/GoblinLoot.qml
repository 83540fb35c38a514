import QtQuick
import Brindlemark

EnemyFigure {
    id: figure
    source: ":/art/cast/goblin-loot.svg"
    controller: "enemy/loot"
    LootGoblin {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        kind: 9
    }
}
