import QtQuick
import Engine
import Brindlemark

// Circe's critical witch-fire.
Node {
    Picture {
        art: "fx/circe-orb-crit.svg"
        width: 103.73
        height: 55.44
        x: -73.7
        y: -27.72
    }
    Projectile {
        speed: 26
        attackType: 2
        fxPrefab: "HitSpark"
        fxDuration: 0.3
    }
}
