import QtQuick
import Engine
import Brindlemark

// Circe's witch-fire of the second cast.
Node {
    Picture {
        art: "fx/circe-orb.svg"
        width: 73.8
        height: 38.4
        x: -53
        y: -19.2
    }
    Projectile {
        speed: 28
        attackType: 1
        fxPrefab: "HitSpark"
        fxDuration: 0.3
    }
}
