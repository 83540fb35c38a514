import QtQuick
import Engine
import Brindlemark

// The spell Circe casts: it lands as a critical hit.
Node {
    Picture {
        art: "fx/circe-orb-cast.svg"
        width: 125.18
        height: 68.64
        x: -88
        y: -34.32
    }
    Projectile {
        speed: 22
        attackType: 2
        fxPrefab: "HitSpark"
        fxDuration: 0.3
    }
}
