import QtQuick
import Engine
import Brindlemark

// Balrog's fire ball.
Node {
    Picture {
        art: "fx/balrog-fireball.svg"
        width: 86
        height: 44
        x: -62
        y: -22
    }
    Projectile {
        speed: 26
        attackType: 0
        fxPrefab: "HitSpark"
        fxDuration: 0.3
    }
}
