import QtQuick
import Engine
import Brindlemark

// Elaine's bullet of the levelled pistol.
Node {
    Picture {
        art: "fx/elaine-bullet.svg"
        width: 50
        height: 16
        x: -40
        y: -8
    }
    Projectile {
        speed: 60
        attackType: 0
        fxPrefab: "HitSpark"
        fxDuration: 0.3
    }
}
