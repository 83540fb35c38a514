import QtQuick
import Engine
import Brindlemark

// The warlock's ice shard.
Node {
    Picture {
        art: "fx/mage-shard.svg"
        width: 63
        height: 19.8
        x: -31.5
        y: -9.9
    }
    Projectile {
        speed: 32
        attackType: 0
        fxPrefab: "HitSpark"
        fxDuration: 0.3
    }
}
