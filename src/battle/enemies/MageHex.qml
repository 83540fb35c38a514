import QtQuick
import Engine
import Brindlemark

// The hexer's green bolt.
Node {
    Picture {
        art: "fx/mage-hex.svg"
        width: 76
        height: 32
        x: -60
        y: -16
    }
    Projectile {
        speed: 28
        attackType: 0
        fxPrefab: "HitSpark"
        fxDuration: 0.3
    }
}
