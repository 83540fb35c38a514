import QtQuick
import Engine
import Brindlemark

// The warlock's critical ice shard.
Node {
    Picture {
        art: "fx/mage-shard-crit.svg"
        width: 81
        height: 32.4
        x: -40.5
        y: -16.2
    }
    Projectile {
        speed: 32
        attackType: 2
        fxPrefab: "HitSpark"
        fxDuration: 0.3
    }
}
