import QtQuick
import Engine
import Brindlemark

// Celeste's glowing critical arrow.
Node {
    Picture {
        art: "fx/celeste-arrow-crit.svg"
        width: 93.6
        height: 23.4
        x: -41.6
        y: -11.7
    }
    Projectile {
        speed: 44
        attackType: 2
        fxPrefab: "HitSpark"
        fxDuration: 0.3
    }
}
