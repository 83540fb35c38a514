import QtQuick
import Engine
import Brindlemark

// Elaine's critical bullet, also her volley's.
Node {
    Picture {
        art: "fx/elaine-bullet-crit.svg"
        width: 71.5
        height: 24.2
        x: -55
        y: -12.1
    }
    Projectile {
        speed: 64
        attackType: 2
        fxPrefab: "HitSpark"
        fxDuration: 0.3
    }
}
